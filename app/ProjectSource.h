// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuTree.h"
#include "model/ProjectFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace telvo {

/// The project file that the window works from: read at start, and read again before a command whenever it has
/// changed on disk (its modification time or its size), was changed just before it was read, or the last
/// reading failed.
class ProjectSource {
public:
    /// Nothing is read yet; base gives the picture folder and the navigation texts where the file is silent.
    ProjectSource(std::filesystem::path path, const TMenuContent &base);

    /// Reads the file when it has changed since it was last read well, or was never read well. Returns the
    /// problems of a failed reading, and nothing otherwise; a failed reading keeps the project last read well.
    [[nodiscard]] std::vector<ProjectProblem> refresh();

    /// The project last read well; only after a refresh() without problems.
    [[nodiscard]] const TProject &project() const { return *project_; }
    [[nodiscard]] const std::filesystem::path &path() const { return path_; }
    /// Why the classic texts cannot be made of the project last read well: the first key they need that its file
    /// leaves out, at its place; nothing when they can.
    [[nodiscard]] const std::optional<ProjectProblem> &refusal() const { return refusal_; }

private:
    /// What tells one state of the file from the next without reading it.
    struct Stamp {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        friend bool operator==(const Stamp &, const Stamp &) = default;
    };
    [[nodiscard]] std::optional<Stamp> stamp() const;

    std::filesystem::path path_;
    const TMenuContent *base_;
    std::optional<TProject> project_;
    std::optional<ProjectProblem> refusal_;
    std::optional<Stamp> readWell_; // the stamp of the file last read well; nothing after a failure or when fresh
};

} // namespace telvo
