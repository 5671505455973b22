// SPDX-License-Identifier: MIT
#pragma once

#include "files/FileOutput.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace telvo {

struct RenderInput;

/// What a folder section writes, and what it tells once the files are in place.
struct FolderPlan {
    std::vector<OutputFile> files; // paths relative to the folder
    std::vector<std::string> notes;
    std::vector<std::filesystem::path> pages = {}; // the files that are whole pages, which the report counts
};

/// One section: it gives one text, or the files of a folder.
struct Section {
    std::string_view name;
    std::string_view help;
    // a text section, or nullptr
    std::string (*text)(const RenderInput &input) = nullptr;
    // a folder section, or nullptr; folder is where the files go, as the notes name it
    FolderPlan (*folder)(const RenderInput &input, const std::string &folder) = nullptr;
    bool refusesActivePath = false; // every page has its own
    bool takesQuirks = false;       // it writes a page that may go without a doctype
    bool layoutOnly = false;        // takes the layout numbers only: no active path, no --sub3, no --encoding
    std::string_view note = {};     // a paragraph of its own help, or ""
    bool takesMarkup = false;       // it writes pages, in either markup
    bool navMarkup = false;         // a text of the nav markup alone
};

/// Every section, in the order the help lists them.
[[nodiscard]] std::span<const Section> sections();

/// The section of this name, or nullptr.
[[nodiscard]] const Section *findSection(std::string_view name);

} // namespace telvo
