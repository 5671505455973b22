// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace telvo {

/// One file of a folder on its way into place.
struct Replacement {
    int folder = -1;
    std::string name;
    std::string shown;
    std::string temporary; // "" once renamed into place
    std::string backup;    // a second link to the file it replaces (or a copy of it), "" when there was none
    bool copied = false;   // the backup is a copy, made where the file system has no hard links
    bool renamed = false;
    bool replacesNothing = false; // nothing stood at name when the file was written
};

/// Puts every file back as it was unless the whole set went into place; removes the temporary and backup files.
class Replacements {
public:
    Replacements() = default;
    Replacements(const Replacements &) = delete;
    Replacements &operator=(const Replacements &) = delete;
    ~Replacements();

    std::vector<Replacement> items;
    bool complete = false;
};

/// Keeps the file that item replaces under a second name (item.backup), from which it is put back when the run
/// fails: a hard link, or a copy where the file system has no hard links. Throws OutputError naming the file.
void keepEarlierFile(Replacement &item, const struct stat &old);

} // namespace telvo
