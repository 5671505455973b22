#include "files/FolderTree.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace telvo {

FolderTree::FolderTree(const std::filesystem::path &root, const std::vector<OutputFile> &files) : root_(root)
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

void FolderTree::openSubfolders(bool create)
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
                                  "': it is a symbolic link, and the files go only inside '" + root_.string() + "'");
            }
            throw OutputError("cannot create the folder '" + shown + "': " + std::strerror(error));
        }
        folders_[sub] = Descriptor(fd);
    }
}

} // namespace telvo
