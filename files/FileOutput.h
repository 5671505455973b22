#pragma once

#include "model/Error.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace telvo {

/// A file the command line writes: its path and its bytes.
struct OutputFile {
    std::filesystem::path path;
    std::string bytes;
};

/// A file or folder that could not, or may not, be written; the message names it and the reason.
class OutputError : public Error {
public:
    explicit OutputError(const std::string &what) : Error(what, ExitStatus::Failed) { }
};

/// Writes the bytes to FILE as a careful shell redirection would.
/// A regular file (or a new one) is replaced whole: a temporary file beside it, synced, then renamed over it,
/// keeping its permission bits; a symbolic link keeps standing and its target is replaced; a device, FIFO or
/// socket is written in place. A file the user may not write is refused. SIGINT, SIGTERM and SIGHUP wait
/// until the temporary file is gone again. Throws OutputError naming FILE and the reason.
void writeFileCarefully(const std::filesystem::path &file, const std::string &bytes);

/// Writes every file (paths relative to folder) into folder, all of them or none. A path that is absolute or
/// holds a "." or ".." part is refused before anything is written.
/// The folder is created when missing and may be a symbolic link; its subfolders are opened without following
/// links and created when missing, and one that is a link is refused. A lock on the folder makes a second run
/// wait for the first. Temporary files that a killed run left are removed first. Every file goes to a temporary
/// file, all are synced, then renamed into place; a failure, or SIGINT, SIGTERM or SIGHUP, before the last
/// rename puts every earlier file back. Replaced files keep their permission bits. Waiting for the lock is told
/// on err. Throws OutputError naming the file or folder and the reason.
void writeFolderWhole(const std::filesystem::path &folder, const std::vector<OutputFile> &files, std::ostream &err);

/// Writes the bytes to file descriptor 1; throws OutputError "cannot write standard output: REASON".
void writeStandardOutput(std::string_view bytes);

/// Whether a name in a folder is one of the temporary files that this program makes there.
[[nodiscard]] bool isTemporaryName(std::string_view name);

} // namespace telvo
