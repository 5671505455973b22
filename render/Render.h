// SPDX-License-Identifier: MIT
#pragma once

#include "files/FileOutput.h"
#include "model/Error.h"
#include "model/Markup.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"
#include "model/ProjectFile.h"
#include "render/Sections.h"
#include "render/TextEncoding.h"

#include <optional>
#include <string>
#include <vector>

// From a project, the settings and the choices of one run to the texts and files of every section: one way for
// the command line, the editor's preview and the window.
namespace telvo {

/// Choices of a run that cannot go together, or a file they name that cannot be used; the message says what was
/// wrong and what is accepted.
class UsageError : public Error {
public:
    explicit UsageError(const std::string &what) : Error(what, ExitStatus::Usage) { }
};

/// The choices of one run beyond its project.
struct RunChoices {
    TMenuSettings settings; // the layout and the active path
    TextEncoding encoding = TextEncoding::Utf8;
    std::optional<Markup> markup;             // the run's own markup, over the project's
    bool quirks = false;                      // the preview page without a doctype
    std::optional<std::string> templateFile; // the nav site's whole pages from this template
};

/// What the outputs need of a project beyond its menu; the compiled-in site has none of it.
struct ProjectOrigin {
    std::optional<std::string> file;   // the project file, as messages name it
    std::vector<TargetSource> targets; // where the file gives each link target
    std::optional<Markup> markup;      // the markup the project asks for
    std::string fontFolder;            // where the project's font files are named from
    std::optional<std::string> pageTemplate; // the project's template: a file named from fontFolder, or "built-in"
};

/// The origin of a project read from file, with the targets its reading found and the project's font folder.
[[nodiscard]] ProjectOrigin originOf(const TProject &project, const std::string &file,
                                     std::vector<TargetSource> targets);

/// Everything one run's outputs are made from.
struct RenderInput {
    const TMenuContent &content; // its widths measured (measuredMenu)
    const ProjectOrigin &origin;
    const RunChoices &choices;
};

/// The markup a run writes: its own, else its project's, else the classic one.
[[nodiscard]] Markup markupOf(const RenderInput &input);

/// The template that a run's whole pages are made from: the run's own file, else the project's template (a file
/// named from the project's folder, or the program's built-in page in the site's language and the run's code
/// page, which only the nav markup takes); none without either. Throws UsageError naming the file, or the
/// project's key, when it cannot be used.
[[nodiscard]] std::optional<std::string> pageTemplateOf(const RenderInput &input);

/// The menu with every width that a label gives measured, a relative font file lying in fontFolder; the menu as
/// it is where no width is "auto". Throws DrawingError naming each label that cannot be drawn.
[[nodiscard]] TMenuContent measuredMenu(TMenuContent content, const std::string &fontFolder);

/// The menu of a project as the sections of one markup take it, or the problem that keeps it from them.
struct MarkupMenu {
    std::optional<TMenuContent> content; // its "auto" widths measured
    std::optional<ProjectProblem> refusal;
};

/// The project's menu for the sections of markup, the same for the command line, the window and the editor. The
/// classic texts and pictures need keys that a file in the nav markup may leave out: the first that the project
/// leaves out is the refusal, at its place (classicGap), unless it is a width that a [style] measures as "auto";
/// and a branch's own page, which they never link, is dropped (classicContent). Every "auto" width is measured,
/// a relative font file lying in the project's font folder; throws DrawingError naming each label that cannot be
/// drawn.
[[nodiscard]] MarkupMenu markupMenu(TProject project, Markup markup);

/// A text section's text in the run's code page; EncodingError names the section and the character.
[[nodiscard]] std::string sectionText(const Section &section, const RenderInput &input);

/// What a folder section writes into folder, which its notes name.
[[nodiscard]] FolderPlan sectionFolder(const Section &section, const RenderInput &input, const std::string &folder);

/// Every file of a preview folder, its pictures drawn from the project's style or placeholders; throws
/// DrawingError naming every label that cannot be drawn, and UsageError for quirks with the nav markup.
[[nodiscard]] std::vector<OutputFile> previewOutput(const RenderInput &input);

/// A preview for a window, which always shows the menu; in the nav markup with a template (pageTemplateOf: the run's,
/// else the project's file or built-in page), the page of the active path as the site writes it (navTemplatePreview).
/// In the classic markup, where a label cannot be drawn, its pictures are its placeholders, where the font cannot be
/// used every picture is, and the problem says why.
struct WindowPreview {
    std::vector<OutputFile> files;
    std::optional<std::string> pictureProblem;
    std::string page = "index.html"; // the page to show, among the files
};
[[nodiscard]] WindowPreview windowPreview(const RenderInput &input);

} // namespace telvo
