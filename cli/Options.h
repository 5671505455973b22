#pragma once

#include "model/SettingFields.h"

#include <string>
#include <string_view>
#include <vector>

// The options of the command line, each with its spellings, its help and the
// values it takes: read by the parsing of a request and by the help text.
namespace telvo {

enum class OptionKind { Setting, Sub3, Encoding, OutputFile, Folder, Quirks, Project, Markup, Template, Help, Version };

struct Option {
    std::string name; // as the help shows it: "--top", "-o, --output"
    std::vector<std::string> spellings;
    OptionKind kind;
    std::string value; // what the value is, "" for a flag
    std::string help;
    std::string accepted; // the values it takes
    const SettingField *setting = nullptr;
};

/// Every option in the order the help lists them: the settings first, in the order of their fields.
[[nodiscard]] const std::vector<Option> &options();

/// The option that spelling names, or nullptr.
[[nodiscard]] const Option *findOption(std::string_view spelling);

/// Whether option gives the place of one page in the menu: --active-item and the like, and --sub3.
[[nodiscard]] bool isActivePath(const Option &option);

} // namespace telvo
