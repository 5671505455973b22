// SPDX-License-Identifier: MIT
#include "cli/Options.h"
#include "cli/Request.h"

#include <string>

namespace telvo {

// A null section gives the program's own help; otherwise the section shapes the usage line, the
// option lists and the closing paragraphs.
std::string helpText(const Section *section)
{
    std::string text;
    if (section == nullptr) {
        text = "Usage: telvo-menu SECTION [OPTIONS]\n"
               "Generates the HTML, script and style sheet of the site's fold-out menu.\n\nSections:\n";
        // Names are padded to 12 characters, so "site" is followed by 8 spaces. The subtraction is
        // unsigned: a longer name would wrap to a huge count, so it needs a wider column here
        // first.
        for (const Section &s : sections())
            text += "  " + std::string(s.name) + std::string(12 - s.name.size(), ' ') + std::string(s.help) + "\n";
    } else {
        // Without a folder the usage shows no --out; with both a folder and a text it stands in
        // brackets as optional, and with a folder alone it is required.
        text = "Usage: telvo-menu " + std::string(section->name) +
               (section->folder == nullptr ? "" : section->text != nullptr ? " [--out DIR]" : " --out DIR") +
               " [OPTIONS]\n" + std::string(section->help) + "\n";
    }

    // The heading is written before any option is tested, so it appears even when keep passes
    // none.
    const auto list = [&text](const char *heading, auto keep) {
        text += std::string("\n") + heading + ":\n";
        for (const Option &option : options()) {
            if (!keep(option))
                continue;
            const std::string left = option.name + (option.value.empty() ? "" : " " + option.value);
            // The help text starts 26 characters after the indent: "-o, --output FILE" has 17, so
            // 9 spaces follow. From 26 on a single space is left, and the test keeps the unsigned
            // subtraction from wrapping.
            text += "  " + left + std::string(left.size() < 26 ? 26 - left.size() : 1, ' ') + option.help + "\n";
        }
    };
    // A section's help lists the options it takes; the program's, every option.
    const auto taken = [section](const Option &o) { return section == nullptr || takes(*section, o); };
    list("Input", [&taken](const Option &o) { return o.kind == OptionKind::Project && taken(o); });
    list("Settings", [&taken](const Option &o) {
        return (o.kind == OptionKind::Setting || o.kind == OptionKind::Sub3) && taken(o);
    });
    // Takes whatever the two filters above leave, so an option kind added later lands here unless
    // it gets a group of its own.
    list("Output", [&taken](const Option &o) {
        return o.kind != OptionKind::Project && o.kind != OptionKind::Setting && o.kind != OptionKind::Sub3 &&
            taken(o);
    });
    const bool layoutOnly = section != nullptr && section->layoutOnly;

    // No newline is added after the note, so it must end with its own to stay apart from the
    // paragraph that follows.
    if (section != nullptr && !section->note.empty())
        text += "\n" + std::string(section->note);
    if (section != nullptr && section->refusesActivePath)
        text += "\nEvery page gets the active path of its place in the menu.\n";
    if (layoutOnly) {
        text += "\nWith --project FILE it prints FILE as read, a setting given on the line in place of the\n"
                "file's own, so that -o can save a new layout. The active path belongs to each page and\n"
                "stays out of the file; the file is always UTF-8.\n";
    }
    text += "\nOptions may stand before or after the section. Every setting starts where the window's field\n"
            "starts, so a command without options prints what the window shows right after it opens.\n"
            "With --project FILE, a setting that the line leaves out comes from the file's [layout] (or\n"
            "starts as above where the file is silent too), and the file's menu replaces the compiled-in one.\n"
            "Exit status: 0 done; 1 the work failed (a file could not be written, a page name is unsafe,\n"
            "a text cannot be encoded, a label cannot be drawn in the project's [style]);\n"
            "2 a wrong option, value or section, or a project file that cannot be read or has\n"
            "problems (one line for each: FILE:LINE:COLUMN: what is wrong; what is accepted).\n";
    return text;
}

std::string versionText()
{
    return std::string("telvo-menu ") + TELVO_VERSION + "\n";
}

} // namespace telvo
