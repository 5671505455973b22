// SPDX-License-Identifier: MIT
#pragma once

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

} // namespace telvo
