#include "cli/FileOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <system_error>

namespace telvo {
namespace {

[[noreturn]] void failWriting(const std::filesystem::path &path, int error)
{
    throw OutputError("cannot write '" + path.string() + "': " + std::strerror(error));
}

std::filesystem::path folderOf(const std::filesystem::path &path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

mode_t newFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

bool writeAll(int fd, const std::string &bytes)
{
    const char *next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Temporary files that are removed again unless they were renamed into place.
class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles &) = delete;
    StagedFiles &operator=(const StagedFiles &) = delete;
    ~StagedFiles()
    {
        for (std::size_t i = renamed; i < temporaries.size(); ++i)
            ::unlink(temporaries[i].c_str());
    }

    void stage(const OutputFile &file, mode_t mode)
    {
        std::string name = (folderOf(file.path) / ("." + file.path.filename().string() + ".XXXXXX")).string();
        const int fd = ::mkstemp(name.data());
        if (fd < 0)
            failWriting(file.path, errno);
        temporaries.emplace_back(name);
        const bool written = writeAll(fd, file.bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
        const int error = errno;
        if (::close(fd) != 0 && written)
            failWriting(file.path, errno);
        if (!written)
            failWriting(file.path, error);
    }

    void renameInto(const std::vector<OutputFile> &files)
    {
        for (; renamed < temporaries.size(); ++renamed) {
            if (::rename(temporaries[renamed].c_str(), files[renamed].path.c_str()) != 0)
                failWriting(files[renamed].path, errno);
        }
    }

private:
    std::vector<std::string> temporaries;
    std::size_t renamed = 0;
};

// Makes the renames last across a power cut; a folder that cannot be synced loses nothing now.
void syncFolders(const std::vector<OutputFile> &files)
{
    std::set<std::filesystem::path> folders;
    for (const OutputFile &file : files)
        folders.insert(folderOf(file.path));
    for (const auto &folder : folders) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
}

} // namespace

void makeFolder(const std::filesystem::path &folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw OutputError("cannot create the folder '" + folder.string() + "': " + error.message());
}

void writeFilesWhole(const std::vector<OutputFile> &files)
{
    const mode_t mode = newFileMode();
    StagedFiles staged;
    for (const OutputFile &file : files)
        staged.stage(file, mode);
    staged.renameInto(files);
    syncFolders(files);
}

} // namespace telvo
