// SPDX-License-Identifier: MIT
#include "files/FileOutput.h"

#include "files/DeferredSignals.h"
#include "files/Descriptor.h"
#include "files/Replacements.h"
#include "files/TemporaryFiles.h"
#include "files/TestStop.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace telvo {
namespace {

// A link of /proc, as /dev/stdout leads to, names an open file rather than a path.
bool isProcLink(const std::filesystem::path &link)
{
    struct statfs fs {};
    return ::statfs(folderOf(link).c_str(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

// Into a device, FIFO or socket, as a shell redirection writes.
void writeInPlace(const std::filesystem::path &file, const std::string &bytes)
{
    const Descriptor fd(::open(file.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        failWriting(file.string(), errno);
    if (const int error = writeAll(fd.get(), bytes))
        failWriting(file.string(), error);
}

// The whole text of an open file, from its start; 0 or the errno of the read that failed.
int readWhole(int fd, std::string &text)
{
    std::array<char, 65536> buffer{};
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, buffer.data(), buffer.size(), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        text.append(buffer.data(), static_cast<std::size_t>(got));
        at += got;
    }
}

// Makes the file hold exactly bytes, from its start; 0 or the errno of the step that failed.
int rewrite(int fd, std::string_view bytes)
{
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
        return errno;
    if (const int error = writeAll(fd, bytes))
        return error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Writes a regular file in place: truncated, written, synced, as an editor writes a file it may not replace.
// The old text is read first and written back when the new one cannot be written whole.
void editInPlace(const std::filesystem::path &file, const std::string &shown, const std::string &bytes,
                 OnceWritten once)
{
    const Descriptor fd(::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        failWriting(shown, errno);
    std::string old;
    if (const int error = readWhole(fd.get(), old))
        failWriting(shown, error);
    DeferredSignals deferred;
    testStopPoint("written", 1);
    deferred.check();
    // From the truncation on, the text is written to its end whatever signal comes.
    deferred.committed(once);
    if (const int error = rewrite(fd.get(), bytes)) {
        if (rewrite(fd.get(), old) != 0) {
            throw OutputError("cannot write '" + shown + "': " + std::strerror(error) +
                              "; its earlier text could not be put back either");
        }
        failWriting(shown, error);
    }
    testStopPoint("committed");
}

} // namespace

void writeFileCarefully(const std::filesystem::path &file, const std::string &bytes, OnceWritten once)
{
    const std::string shown = file.string();
    // Follow the links to the file that they name; the links stay.
    std::filesystem::path target = file;
    struct stat st {};
    bool exists = false;
    for (int hops = 0;; ++hops) {
        if (hops > 40)
            failWriting(shown, ELOOP);
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno != ENOENT)
                failWriting(shown, errno);
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            break;
        }
        if (isProcLink(target))
            return writeInPlace(file, bytes);
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error)
            failWriting(shown, error.value());
        target = next.is_absolute() ? next : folderOf(target) / next;
    }
    if (exists && S_ISDIR(st.st_mode))
        failWriting(shown, EISDIR);
    if (exists && !S_ISREG(st.st_mode))
        return writeInPlace(file, bytes);
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        failWriting(shown, errno);
    // A new file in its place would leave the other names of the file with the old text, and a folder that
    // takes no new file takes no temporary one either: the file itself is written, as an editor does.
    if (exists && (st.st_nlink > 1 ||
                   ::faccessat(AT_FDCWD, folderOf(target).c_str(), W_OK | X_OK, AT_EACCESS) != 0))
        return editInPlace(target, shown, bytes, once);

    const Descriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        failWriting(shown, errno);
    DeferredSignals deferred;
    Replacements replacing;
    Replacement &item = replacing.items.emplace_back();
    item.folder = folder.get();
    const Descriptor fd = createTemporary(folder.get(), item.temporary, shown, fileTemporaryPrefix);
    fillTemporary(fd.get(), bytes, exists ? &st : nullptr, shown);
    if (::fsync(fd.get()) != 0)
        failWriting(shown, errno);
    testStopPoint("written", 1);
    deferred.check();
    if (::renameat(folder.get(), item.temporary.c_str(), folder.get(), target.filename().c_str()) != 0)
        failWriting(shown, errno);
    item.temporary.clear();
    replacing.complete = true;
    deferred.committed(once);
    // The new file is in place; a folder that fails to sync is still reported, as the rename may not last.
    if (::fsync(folder.get()) != 0)
        failWriting(shown, errno);
    testStopPoint("committed");
}

std::vector<OutputFile> withBytesMade(std::vector<OutputFile> files)
{
    for (OutputFile &file : files) {
        if (file.make) {
            file.bytes = file.make();
            file.make = {};
        }
    }
    return files;
}

void writeStandardOutput(std::string_view bytes)
{
    // Held back while the text is written, so that a file size limit fails the write with EFBIG and is told as
    // for a file; a SIGXFSZ sent from outside comes when the mask returns.
    sigset_t fileSize;
    sigemptyset(&fileSize);
    sigaddset(&fileSize, SIGXFSZ);
    sigset_t saved;
    ::pthread_sigmask(SIG_BLOCK, &fileSize, &saved);
    const int error = writeAll(STDOUT_FILENO, bytes);
    ::pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    if (error != 0)
        throw OutputError(std::string("cannot write standard output: ") + std::strerror(error));
}

} // namespace telvo
