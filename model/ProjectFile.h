// SPDX-License-Identifier: MIT
#pragma once

#include "model/FileReading.h"
#include "model/Markup.h"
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

/// A key that only the classic texts need, left out of a file in the nav markup: the problem it would be in a
/// classic file, and whether a [style] can measure it instead (a width, as "auto").
struct ClassicGap {
    ProjectProblem problem;
    bool measurable = false;

    friend bool operator==(const ClassicGap &, const ClassicGap &) = default;
};

/// A site's project as read from its file: its layout numbers, its menu and its own choices.
struct TProject {
    TMenuSettings layout = startSettings(); // start values where the file is silent; the active path is never set
    SettingsGiven layoutGiven; // the layout keys that the file gives
    TMenuContent content;
    // The keys that only the classic texts need and that a file in the nav markup leaves out, each as the problem
    // it would be in a classic file, in file order; their widths and block heights hold NotGiven.
    std::vector<ClassicGap> classicGaps;
    // Where a relative [style] font file is found: the folder of the project's file (fontFolderOf), empty for a
    // project read from text alone and for the compiled-in menu.
    std::string fontFolder;
    std::optional<Markup> markup; // the markup its pages get (the keys at the top of the file); none: not said
    // The page its site's pages are made from: a template file named from fontFolder, or "built-in" for the
    // program's own; none: not said, and the site gets each page's menu alone.
    std::optional<std::string> pageTemplate;

    friend bool operator==(const TProject &, const TProject &) = default;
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

/// The folder that a font file named in the project file at path is found from: the file's own folder.
[[nodiscard]] std::string fontFolderOf(const std::filesystem::path &projectFile);

/// The project in the file at path, read whole, with its font folder, or its problems (a file that cannot be read
/// is one).
[[nodiscard]] ProjectReading readProjectFile(const std::filesystem::path &path, const TMenuContent &base);

/// base with every layout number that the project's file gives (mergeSettings over the project's layout).
[[nodiscard]] TMenuSettings applyLayout(TMenuSettings base, const TProject &project);

/// The keys the classic texts need that content leaves out (NotGiven), in the order of the tree, each as the problem
/// it would be in a classic file named file, at no line: what a menu changed since it was read (in the editor) lacks.
[[nodiscard]] std::vector<ClassicGap> classicGapsOf(const TMenuContent &content, std::string_view file);

/// The first key the classic texts need that the project's file leaves out (a width only without a [style],
/// which measures it otherwise), as a problem at the place of its table; nothing when the file gives them all.
[[nodiscard]] std::optional<ProjectProblem> classicGap(const TProject &project);

/// The menu as the classic texts take it: every width that the file leaves out as "auto" (AutoWidth), and no page
/// for an item or sub item that opens its children, which the classic texts open and never link.
[[nodiscard]] TMenuContent classicContent(TMenuContent content);

/// The canonical, commented project file of this layout, menu, markup and template (none: the file does not say);
/// for a menu that keeps the file's rules, reading it back gives the same layout, menu, markup and template. The
/// active path of layout is left out.
[[nodiscard]] std::string projectText(const TMenuSettings &layout, const TMenuContent &content,
                                      std::optional<Markup> markup, const std::optional<std::string> &pageTemplate);

} // namespace telvo
