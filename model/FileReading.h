// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Every file the program reads (the project, a template, a font) read whole by one set of rules: at most a size
// of its kind, a FIFO or a device opened without waiting and given a second to start, a folder named as a folder.
namespace telvo {

/// A kind of file read whole: the most bytes it may hold and the words that name it in a problem.
struct FileKind {
    std::size_t maximum;     // bytes
    std::string_view noun;   // "a project file", after "accepted: "
    std::string_view holds;  // "the project", what a program writes into a pipe
};

/// What a file held, or why it could not be read ("cannot read the file: ...; accepted: ...").
struct FileReading {
    std::optional<std::string> text;
    std::string problem;
};

/// The whole file at path, or its one problem. A FIFO that nothing writes into within a second is refused; a pipe
/// that a program writes into is read to its end however long it takes; a file or device that holds more than
/// kind.maximum bytes is refused as soon as it has given them.
[[nodiscard]] FileReading readWholeFile(const std::filesystem::path &path, const FileKind &kind);

} // namespace telvo
