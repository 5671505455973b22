#include "cli/Options.h"

#include "cli/TextEncoding.h"

#include <algorithm>

namespace telvo {
namespace {

std::string rangeText(const SettingField &f)
{
    return "an integer from " + std::to_string(f.minimum) + " to " + std::to_string(f.maximum);
}

} // namespace

const std::vector<Option> &options()
{
    static const std::vector<Option> all = [] {
        std::vector<Option> list;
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
        list.push_back({"-o, --output", {"-o", "--output"}, OptionKind::OutputFile, "FILE",
                        "write the text of a text section to FILE instead of printing it", "a file name on one line"});
        list.push_back({"--out", {"--out"}, OptionKind::Folder, "DIR",
                        "the folder site and preview write into; created when missing", "a folder name on one line"});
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
                        "with site --markup nav, write every page whole from FILE: the menu where it holds "
                        "<!-- telvo-menu -->, the head's lines where it holds <!-- telvo-menu-head -->",
                        "a file name on one line"});
        list.push_back({"-h, --help", {"-h", "--help"}, OptionKind::Help, "", "print this help and stop", ""});
        list.push_back({"--version", {"--version"}, OptionKind::Version, "", "print the version and stop", ""});
        return list;
    }();
    return all;
}

const Option *findOption(std::string_view spelling)
{
    for (const Option &option : options()) {
        if (std::ranges::find(option.spellings, spelling) != option.spellings.end())
            return &option;
    }
    return nullptr;
}

bool isActivePath(const Option &option)
{
    return option.kind == OptionKind::Sub3 || (option.setting != nullptr && isActivePathField(*option.setting));
}

} // namespace telvo
