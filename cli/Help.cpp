#include "cli/Options.h"
#include "cli/Request.h"

#include <string>

namespace telvo {

std::string helpText(const Section *section)
{
    std::string text;
    if (section == nullptr) {
        text = "Usage: telvo-menu SECTION [OPTIONS]\n"
               "Generates the HTML, script and style sheet of the site's fold-out menu.\n\nSections:\n";
        for (const Section &s : sections())
            text += "  " + std::string(s.name) + std::string(12 - s.name.size(), ' ') + std::string(s.help) + "\n";
    } else {
        text = "Usage: telvo-menu " + std::string(section->name) +
               (section->folder != nullptr ? " --out DIR" : "") + " [OPTIONS]\n" + std::string(section->help) + "\n";
    }

    const auto list = [&text](const char *heading, auto keep) {
        text += std::string("\n") + heading + ":\n";
        for (const Option &option : options()) {
            if (!keep(option))
                continue;
            const std::string left = option.name + (option.value.empty() ? "" : " " + option.value);
            text += "  " + left + std::string(left.size() < 26 ? 26 - left.size() : 1, ' ') + option.help + "\n";
        }
    };
    const bool layoutOnly = section != nullptr && section->layoutOnly;
    list("Input", [](const Option &o) { return o.kind == OptionKind::Project; });
    list("Settings", [section, layoutOnly](const Option &o) {
        const bool setting = o.kind == OptionKind::Setting || o.kind == OptionKind::Sub3;
        return setting && !(section != nullptr && section->refusesActivePath && o.setting != nullptr &&
                            isActivePathField(*o.setting)) &&
            !(layoutOnly && isActivePath(o));
    });
    list("Output", [section, layoutOnly](const Option &o) {
        if (o.kind == OptionKind::Encoding)
            return !layoutOnly;
        if (o.kind == OptionKind::Help || o.kind == OptionKind::Version)
            return true;
        const bool folder = section != nullptr && section->folder != nullptr;
        const bool oneText = section != nullptr && section->text != nullptr;
        const bool quirks = section == nullptr || section->takesQuirks;
        const bool markup = section == nullptr || section->takesMarkup;
        const bool pages = section == nullptr || section->name == "site";
        return (o.kind == OptionKind::OutputFile && !folder) || (o.kind == OptionKind::Folder && !oneText) ||
            (o.kind == OptionKind::Quirks && quirks) || (o.kind == OptionKind::Markup && markup) ||
            (o.kind == OptionKind::Template && pages);
    });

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
            "a text cannot be encoded);\n"
            "2 a wrong option, value or section, or a project file that cannot be read or has\n"
            "problems (one line for each: FILE:LINE:COLUMN: what is wrong; what is accepted).\n";
    return text;
}

std::string versionText()
{
    return std::string("telvo-menu ") + TELVO_VERSION + "\n";
}

} // namespace telvo
