// SPDX-License-Identifier: MIT
#pragma once

#include "model/FileReading.h"
#include "model/MenuPlace.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"
#include "model/SettingFields.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A site's project file: its layout numbers and its menu tree in TOML, read
// whole and checked whole, and printed back in one canonical, commented form.
namespace telvo {

/// Where the file gives the link target of a place of the tree; line and column count from 1.
struct TargetSource {
    MenuPlace place;
    std::uint32_t line = 0;
    std::uint32_t column = 0;

    friend bool operator==(const TargetSource &, const TargetSource &) = default;
};

/// A site's project as read from its file: its layout numbers and its menu.
struct TProject {
    TMenuSettings layout = startSettings(); // start values where the file is silent; the active path is never set
    SettingsGiven layoutGiven; // the layout keys that the file gives
    TMenuContent content;

    friend bool operator==(const TProject &, const TProject &) = default;
};

/// One problem of a project file at the place it names; line and column count from 1, and are 0 for a file
/// that could not be read at all.
struct ProjectProblem {
    std::string file;
    std::uint32_t line = 0;
    std::uint32_t column = 0;
    std::string message; // what is wrong; what is accepted

    /// The problem as one line: "FILE:LINE:COLUMN: message", or "FILE: message" without a place.
    [[nodiscard]] std::string text() const;

    friend bool operator==(const ProjectProblem &, const ProjectProblem &) = default;
};

/// What reading a project gives: the project when the file is sound, otherwise its problems in file order.
struct ProjectReading {
    std::optional<TProject> project;
    std::vector<ProjectProblem> problems;
    std::vector<TargetSource> targets = {}; // where the file gives every url of its tree, in the order of the tree
};

/// Most problems reported for one file; one more line then says that more were left out.
inline constexpr std::size_t MaxProblems = 20;
/// Largest project file read, in bytes.
inline constexpr std::size_t MaxProjectFileSize = 4 * 1024 * 1024;
/// How a project file is read.
inline constexpr FileKind ProjectFileKind{MaxProjectFileSize, "a project file", "the project"};

/// The project that text holds, or every problem of it; fileName names the file in the problems.
/// The picture folder and the navigation texts come from base where the file is silent.
[[nodiscard]] ProjectReading readProject(std::string_view text, std::string_view fileName,
                                         const TMenuContent &base);

/// The project in the file at path, read whole, or its problems (a file that cannot be read is one).
[[nodiscard]] ProjectReading readProjectFile(const std::filesystem::path &path, const TMenuContent &base);

/// base with every layout number that the project's file gives (mergeSettings over the project's layout).
[[nodiscard]] TMenuSettings applyLayout(TMenuSettings base, const TProject &project);

/// The canonical, commented project file of this layout and menu; for a menu that keeps the file's rules,
/// reading it back gives the same layout and menu. The active path of layout is left out.
[[nodiscard]] std::string projectText(const TMenuSettings &layout, const TMenuContent &content);

} // namespace telvo
