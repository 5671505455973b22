// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A look over a project file's text before the TOML parser reads it. It
// stops, with our own message, what would make the parser recurse without
// bound or step into paths of toml++ 3.3.0 that are known to misbehave: keys
// and nesting deeper than any project needs, characters outside ASCII where
// TOML allows none (outside strings and comments), and keys with an empty part
// ([.a], a..b, a. = 1). Everything else is left to the parser and its own
// messages.
namespace telvo {

/// Most parts of one dotted key or table header: the deepest the file needs is item.sub-item.link.
inline constexpr std::size_t MaxKeyParts = 8;
/// Most arrays and inline tables open inside each other: a tree written inline needs six.
inline constexpr std::size_t MaxNesting = 8;

/// Something the parser must not see: where it starts, as an offset into the text, and what is wrong and accepted.
struct TomlHazard {
    std::size_t offset = 0;
    std::string message;
};

/// The first hazard of text, which is well-formed UTF-8, or nothing when the parser may read it.
[[nodiscard]] std::optional<TomlHazard> findTomlHazard(std::string_view text);

} // namespace telvo
