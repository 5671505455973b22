// SPDX-License-Identifier: MIT
#include "files/FileOutput.h"

#include "files/DeferredSignals.h"
#include "files/Descriptor.h"
#include "files/FolderTree.h"
#include "files/Replacements.h"
#include "files/TemporaryFiles.h"
#include "files/TestStop.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <set>

namespace telvo {
namespace {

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

std::string describe(const OutputFile &file)
{
    return file.what.empty() ? "the file " + file.path.string() : file.what;
}

// Refuses, before anything is created, two files of the run that would land on one path (the second would replace
// the first), and a file at a path where another file needs a folder.
void checkDistinct(const std::filesystem::path &folder, const std::vector<OutputFile> &files)
{
    std::map<std::string, const OutputFile *> filesAt;
    std::map<std::string, const OutputFile *> foldersOf;
    const auto refuse = [&folder](const std::string &path, const std::string &first, const std::string &second) {
        throw OutputError("refusing to write '" + (folder / path).string() + "': it would be both " + first +
                          " and " + second + "; accepted: every file of a run at a path of its own (a page named "
                          "apart from the menu's own files and pictures)");
    };
    for (const OutputFile &file : files) {
        std::string path;
        std::string parent;
        for (const auto &part : file.path) {
            parent = path;
            path += (path.empty() ? "" : "/") + part.string();
            if (parent.empty())
                continue;
            if (const auto found = filesAt.find(parent); found != filesAt.end())
                refuse(parent, describe(*found->second), "the folder of " + describe(file));
            foldersOf.emplace(parent, &file);
        }
        if (const auto found = filesAt.find(path); found != filesAt.end())
            refuse(path, describe(*found->second), describe(file));
        if (const auto found = foldersOf.find(path); found != foldersOf.end())
            refuse(path, "the folder of " + describe(*found->second), describe(file));
        filesAt.emplace(path, &file);
    }
}

// Whether the folder (or, when the run is to make it, the nearest folder above it) is on a file system that takes
// names that differ only in case for one: FAT, exFAT, HFS+, a Windows share, or a folder of ext4 or F2FS that
// ignores case.
bool ignoresCase(const std::filesystem::path &folder)
{
    if (testIgnoringCase())
        return true;
    std::filesystem::path at = folder.empty() ? std::filesystem::path(".") : folder;
    struct statfs fs {};
    while (::statfs(at.c_str(), &fs) != 0) {
        if ((errno != ENOENT && errno != ENOTDIR) || at == ".")
            return false;
        const std::filesystem::path parent = at.parent_path();
        at = parent.empty() ? std::filesystem::path(".") : parent;
    }
    constexpr std::array<std::uint32_t, 8> foldingFileSystems{
        0x4d44,     // FAT
        0x2011bab0, // exFAT
        0x4244,     // HFS
        0x482b,     // HFS+
        0x517b,     // SMB
        0xff534d42, // CIFS
        0xfe534d42, // SMB2
        0x6a656a63, // a Windows share through vboxsf
    };
    if (std::ranges::find(foldingFileSystems, static_cast<std::uint32_t>(fs.f_type)) != foldingFileSystems.end())
        return true;
    const Descriptor fd(::open(at.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    int flags = 0;
    return fd.get() >= 0 && ::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0;
}

// The path as a file system that ignores case sees it; page names are ASCII.
std::string folded(std::string path)
{
    for (char &c : path) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return path;
}

// Two files of the run whose paths differ only in case, or a file and another's folder that do, are one on a file
// system that ignores case. Where the folder is on one, the run is refused before anything is made, as for two
// files at one path; elsewhere both are written, as a server here serves them, and the run tells the pair, since a
// copy to FAT, NTFS, macOS or a Windows share keeps one of them.
void checkCaseDistinct(const std::filesystem::path &folder, const std::vector<OutputFile> &files, std::ostream &err)
{
    struct Seen {
        std::string path;
        const OutputFile *file = nullptr;
        bool isFolder = false;
    };
    std::map<std::string, Seen> seen;
    std::set<std::string> told;
    const bool folds = ignoresCase(folder);
    for (const OutputFile &file : files) {
        std::string path;
        const auto last = std::prev(file.path.end());
        for (auto part = file.path.begin(); part != file.path.end(); ++part) {
            path += (path.empty() ? "" : "/") + part->string();
            const bool isFolder = part != last;
            const auto [found, made] = seen.try_emplace(folded(path), Seen{path, &file, isFolder});
            // Two folders that differ in case are one folder there, which is harmless; one exact path is the other
            // check's.
            if (made || found->second.path == path || (isFolder && found->second.isFolder))
                continue;
            const Seen &first = found->second;
            const std::string firstWhat = (first.isFolder ? "the folder of " : "") + describe(*first.file);
            const std::string secondWhat = (isFolder ? "the folder of " : "") + describe(file);
            const std::string firstPath = (folder / first.path).string();
            const std::string secondPath = (folder / path).string();
            if (folds) {
                throw OutputError("refusing to write '" + secondPath + "': the file system there ignores case, so it "
                                  "is '" + firstPath + "' too, and it would be both " + firstWhat + " and " +
                                  secondWhat + "; accepted: every file of a run at a path of its own, apart from the "
                                  "others in more than case");
            }
            if (told.insert(firstPath + "\n" + secondPath).second) {
                err << "telvo-menu: '" << firstPath << "' (" << firstWhat << ") and '" << secondPath << "' ("
                    << secondWhat << ") differ only in case: a copy of the folder to a file system that ignores "
                                     "case (FAT, NTFS, macOS, a Windows share) keeps only one of them\n";
            }
        }
    }
}

// Whether the regular file at name in the folder holds exactly these bytes; its size tells most files apart unread.
bool holdsAlready(int folder, const std::string &name, const struct stat &st, const std::string &bytes)
{
    if (static_cast<std::uintmax_t>(st.st_size) != bytes.size())
        return false;
    const Descriptor file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0)
        return false;
    std::string held(bytes.size() + 1, '\0');
    std::size_t got = 0;
    while (got < held.size()) {
        const ssize_t n = ::read(file.get(), held.data() + got, held.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got == bytes.size() && std::equal(bytes.begin(), bytes.end(), held.begin());
}

// How many files are written between two looks for a stop signal that came meanwhile; the last look is before
// the files are synced, so a stop in between still puts everything back.
constexpr std::size_t stopCheckEvery = 64;

// Renames the item's temporary file to its name unless something stands there; false when something does, or
// when the file system cannot tell (it takes no such rename), and nothing was renamed.
bool renamedWhereNothingIs(const Replacement &item)
{
    if (::renameat2(item.folder, item.temporary.c_str(), item.folder, item.name.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
        return false;
    failWriting(item.shown, errno);
}

} // namespace

std::vector<FileOutcome> writeFolderWhole(const std::filesystem::path &folder, const std::vector<OutputFile> &files,
                                          std::ostream &err, OnceWritten once)
{
    checkInside(folder, files);
    checkDistinct(folder, files);
    checkCaseDistinct(folder, files, err);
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
    std::vector<FileOutcome> outcomes;
    // The bytes of a file that makes its own, kept only until the next one is made.
    std::string made;
    for (const OutputFile &file : files) {
        if (file.make)
            made = file.make();
        const std::string &bytes = file.make ? made : file.bytes;
        const int into = tree->folderOf(file.path);
        const std::string name = file.path.filename().string();
        struct stat st {};
        const bool exists = ::fstatat(into, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        const bool replacesFile = exists && S_ISREG(st.st_mode);
        // Nothing is rewritten for nothing, so that a deploy by time or checksum sends only what changed.
        if (replacesFile && holdsAlready(into, name, st, bytes)) {
            outcomes.push_back(FileOutcome::Left);
            continue;
        }
        outcomes.push_back(exists ? FileOutcome::Changed : FileOutcome::Made);
        Replacement &item = replacing.items.emplace_back();
        item.folder = into;
        item.name = name;
        item.shown = (folder / file.path).string();
        item.replacesNothing = !exists;
        Descriptor temporary = replacesFile ? createTemporary(item.folder, item.temporary, item.shown)
                                            : createNewFile(item.folder, item.temporary, item.shown);
        if (replacesFile)
            fillTemporary(temporary.get(), bytes, &st, item.shown);
        else
            fillNewFile(temporary.get(), bytes, item.shown);
        // Closed at once, so that a folder of any number of files holds one open at a time.
        if (::close(temporary.release()) != 0)
            failWriting(item.shown, errno);
        testStopPoint("written", replacing.items.size());
        // The signals are held anyway: a stop is looked for once every many files, not with a call for each.
        if (replacing.items.size() % stopCheckEvery == 0)
            deferred.check();
    }
    // Durable together: every file is complete before any is synced, and synced before any is renamed.
    // One syncfs for each file system the folders are on costs less than an fsync of every file, and
    // reports a failed write of any of them, as the folders were opened before the files were written.
    tree->forEachFileSystem([&folder](int fd) {
        if (::syncfs(fd) != 0)
            throw OutputError("cannot write into '" + folder.string() + "': " + std::strerror(errno));
    });
    testStopPoint("synced");
    deferred.check();
    for (Replacement &item : replacing.items) {
        // Where nothing stood, nothing is kept: the rename refuses to replace a file that came meanwhile, and only
        // then is it kept first, as every replaced file is.
        if (!item.replacesNothing || !renamedWhereNothingIs(item)) {
            struct stat st {};
            if (::fstatat(item.folder, item.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
                keepEarlierFile(item, st);
            if (::renameat(item.folder, item.temporary.c_str(), item.folder, item.name.c_str()) != 0)
                failWriting(item.shown, errno);
        }
        item.renamed = true;
        item.temporary.clear();
        const std::size_t renamed = static_cast<std::size_t>(&item - replacing.items.data()) + 1;
        testStopPoint("renamed", renamed);
        if (renamed % stopCheckEvery == 0)
            deferred.check();
    }
    deferred.check();
    // The renames last only once the folders are synced; until then the run is not complete and rolls back.
    tree->forEach([&folder](int fd) {
        if (::fsync(fd) != 0)
            throw OutputError("cannot write into '" + folder.string() + "': " + std::strerror(errno));
    });
    // Complete: from here on no signal may end the run before it has told so.
    replacing.complete = true;
    tree->keep();
    deferred.committed(once);
    testStopPoint("committed");
    return outcomes;
}

} // namespace telvo
