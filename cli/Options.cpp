// SPDX-License-Identifier: MIT
#include "cli/Options.h"

#include "cli/Request.h"
#include "render/TextEncoding.h"

#include <algorithm>

namespace telvo {
namespace {

// Built from the field's own limits, as the help text of the setting is, so the two cannot name
// different ranges.
std::string rangeText(const SettingField &f)
{
    return "an integer from " + std::to_string(f.minimum) + " to " + std::to_string(f.maximum);
}

} // namespace

// The table is built on the first call and not changed afterwards. Pointers into it, such as those
// findOption returns, therefore stay valid while the program runs.
const std::vector<Option> &options()
{
    static const std::vector<Option> all = [] {
        std::vector<Option> list;
        // f has to stay a reference: its address is kept in the option, and the address of a loop
        // copy would dangle after the iteration. These are the options whose setting pointer is
        // set; those added below leave it null.
        for (const SettingField &f : settingFields) {
            const std::string name = "--" + std::string(f.key);
            list.push_back({name, {name}, OptionKind::Setting, "N",
                            std::string(f.help) + "; " + std::to_string(f.minimum) + " to " +
                                std::to_string(f.maximum) + ", starts at " + std::to_string(f.startValue),
                            rangeText(f), &f});
        }
        list.push_back({"--sub3", {"--sub3"}, OptionKind::Sub3, "", "the page lies below the active sub2 link", ""});
        list.push_back({"--encoding", {"--encoding"}, OptionKind::Encoding, "NAME",
                        "code page of the written text: " + encodingNames() + "; starts at utf-8",
                        "one of: " + encodingNames()});
        // The first text is for display and the braces hold what is matched, so "-o" and
        // "--output" are found but the joined "-o, --output" is not.
        list.push_back({"-o, --output", {"-o", "--output"}, OptionKind::OutputFile, "FILE",
                        "write the text of a text section to FILE instead of printing it", "a file name on one line"});
        list.push_back({"--out", {"--out"}, OptionKind::Folder, "DIR",
                        "the folder site, preview and pictures write into; created when missing",
                        "a folder name on one line"});
        list.push_back({"--quirks", {"--quirks"}, OptionKind::Quirks, "",
                        "write the preview page without a doctype, as old pages of the site are", ""});
        list.push_back({"--project", {"--project"}, OptionKind::Project, "FILE",
                        "read the layout and the menu from the project file FILE; a setting on the line overrides "
                        "the file's",
                        "a file name on one line"});
        list.push_back({"--markup", {"--markup"}, OptionKind::Markup, "NAME",
                        "the markup site and preview write: classic (the picture layers) or nav (a semantic "
                        "fragment that works without script); starts at classic",
                        "one of: classic, nav"});
        list.push_back({"--template", {"--template"}, OptionKind::Template, "FILE",
                        "with site, write every page whole from FILE, over the project file's template: the menu "
                        "where it holds <!-- telvo-menu -->, the head's lines where it holds <!-- telvo-menu-head -->",
                        "a file name on one line"});
        list.push_back({"--scan", {"--scan"}, OptionKind::Scan, "DIR",
                        "with project, make the menu from the pages below DIR: its folders and their index.html "
                        "the entries, each page's <h1> (else its <title>) the words",
                        "a folder name on one line"});
        list.push_back({"--new", {"--new"}, OptionKind::New, "",
                        "with project, print the starting project of a new site: a short English menu in the nav "
                        "markup, to edit",
                        ""});
        list.push_back({"-h, --help", {"-h", "--help"}, OptionKind::Help, "", "print this help and stop", ""});
        list.push_back({"--version", {"--version"}, OptionKind::Version, "", "print the version and stop", ""});
        return list;
    }();
    return all;
}

// Compares whole spellings exactly: no abbreviation is accepted and no "=value" is split off, so
// "--out=site" gives nullptr although "--out" is found.
const Option *findOption(std::string_view spelling)
{
    for (const Option &option : options()) {
        if (std::ranges::find(option.spellings, spelling) != option.spellings.end())
            return &option;
    }
    return nullptr;
}

// An empty result means the section takes the option. The views point at string literals, which
// outlive the call; a message put together in a local string would dangle here.
std::string_view refusalOf(const Section &section, const Option &option)
{
    switch (option.kind) {
    // A section with both a text and a folder takes either.
    case OptionKind::OutputFile:
        // Refused just when the section has a folder and no text. The --out case below is the
        // mirror image, so a section with neither of the two takes both options.
        return section.folder != nullptr && section.text == nullptr
            ? ", which writes its files into the folder given by --out"
            : "";
    case OptionKind::Folder:
        return section.text != nullptr && section.folder == nullptr
            ? ", which writes one text; give -o FILE to write it to a file"
            : "";
    case OptionKind::Quirks:
        return section.takesQuirks ? "" : "; it goes with 'preview', which writes a page";
    case OptionKind::Encoding:
        return section.layoutOnly ? ": a project file is always UTF-8" : "";
    case OptionKind::Markup:
        return section.takesMarkup ? ""
                                   : "; it goes with 'site' and 'preview', which write pages; the nav markup's own "
                                     "texts are the sections nav, nav-css and nav-js";
    case OptionKind::Template:
        // This case and the next two go by the section's name instead of a flag in it, so renaming
        // "site" or "project" means changing them as well.
        return section.name == "site" ? "" : "; it goes with 'site', which writes whole pages";
    case OptionKind::Scan:
        return section.name == "project" ? "" : "; it goes with 'project', which prints the menu it finds";
    case OptionKind::New:
        return section.name == "project" ? "" : "; it goes with 'project', which prints a new site's project";
    case OptionKind::Setting:
        // option.setting may be dereferenced here because each option of kind Setting is built
        // with its field.
        if (section.refusesActivePath && isActivePathField(*option.setting))
            return ": every page gets the active path of its place in the menu";
        // A setting that passes the check above must still meet the rule for layout-only sections,
        // which it shares with --sub3.
        [[fallthrough]];
    // For --sub3 the setting pointer is null. The kind is therefore tested first in the condition
    // below, and the short circuit keeps the null pointer from being dereferenced.
    case OptionKind::Sub3:
        // A project file holds the layout alone; --sub3 belongs to a page as its active path does.
        if (section.layoutOnly && (option.kind == OptionKind::Sub3 || isActivePathField(*option.setting)))
            return ": the active path belongs to each page and stays out of a project file";
        return "";
    // No section refuses these three, whatever its flags.
    case OptionKind::Project:
    case OptionKind::Help:
    case OptionKind::Version:
        return "";
    }
    // Reached just for a value outside the enumerators. With no default label in the switch, a
    // compiler can warn when a new kind lacks its case.
    return "";
}

bool takes(const Section &section, const Option &option)
{
    // Rests on the refusal text being empty, so a new rule in refusalOf needs a non-empty message
    // to have any effect; the help's option lists then follow it too.
    return refusalOf(section, option).empty();
}

} // namespace telvo
