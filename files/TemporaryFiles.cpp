// SPDX-License-Identifier: MIT
#include "files/TemporaryFiles.h"

#include "files/Descriptor.h"
#include "files/FileOutput.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace telvo {
namespace {

// The mode of a new file under the process's mask. The mask can only be read by setting it, so it is read once,
// not twice for every file: the program never changes it.
mode_t newFileMode()
{
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

} // namespace

void failWriting(const std::string &shown, int error)
{
    throw OutputError("cannot write '" + shown + "': " + std::strerror(error));
}

std::filesystem::path folderOf(const std::filesystem::path &path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

std::string randomName(std::string_view prefix)
{
    // Drawn from the kernel a few hundred names at a time, not with a call for each file.
    thread_local std::array<unsigned char, 4096> pool{};
    thread_local std::size_t used = pool.size();
    if (pool.size() - used < randomLength) {
        std::size_t got = 0;
        while (got < pool.size()) {
            const ssize_t n = ::getrandom(pool.data() + got, pool.size() - got, 0);
            if (n < 0 && errno != EINTR)
                throw OutputError(std::string("cannot make a temporary name: ") + std::strerror(errno));
            got += n > 0 ? static_cast<std::size_t>(n) : 0;
        }
        used = 0;
    }
    std::string name(prefix);
    for (std::size_t i = 0; i < randomLength; ++i)
        name += nameLetters[pool[used + i] % nameLetters.size()];
    used += randomLength;
    return name;
}

// A new file of a folder under a temporary name, open for writing.
Descriptor createTemporary(int folder, std::string &name, const std::string &shown, std::string_view prefix,
                           mode_t mode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = randomName(prefix);
        const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0)
            return Descriptor(fd);
        if (errno != EEXIST)
            failWriting(shown, errno);
    }
    failWriting(shown, EEXIST);
}

// Gives a file this run made the mode (and, for root, the owner) of the file it stands for.
void setModeOf(int fd, const struct stat *replaced, const std::string &shown)
{
    if (replaced != nullptr && ::geteuid() == 0)
        (void)::fchown(fd, replaced->st_uid, replaced->st_gid);
    const mode_t mode = replaced != nullptr ? static_cast<mode_t>(replaced->st_mode & 07777) : newFileMode();
    // The file is ours, so these can only come from a file system that keeps no modes of its own (FAT).
    if (::fchmod(fd, mode) != 0 && errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP)
        failWriting(shown, errno);
}

// Writes the bytes and gives the file the mode (and, for root, the owner) of the file it replaces.
void fillTemporary(int fd, const std::string &bytes, const struct stat *replaced, const std::string &shown)
{
    if (const int error = writeAll(fd, bytes))
        failWriting(shown, error);
    setModeOf(fd, replaced, shown);
}

Descriptor createNewFile(int folder, std::string &name, const std::string &shown)
{
    return createTemporary(folder, name, shown, temporaryPrefix, 0666);
}

void fillNewFile(int fd, const std::string &bytes, const std::string &shown)
{
    if (const int error = writeAll(fd, bytes))
        failWriting(shown, error);
}

void removeLeftovers(int folder)
{
    Descriptor copy(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (copy.get() < 0)
        return;
    DIR *entries = ::fdopendir(copy.get());
    if (entries == nullptr)
        return;
    (void)copy.release(); // closedir closes it
    ::rewinddir(entries);
    while (const dirent *entry = ::readdir(entries)) {
        if (isTemporaryName(entry->d_name))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

bool isTemporaryName(std::string_view name)
{
    return name.size() == temporaryPrefix.size() + randomLength && name.starts_with(temporaryPrefix) &&
           name.find_first_not_of(nameLetters, temporaryPrefix.size()) == std::string_view::npos;
}

} // namespace telvo
