// SPDX-License-Identifier: MIT
#pragma once

#include "files/Descriptor.h"
#include "files/FileOutput.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace telvo {

/// The folder and its subfolders, open; a subfolder is never reached through a link. Unless kept, the folders
/// that it created are removed again at the end, as far as they are empty.
class FolderTree {
public:
    /// Creates the folder when missing and opens it; throws OutputError naming it and the reason.
    FolderTree(const std::filesystem::path &root, const std::vector<OutputFile> &files);
    FolderTree(const FolderTree &) = delete;
    FolderTree &operator=(const FolderTree &) = delete;
    ~FolderTree();

    /// The folder itself.
    [[nodiscard]] int root() const { return folders_.at({}).get(); }

    /// Opens every subfolder that the files need, creating the missing ones; one that is a link is refused.
    /// First without creating anything, so that a link found anywhere stops the run before it writes.
    void open()
    {
        openSubfolders(false);
        openSubfolders(true);
    }

    /// The open folder that holds file (a path relative to the root).
    [[nodiscard]] int folderOf(const std::filesystem::path &file) const
    {
        return folders_.at(file.parent_path()).get();
    }

    /// Calls action with each open folder, a folder before the folders inside it.
    template <typename Action>
    void forEach(const Action &action) const
    {
        for (const auto &[path, fd] : folders_)
            action(fd.get());
    }

    /// Calls action with one folder of each file system the folders are on (a subfolder may be a mount point).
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

    /// Whether every open folder still stands at its place: a run that failed may have removed one that it had
    /// created while this run waited for its lock.
    [[nodiscard]] bool inPlace() const;

    /// The folders stay, the files in them being complete.
    void keep() { kept_ = true; }

private:
    void openSubfolders(bool create);
    void removeCreatedAbove() const;

    std::filesystem::path root_;
    std::set<std::filesystem::path> subfolders_;
    std::map<std::filesystem::path, Descriptor> folders_;
    std::vector<std::filesystem::path> createdAbove_; // the root and its missing parents, innermost first
    std::set<std::filesystem::path> createdBelow_;    // subfolders made by openSubfolders
    bool kept_ = false;
};

} // namespace telvo
