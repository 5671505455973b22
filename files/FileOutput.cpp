// SPDX-License-Identifier: MIT
#include "files/FileOutput.h"

#include "files/DeferredSignals.h"
#include "files/Descriptor.h"
#include "files/FolderTree.h"
#include "files/Replacements.h"
#include "files/TestStop.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>

namespace telvo {
namespace {

// Temporary and backup files of a folder run are named ".telvo-menu-" and ten letters or digits; a later run
// removes them. The temporary file of a single file (-o) has a prefix of its own, so that a folder run into
// the same folder never removes it while it is being written.
constexpr std::string_view temporaryPrefix = ".telvo-menu-";
constexpr std::string_view fileTemporaryPrefix = ".telvo-menu-file-";
constexpr std::size_t randomLength = 10;
constexpr std::string_view nameLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

[[noreturn]] void failWriting(const std::string &shown, int error)
{
    throw OutputError("cannot write '" + shown + "': " + std::strerror(error));
}

std::filesystem::path folderOf(const std::filesystem::path &path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

std::string randomName(std::string_view prefix = temporaryPrefix)
{
    std::array<unsigned char, randomLength> raw{};
    std::size_t got = 0;
    while (got < raw.size()) {
        const ssize_t n = ::getrandom(raw.data() + got, raw.size() - got, 0);
        if (n < 0 && errno != EINTR)
            throw OutputError(std::string("cannot make a temporary name: ") + std::strerror(errno));
        got += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    std::string name(prefix);
    for (const unsigned char byte : raw)
        name += nameLetters[byte % nameLetters.size()];
    return name;
}

// A new file of a folder under a temporary name, open for writing.
Descriptor createTemporary(int folder, std::string &name, const std::string &shown,
                           std::string_view prefix = temporaryPrefix)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = randomName(prefix);
        const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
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

// Whether a link() that failed so tells of a file system without hard links (FAT, exFAT, some network ones), or
// none more for this file; EOPNOTSUPP is also ENOTSUP here.
bool withoutHardLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS;
}

// A copy of the regular file that item replaces, with its mode and times, as its backup.
void copyAside(Replacement &item, const struct stat &old)
{
    const Descriptor from(::openat(item.folder, item.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (from.get() < 0)
        failWriting(item.shown, errno);
    const Descriptor to = createTemporary(item.folder, item.backup, item.shown);
    item.copied = true;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = ::read(from.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failWriting(item.shown, errno);
        if (got == 0)
            break;
        if (const int error = writeAll(to.get(), std::string_view(buffer.data(), static_cast<std::size_t>(got))))
            failWriting(item.shown, error);
    }
    setModeOf(to.get(), &old, item.shown);
    const std::array<timespec, 2> times{old.st_atim, old.st_mtim};
    (void)::futimens(to.get(), times.data());
}

// Keeps the file that item replaces under a second name, from which it is put back when the run fails: a hard
// link, or a copy where the file system has no hard links.
void keepEarlierFile(Replacement &item, const struct stat &old)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string backup = randomName();
        int linked = -1;
        if (testWithoutHardLinks())
            errno = EPERM;
        else
            linked = ::linkat(item.folder, item.name.c_str(), item.folder, backup.c_str(), 0);
        if (linked == 0) {
            item.backup = std::move(backup);
            return;
        }
        if (errno == EEXIST)
            continue;
        if (!withoutHardLinks(errno) || !S_ISREG(old.st_mode))
            failWriting(item.shown, errno);
        return copyAside(item, old);
    }
    // Without a second name the earlier file could not be put back.
    failWriting(item.shown, EEXIST);
}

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
void editInPlace(const std::filesystem::path &file, const std::string &shown, const std::string &bytes)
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
    deferred.holdToTheEnd();
    if (const int error = rewrite(fd.get(), bytes)) {
        if (rewrite(fd.get(), old) != 0) {
            throw OutputError("cannot write '" + shown + "': " + std::strerror(error) +
                              "; its earlier text could not be put back either");
        }
        failWriting(shown, error);
    }
    testStopPoint("committed");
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

// Refuses, before anything is created, a file path that could lead out of the folder: every file must be
// named by a relative path of plain names.
void checkInside(const std::filesystem::path &folder, const std::vector<OutputFile> &files)
{
    for (const OutputFile &file : files) {
        bool plain = !file.path.empty() && !file.path.has_root_path();
        for (const auto &part : file.path)
            plain = plain && !part.empty() && part != "." && part != "..";
        if (!plain) {
            throw OutputError("refusing to write '" + file.path.string() + "': the files go only inside '" +
                              folder.string() + "', by a relative path without '.' or '..' parts");
        }
    }
}

} // namespace

bool isTemporaryName(std::string_view name)
{
    return name.size() == temporaryPrefix.size() + randomLength && name.starts_with(temporaryPrefix) &&
           name.find_first_not_of(nameLetters, temporaryPrefix.size()) == std::string_view::npos;
}

void writeFileCarefully(const std::filesystem::path &file, const std::string &bytes)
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
        return editInPlace(target, shown, bytes);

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
    deferred.holdToTheEnd();
    // The new file is in place; a folder that fails to sync is still reported, as the rename may not last.
    if (::fsync(folder.get()) != 0)
        failWriting(shown, errno);
    testStopPoint("committed");
}

void writeFolderWhole(const std::filesystem::path &folder, const std::vector<OutputFile> &files, std::ostream &err)
{
    checkInside(folder, files);
    // Held back before anything is made, so that a stopped run removes every folder it made; let through only
    // while the run waits for another.
    DeferredSignals deferred;
    bool toldWaiting = false;
    const auto lock = [&](int fd) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return;
        if (errno != EWOULDBLOCK)
            throw OutputError("cannot lock the folder '" + folder.string() + "': " + std::strerror(errno));
        if (!toldWaiting)
            err << "telvo-menu: waiting for another run that writes into '" << folder.string() << "'" << std::endl;
        toldWaiting = true;
        int error = 0;
        deferred.letThrough([fd, &error] {
            while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) { }
            error = errno;
        });
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            throw OutputError("cannot lock the folder '" + folder.string() + "': " + std::strerror(error));
    };
    // Every folder the run writes into is locked, a folder before the folders inside it, so that a run into a
    // subfolder and a run into the folder take turns. A run that failed while this one waited may have removed
    // a folder that it had made: then the folders are made and opened again.
    std::optional<FolderTree> tree;
    do {
        tree.reset();
        tree.emplace(folder, files);
        lock(tree->root());
        if (!tree->inPlace())
            continue;
        tree->open();
        tree->forEach(lock);
    } while (!tree->inPlace());
    testStopPoint("locked");
    deferred.check();
    tree->forEach(removeLeftovers);

    Replacements replacing;
    std::vector<Descriptor> written;
    for (const OutputFile &file : files) {
        Replacement &item = replacing.items.emplace_back();
        item.folder = tree->folderOf(file.path);
        item.name = file.path.filename().string();
        item.shown = (folder / file.path).string();
        struct stat st {};
        const bool replacesFile =
            ::fstatat(item.folder, item.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
        written.push_back(createTemporary(item.folder, item.temporary, item.shown));
        fillTemporary(written.back().get(), file.bytes, replacesFile ? &st : nullptr, item.shown);
        testStopPoint("written", written.size());
        deferred.check();
    }
    // Durable together: every file is complete before any is synced, and synced before any is renamed.
    // One syncfs for each file system the folders are on costs less than an fsync of every file, and
    // reports a failed write of any of them, as the folders were opened before the files were written.
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (::close(written[i].release()) != 0)
            failWriting(replacing.items[i].shown, errno);
    }
    tree->forEachFileSystem([&folder](int fd) {
        if (::syncfs(fd) != 0)
            throw OutputError("cannot write into '" + folder.string() + "': " + std::strerror(errno));
    });
    testStopPoint("synced");
    deferred.check();
    for (Replacement &item : replacing.items) {
        struct stat st {};
        if (::fstatat(item.folder, item.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
            keepEarlierFile(item, st);
        if (::renameat(item.folder, item.temporary.c_str(), item.folder, item.name.c_str()) != 0)
            failWriting(item.shown, errno);
        item.renamed = true;
        item.temporary.clear();
        testStopPoint("renamed", static_cast<std::size_t>(&item - replacing.items.data()) + 1);
        deferred.check();
    }
    // The renames last only once the folders are synced; until then the run is not complete and rolls back.
    tree->forEach([&folder](int fd) {
        if (::fsync(fd) != 0)
            throw OutputError("cannot write into '" + folder.string() + "': " + std::strerror(errno));
    });
    // Complete: from here on no signal may end the run before it has told so.
    replacing.complete = true;
    tree->keep();
    deferred.holdToTheEnd();
    testStopPoint("committed");
}

void writeStandardOutput(std::string_view bytes)
{
    if (const int error = writeAll(STDOUT_FILENO, bytes))
        throw OutputError(std::string("cannot write standard output: ") + std::strerror(error));
}

} // namespace telvo
