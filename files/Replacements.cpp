// SPDX-License-Identifier: MIT
#include "files/Replacements.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace telvo {
namespace {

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

} // namespace telvo
