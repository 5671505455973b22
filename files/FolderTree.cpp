// SPDX-License-Identifier: MIT
#include "files/FolderTree.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace telvo {
namespace {

// Builds the tree of open folders that output files are written into, holding one descriptor per
// folder under its path relative to the root. The constructor creates and opens the root and
// collects the subfolders the files need; openSubfolders then opens each one through its parent's
// descriptor. What was created is recorded on the way, and the destructor uses these records to
// undo it unless the tree was kept. inPlace uses sameFile to tell whether the descriptors still
// match the folders found by name.
bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

FolderTree::FolderTree(const std::filesystem::path &root, const std::vector<OutputFile> &files) : root_(root)
{
    // The levels that are missing now are the ones this run creates, and removes again unless it completes.
    std::filesystem::path level = root.lexically_normal();
    // "out/site/" has an empty last part, which would otherwise count as a level of its own.
    if (!level.has_filename())
        level = level.parent_path();
    // With root "a/b/c" and only "a" present, this records "a/b/c", then "a/b".
    for (; !level.empty() && level != level.root_path(); level = level.parent_path()) {
        std::error_code ignored;
        if (std::filesystem::symlink_status(level, ignored).type() != std::filesystem::file_type::not_found)
            break;
        createdAbove_.push_back(level);
    }
    std::error_code error;
    std::filesystem::create_directories(root, error);
    if (error) {
        // A throwing constructor never reaches the destructor, so the cleanup is done here.
        removeCreatedAbove();
        throw OutputError("cannot create the folder '" + root.string() + "': " + error.message());
    }
    // The empty path is the root's key, as parent_path() of a top-level subfolder gives it.
    folders_[{}] = Descriptor(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folders_[{}].get() < 0) {
        const int failed = errno;
        folders_.clear();
        removeCreatedAbove();
        throw OutputError("cannot open the folder '" + root.string() + "': " + std::strerror(failed));
    }
    for (const OutputFile &file : files) {
        // "a/b/x.html" adds "a/b" and "a"; the walk relies on relative paths to end at the empty
        // one.
        for (auto sub = file.path.parent_path(); !sub.empty(); sub = sub.parent_path())
            subfolders_.insert(sub);
    }
}

FolderTree::~FolderTree()
{
    if (kept_)
        return;
    // Inner folders first; a folder that is not empty (another run's files, the user's) stays.
    for (auto it = createdBelow_.rbegin(); it != createdBelow_.rend(); ++it) {
        const auto parent = folders_.find(it->parent_path());
        if (parent != folders_.end())
            ::unlinkat(parent->second.get(), it->filename().c_str(), AT_REMOVEDIR);
    }
    removeCreatedAbove();
}

void FolderTree::removeCreatedAbove() const
{
    // Innermost first, as rmdir refuses a folder that still holds another.
    for (const auto &level : createdAbove_)
        ::rmdir(level.c_str());
}

bool FolderTree::inPlace() const
{
    for (const auto &[sub, fd] : folders_) {
        struct stat opened {};
        struct stat placed {};
        const bool found = sub.empty() ? ::stat(root_.c_str(), &placed) == 0
                                       : ::fstatat(folders_.at(sub.parent_path()).get(), sub.filename().c_str(),
                                                   &placed, AT_SYMLINK_NOFOLLOW) == 0;
        // An open descriptor keeps its inode in use, so a folder removed and made again shows a
        // different one.
        if (::fstat(fd.get(), &opened) != 0 || !found || !sameFile(opened, placed))
            return false;
    }
    return true;
}

void FolderTree::openSubfolders(bool create)
{
    // Parents sort before their children.
    for (const auto &sub : subfolders_) {
        // In the pass without creating, a missing "a" leaves "a/b" for the second pass.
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
            // On EEXIST someone else made the folder meanwhile, so it is used but not recorded for
            // removal.
            if (::mkdirat(parent, leaf.c_str(), 0777) == 0)
                createdBelow_.insert(sub);
            else if (errno != EEXIST)
                throw OutputError("cannot create the folder '" + shown + "': " + std::strerror(errno));
            fd = ::openat(parent, leaf.c_str(), flags);
        }
        if (fd < 0) {
            // Saved first, since fstatat may overwrite errno.
            const int error = errno;
            struct stat st {};
            if (::fstatat(parent, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
                throw OutputError("refusing to write into '" + shown +
                                  "': it is a symbolic link, and the files go only inside '" + root_.string() + "'");
            }
            throw OutputError("cannot create the folder '" + shown + "': " + std::strerror(error));
        }
        folders_[sub] = Descriptor(fd);
    }
}

} // namespace telvo
