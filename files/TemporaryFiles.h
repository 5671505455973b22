// SPDX-License-Identifier: MIT
#pragma once

// The temporary files that the file and folder writers make beside the files they replace, and the steps the
// two share. Inside the files library only.

#include "files/Descriptor.h"

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace telvo {

// Temporary and backup files of a folder run are named ".telvo-menu-" and ten letters or digits; a later run
// removes them. The temporary file of a single file (-o) has a prefix of its own, so that a folder run into
// the same folder never removes it while it is being written.
constexpr std::string_view temporaryPrefix = ".telvo-menu-";
constexpr std::string_view fileTemporaryPrefix = ".telvo-menu-file-";
constexpr std::size_t randomLength = 10;
constexpr std::string_view nameLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

/// Throws OutputError "cannot write 'SHOWN': REASON".
[[noreturn]] void failWriting(const std::string &shown, int error);

/// The folder a path lies in, "." for a bare name.
[[nodiscard]] std::filesystem::path folderOf(const std::filesystem::path &path);

/// A name made of prefix and ten random letters or digits.
[[nodiscard]] std::string randomName(std::string_view prefix = temporaryPrefix);

/// A new file of a folder under a temporary name (stored in name), open for writing, created with mode (which the
/// process's mask narrows): 0600 until setModeOf gives it the mode of the file it stands for.
[[nodiscard]] Descriptor createTemporary(int folder, std::string &name, const std::string &shown,
                                         std::string_view prefix = temporaryPrefix, mode_t mode = 0600);

/// A temporary file for a file that replaces none: created with the mode a new file takes (0666 under the
/// process's mask), as a shell's redirection creates one, so that it needs no mode of its own afterwards.
[[nodiscard]] Descriptor createNewFile(int folder, std::string &name, const std::string &shown);

/// Writes the bytes into a file of createNewFile.
void fillNewFile(int fd, const std::string &bytes, const std::string &shown);

/// Gives a file this run made the mode (and, for root, the owner) of the file it stands for, or the mode of a
/// new file when replaced is null.
void setModeOf(int fd, const struct stat *replaced, const std::string &shown);

/// Writes the bytes and gives the file the mode (and, for root, the owner) of the file it replaces.
void fillTemporary(int fd, const std::string &bytes, const struct stat *replaced, const std::string &shown);

/// Removes the temporary files that a killed run left in a folder.
void removeLeftovers(int folder);

} // namespace telvo
