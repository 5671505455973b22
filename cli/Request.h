// SPDX-License-Identifier: MIT
#pragma once

#include "render/Render.h"
#include "render/Sections.h"
#include "render/TextEncoding.h"
#include "model/Error.h"
#include "model/Markup.h"
#include "model/ProjectFile.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"
#include "model/SettingFields.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace telvo {

/// What one command line asks for, parsed and checked, with every value converted once.
struct Request {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    const Section *section = nullptr; // nullptr only for help or the version without a section
    TMenuSettings settings;
    TextEncoding encoding = TextEncoding::Utf8;
    std::optional<std::string> outputFile; // -o FILE of a text section
    std::optional<std::string> folder;     // --out DIR of a folder section
    bool quirks = false;                   // --quirks: the page without a doctype
    std::optional<std::string> projectFile; // --project FILE: the layout and the menu come from it
    std::optional<Markup> markup;           // --markup NAME of a folder section
    std::optional<std::string> templateFile; // --template FILE: site writes whole pages from it
    bool newProject = false; // --new: project prints the starting project of a new site
    std::optional<std::string> scanFolder;   // --scan DIR: project makes the menu from the pages below DIR
    SettingsGiven givenSettings; // the settings given on the line, which override the file's
};

/// The request of these arguments (without the program name); throws UsageError.
/// --help and --version win over everything else on the line.
[[nodiscard]] Request parseRequest(const std::vector<std::string> &args);

/// The help text, for the whole program or for one section.
[[nodiscard]] std::string helpText(const Section *section);

/// The line --version prints.
[[nodiscard]] std::string versionText();

} // namespace telvo
