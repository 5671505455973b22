// SPDX-License-Identifier: MIT
#pragma once

#include "model/SettingFields.h"

#include <string>
#include <string_view>
#include <vector>

// The options of the command line, each with its spellings, its help and the
// values it takes: read by the parsing of a request and by the help text.
namespace telvo {

enum class OptionKind { Setting, Sub3, Encoding, OutputFile, Folder, Quirks, Project, Markup, Template, Scan, New, Help, Version };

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

struct Section;

/// Why section refuses option, as the rest of the line "OPTION is not accepted by 'SECTION'...", or "" when
/// it takes it. The one rule of which options a section takes: its parsing, its help and the completion
/// follow it.
[[nodiscard]] std::string_view refusalOf(const Section &section, const Option &option);

/// Whether section takes option.
[[nodiscard]] bool takes(const Section &section, const Option &option);

} // namespace telvo
