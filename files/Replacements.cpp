// SPDX-License-Identifier: MIT
#include "files/Replacements.h"

#include "files/Descriptor.h"
#include "files/TemporaryFiles.h"
#include "files/TestStop.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <utility>

namespace telvo {
namespace {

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

void putBack(const Replacement &item)
{
    // A link is the earlier file itself, on the disk long since; a copy is synced before it takes its place.
    if (item.copied) {
        const int fd = ::openat(item.folder, item.backup.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            (void)::fsync(fd);
            ::close(fd);
        }
    }
    ::renameat(item.folder, item.backup.c_str(), item.folder, item.name.c_str());
}

} // namespace

Replacements::~Replacements()
{
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!complete && it->renamed) {
            if (it->backup.empty())
                ::unlinkat(it->folder, it->name.c_str(), 0);
            else
                putBack(*it);
            continue;
        }
        if (!it->temporary.empty())
            ::unlinkat(it->folder, it->temporary.c_str(), 0);
        if (!it->backup.empty())
            ::unlinkat(it->folder, it->backup.c_str(), 0);
    }
}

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

} // namespace telvo
