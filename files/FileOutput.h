// SPDX-License-Identifier: MIT
#pragma once

#include "model/Error.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace telvo {

/// A file the command line writes: its path and its bytes, or what makes them when the file is written.
struct OutputFile {
    std::filesystem::path path;
    std::string bytes;
    std::string what = {}; // how a message names it beside its path ("the page of sub item 1.2"), or ""
    // When set, the bytes are made by this as the file is written, the files of a folder one after the other,
    // so that a folder of many files never holds all their texts at once; bytes is then unused.
    std::function<std::string()> make = {};
};

/// A file or folder that could not, or may not, be written; the message names it and the reason.
class OutputError : public Error {
public:
    explicit OutputError(const std::string &what) : Error(what, ExitStatus::Failed) { }
};

/// What a writer does with the signals that end a run (SIGINT, SIGTERM, SIGHUP, ...) once its files are in place; until then it holds them back
/// either way, and one that came undoes the run.
enum class OnceWritten {
    /// They stay held until the process ends, so that a command-line run ends with its report, not by the signal.
    HoldStopSignals,
    /// The signal mask the writer found is given back: a window saves many times and starts other programs, which
    /// would inherit the mask. A signal that came meanwhile is delivered then.
    RestoreSignalMask,
};

/// Writes the bytes to FILE as a careful shell redirection would.
/// A regular file (or a new one) is replaced whole: a temporary file beside it, synced, then renamed over it,
/// keeping its permission bits; a symbolic link keeps standing and its target is replaced; a device, FIFO or
/// socket is written in place. A regular file with a second hard link, or in a folder the user may not write,
/// is written in place as an editor does (old text read, truncated, written, synced; the old text written back
/// when the new one does not fit). A file the user may not write is refused. SIGINT, SIGTERM and SIGHUP wait
/// until the temporary file is gone again; once the new text is in place, once says what becomes of them.
/// Throws OutputError naming FILE and the reason.
void writeFileCarefully(const std::filesystem::path &file, const std::string &bytes, OnceWritten once);

/// What became of one file of a folder run.
enum class FileOutcome { Made, Changed, Left };

/// Writes every file (paths relative to folder) into folder, all of them or none; a file that already holds the
/// bytes is left as it stands (its time and inode too). A path that is absolute or holds a "." or ".." part, and
/// two files at one path or a file where another needs a folder, are refused before anything is written.
/// The folder is created when missing and may be a symbolic link; its subfolders are opened without following
/// links and created when missing, and one that is a link is refused. A lock on the folder and on each subfolder
/// makes a second run into any of them wait for the first. Temporary files that a killed run left are removed
/// first. Every file goes to a temporary file, all are synced, then renamed into place; the file each replaces is
/// kept as a second link, or as a copy on a file system without hard links. A failure, or SIGINT, SIGTERM or
/// SIGHUP, before the renames are complete and synced puts every earlier file back and removes every folder the
/// run made; after that, once says what becomes of them. Replaced files keep their permission bits.
/// Waiting for a lock is told on err. Gives what became of each file, in their order. Throws OutputError naming
/// the file or folder and the reason.
std::vector<FileOutcome> writeFolderWhole(const std::filesystem::path &folder, const std::vector<OutputFile> &files,
                                          std::ostream &err, OnceWritten once);

/// The files with the bytes of every one that makes its own (OutputFile::make) made now, for a caller that reads
/// the bytes itself rather than giving the files to writeFolderWhole.
[[nodiscard]] std::vector<OutputFile> withBytesMade(std::vector<OutputFile> files);

/// Writes the bytes to file descriptor 1; throws OutputError "cannot write standard output: REASON".
void writeStandardOutput(std::string_view bytes);

/// Whether a name in a folder is one of the temporary files that this program makes there.
[[nodiscard]] bool isTemporaryName(std::string_view name);

} // namespace telvo
