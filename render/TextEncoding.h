// SPDX-License-Identifier: MIT
#pragma once

#include "model/Error.h"

#include <optional>
#include <string>
#include <string_view>

namespace telvo {

/// The code pages the command line writes its texts in.
enum class TextEncoding { Utf8, Windows1251 };

/// A character of the text that has no form in the chosen code page; the message names it and its place.
class EncodingError : public Error {
public:
    explicit EncodingError(const std::string &what) : Error(what, ExitStatus::Failed) { }
};

/// The encoding with this name, case ignored, or nothing.
[[nodiscard]] std::optional<TextEncoding> findEncoding(std::string_view name);

/// The accepted encoding names, "utf-8, windows-1251".
[[nodiscard]] std::string encodingNames();

/// The name of an encoding as a page's meta charset gives it.
[[nodiscard]] std::string_view encodingName(TextEncoding encoding);

/// The UTF-8 text in the chosen code page; throws EncodingError at the first character it cannot hold.
[[nodiscard]] std::string encodeText(std::string_view utf8, TextEncoding encoding);

/// The same for a text that is not needed afterwards: in UTF-8 it is given back as it is, not copied.
[[nodiscard]] std::string encodeText(std::string &&utf8, TextEncoding encoding);

/// The text of these bytes in the chosen code page as UTF-8, or none when they hold a byte it has no character for.
[[nodiscard]] std::optional<std::string> decodeText(std::string_view bytes, TextEncoding encoding);

} // namespace telvo
