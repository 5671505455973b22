#include "files/Replacements.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace telvo {

Replacements::~Replacements()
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

} // namespace telvo
