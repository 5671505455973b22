#include "cli/FileOutput.h"
#include "cli/TestStop.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <ostream>
#include <set>
#include <system_error>
#include <utility>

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

// An open file descriptor, closed at the end.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) { }
    Descriptor(Descriptor &&other) noexcept : fd_(other.release()) { }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        reset(other.release());
        return *this;
    }
    ~Descriptor() { reset(); }
    [[nodiscard]] int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// 0, or the errno of the write that failed.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Stops SIGINT, SIGTERM and SIGHUP from ending the process while files are being replaced. check() turns
// a signal that came into an error, so that the earlier files are put back; once they are, the signal is
// delivered when the old mask returns. A signal that then ends the process leaves no time to report the
// error, so its line goes to standard error first.
class DeferredSignals {
public:
    DeferredSignals()
    {
        sigemptyset(&deferred);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&deferred, signal);
        ::pthread_sigmask(SIG_BLOCK, &deferred, &saved);
    }
    DeferredSignals(const DeferredSignals &) = delete;
    DeferredSignals &operator=(const DeferredSignals &) = delete;
    ~DeferredSignals()
    {
        struct sigaction action {};
        if (stoppedBy != 0 && ::sigaction(stoppedBy, nullptr, &action) == 0 && action.sa_handler == SIG_DFL) {
            const std::string line = "telvo-menu: " + stoppedMessage() + "\n";
            (void)writeAll(STDERR_FILENO, line);
        }
        ::pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    }

    void check() const
    {
        sigset_t pending;
        sigemptyset(&pending);
        ::sigpending(&pending);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            if (sigismember(&pending, signal) == 1 && sigismember(&saved, signal) == 0) {
                stoppedBy = signal;
                throw OutputError(stoppedMessage());
            }
        }
    }

private:
    [[nodiscard]] std::string stoppedMessage() const
    {
        return std::string("stopped by SIG") + ::sigabbrev_np(stoppedBy) + "; nothing was changed";
    }

    mutable int stoppedBy = 0;
    sigset_t deferred{};
    sigset_t saved{};
};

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

// Writes the bytes and gives the file the mode (and, for root, the owner) of the file it replaces.
void fillTemporary(int fd, const std::string &bytes, const struct stat *replaced, const std::string &shown)
{
    if (const int error = writeAll(fd, bytes))
        failWriting(shown, error);
    if (replaced != nullptr && ::geteuid() == 0)
        (void)::fchown(fd, replaced->st_uid, replaced->st_gid);
    const mode_t mode = replaced != nullptr ? static_cast<mode_t>(replaced->st_mode & 07777) : newFileMode();
    if (::fchmod(fd, mode) != 0)
        failWriting(shown, errno);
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

// The folder and its subfolders, open; a subfolder is never reached through a link.
class FolderTree {
public:
    FolderTree(const std::filesystem::path &root, const std::vector<OutputFile> &files) : root_(root)
    {
        std::error_code error;
        std::filesystem::create_directories(root, error);
        if (error)
            throw OutputError("cannot create the folder '" + root.string() + "': " + error.message());
        folders_[{}] = Descriptor(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folders_[{}].get() < 0)
            throw OutputError("cannot open the folder '" + root.string() + "': " + std::strerror(errno));
        for (const OutputFile &file : files) {
            for (auto sub = file.path.parent_path(); !sub.empty(); sub = sub.parent_path())
                subfolders_.insert(sub);
        }
    }

    [[nodiscard]] int root() const { return folders_.at({}).get(); }

    // First without creating anything, so that a link found anywhere stops the run before it writes.
    void open()
    {
        openSubfolders(false);
        openSubfolders(true);
    }

    [[nodiscard]] int folderOf(const std::filesystem::path &file) const
    {
        return folders_.at(file.parent_path()).get();
    }

    template <typename Action>
    void forEach(const Action &action) const
    {
        for (const auto &[path, fd] : folders_)
            action(fd.get());
    }

    // One folder of each file system the folders are on (a subfolder may be a mount point).
    template <typename Action>
    void forEachFileSystem(const Action &action) const
    {
        std::set<dev_t> done;
        for (const auto &[path, fd] : folders_) {
            struct stat st {};
            if (::fstat(fd.get(), &st) != 0 || done.insert(st.st_dev).second)
                action(fd.get());
        }
    }

private:
    void openSubfolders(bool create)
    {
        // Parents sort before their children.
        for (const auto &sub : subfolders_) {
            if (folders_.contains(sub) || !folders_.contains(sub.parent_path()))
                continue;
            const int parent = folders_.at(sub.parent_path()).get();
            const std::string leaf = sub.filename().string();
            const std::string shown = (root_ / sub).string();
            constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
            int fd = ::openat(parent, leaf.c_str(), flags);
            if (fd < 0 && errno == ENOENT) {
                if (!create)
                    continue;
                if (::mkdirat(parent, leaf.c_str(), 0777) != 0 && errno != EEXIST)
                    throw OutputError("cannot create the folder '" + shown + "': " + std::strerror(errno));
                fd = ::openat(parent, leaf.c_str(), flags);
            }
            if (fd < 0) {
                const int error = errno;
                struct stat st {};
                if (::fstatat(parent, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
                    throw OutputError("refusing to write into '" + shown +
                                      "': it is a symbolic link, and the files go only inside '" + root_.string() +
                                      "'");
                }
                throw OutputError("cannot create the folder '" + shown + "': " + std::strerror(error));
            }
            folders_[sub] = Descriptor(fd);
        }
    }

    std::filesystem::path root_;
    std::set<std::filesystem::path> subfolders_;
    std::map<std::filesystem::path, Descriptor> folders_;
};

// One file of a folder on its way into place.
struct Replacement {
    int folder = -1;
    std::string name;
    std::string shown;
    std::string temporary; // "" once renamed into place
    std::string backup;    // a second link to the file it replaces, "" when there was none
    bool renamed = false;
};

// Puts every file back as it was unless the whole set went into place.
class Replacements {
public:
    Replacements() = default;
    Replacements(const Replacements &) = delete;
    Replacements &operator=(const Replacements &) = delete;
    ~Replacements()
    {
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (!complete && it->renamed) {
                if (it->backup.empty())
                    ::unlinkat(it->folder, it->name.c_str(), 0);
                else
                    ::renameat(it->folder, it->backup.c_str(), it->folder, it->name.c_str());
                continue;
            }
            if (!it->temporary.empty())
                ::unlinkat(it->folder, it->temporary.c_str(), 0);
            if (!it->backup.empty())
                ::unlinkat(it->folder, it->backup.c_str(), 0);
        }
    }

    std::vector<Replacement> items;
    bool complete = false;
};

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

    const Descriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        failWriting(shown, errno);
    const DeferredSignals deferred;
    Replacements replacing;
    Replacement &item = replacing.items.emplace_back();
    item.folder = folder.get();
    const Descriptor fd = createTemporary(folder.get(), item.temporary, shown, fileTemporaryPrefix);
    fillTemporary(fd.get(), bytes, exists ? &st : nullptr, shown);
    if (::fsync(fd.get()) != 0)
        failWriting(shown, errno);
    deferred.check();
    if (::renameat(folder.get(), item.temporary.c_str(), folder.get(), target.filename().c_str()) != 0)
        failWriting(shown, errno);
    item.temporary.clear();
    replacing.complete = true;
    // The new file is in place; a folder that fails to sync is still reported, as the rename may not last.
    if (::fsync(folder.get()) != 0)
        failWriting(shown, errno);
}

void writeFolderWhole(const std::filesystem::path &folder, const std::vector<OutputFile> &files, std::ostream &err)
{
    checkInside(folder, files);
    FolderTree tree(folder, files);
    if (::flock(tree.root(), LOCK_EX | LOCK_NB) != 0) {
        err << "telvo-menu: waiting for another run that writes into '" << folder.string() << "'" << std::endl;
        while (::flock(tree.root(), LOCK_EX) != 0) {
            if (errno != EINTR)
                throw OutputError("cannot lock the folder '" + folder.string() + "': " + std::strerror(errno));
        }
    }
    tree.open();
    testStopPoint("locked");
    const DeferredSignals deferred;
    tree.forEach(removeLeftovers);

    Replacements replacing;
    std::vector<Descriptor> written;
    for (const OutputFile &file : files) {
        Replacement &item = replacing.items.emplace_back();
        item.folder = tree.folderOf(file.path);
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
    tree.forEachFileSystem([&folder](int fd) {
        if (::syncfs(fd) != 0)
            throw OutputError("cannot write into '" + folder.string() + "': " + std::strerror(errno));
    });
    testStopPoint("synced");
    deferred.check();
    for (Replacement &item : replacing.items) {
        struct stat st {};
        if (::fstatat(item.folder, item.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode)) {
            std::string backup;
            for (int attempt = 0; backup.empty() && attempt < 100; ++attempt) {
                backup = randomName();
                if (::linkat(item.folder, item.name.c_str(), item.folder, backup.c_str(), 0) != 0) {
                    if (errno != EEXIST)
                        failWriting(item.shown, errno);
                    backup.clear();
                }
            }
            // Without a second link the earlier file could not be put back.
            if (backup.empty())
                failWriting(item.shown, EEXIST);
            item.backup = backup;
        }
        if (::renameat(item.folder, item.temporary.c_str(), item.folder, item.name.c_str()) != 0)
            failWriting(item.shown, errno);
        item.renamed = true;
        item.temporary.clear();
        testStopPoint("renamed", static_cast<std::size_t>(&item - replacing.items.data()) + 1);
        deferred.check();
    }
    // The renames last only once the folders are synced; until then the run is not complete and rolls back.
    tree.forEach([&folder](int fd) {
        if (::fsync(fd) != 0)
            throw OutputError("cannot write into '" + folder.string() + "': " + std::strerror(errno));
    });
    replacing.complete = true;
    testStopPoint("committed");
}

void writeStandardOutput(std::string_view bytes)
{
    if (const int error = writeAll(STDOUT_FILENO, bytes))
        throw OutputError(std::string("cannot write standard output: ") + std::strerror(error));
}

} // namespace telvo
