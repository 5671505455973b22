#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace telvo {

/// A file the command line writes: its path and its bytes.
struct OutputFile {
    std::filesystem::path path;
    std::string bytes;
};

/// A file or folder that could not, or may not, be written; the message names it and the reason.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Creates the folder and its missing parents; throws OutputError naming the folder and the reason.
void makeFolder(const std::filesystem::path &folder);

/// Writes every file whole or none of them: each goes to a temporary file beside it, then all are renamed into place.
void writeFilesWhole(const std::vector<OutputFile> &files);

} // namespace telvo
