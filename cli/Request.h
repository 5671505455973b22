// SPDX-License-Identifier: MIT
#pragma once

#include "render/TextEncoding.h"
#include "files/FileOutput.h"
#include "model/Error.h"
#include "model/Markup.h"
#include "model/ProjectFile.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"
#include "model/SettingFields.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace telvo {

/// What a folder section writes, and what it tells on standard error once the files are in place.
struct FolderPlan {
    std::vector<OutputFile> files; // paths relative to the folder
    std::vector<std::string> notes;
};

struct Request;

/// One section of the command line: it prints one text, or it writes a folder given by --out.
struct Section {
    std::string_view name;
    std::string_view help;
    // a text section, or nullptr
    std::string (*text)(const TMenuSettings &settings, const TMenuContent &content) = nullptr;
    // a folder section, or nullptr
    FolderPlan (*folder)(const Request &request, const TMenuContent &content) = nullptr;
    bool refusesActivePath = false; // every page has its own
    bool takesQuirks = false;       // it writes a page that may go without a doctype
    bool layoutOnly = false;        // takes the layout numbers only: no active path, no --sub3, no --encoding
    std::string_view note = {};     // a paragraph of its own help, or ""
    bool takesMarkup = false;       // it writes pages, in either markup
    bool navMarkup = false;         // a text of the nav markup alone
};

/// Every section, in the order the help lists them.
[[nodiscard]] std::span<const Section> sections();

/// A command line that cannot be run; the message is one line naming what was wrong and what is accepted.
class UsageError : public Error {
public:
    explicit UsageError(const std::string &what) : Error(what, ExitStatus::Usage) { }
};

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
    std::optional<Markup> markup;           // --markup NAME of a folder section, or the project file's
    std::optional<std::string> templateFile; // --template FILE: site writes whole pages from it
    std::optional<std::string> scanFolder;   // --scan DIR: project makes the menu from the pages below DIR
    std::vector<TargetSource> targetSources; // where the project file gives each link target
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
