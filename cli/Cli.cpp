// SPDX-License-Identifier: MIT
#include "cli/Cli.h"

#include "cli/ProjectScan.h"
#include "files/FileOutput.h"
#include "model/MenuContent.h"
#include "model/MenuTexts.h"
#include "model/MenuPlace.h"
#include "model/NewProject.h"
#include "model/ProjectFile.h"
#include "pictures/DrawingLoader.h"
#include "render/Render.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <ostream>
#include <string_view>

namespace telvo {
namespace {

// Text for standard output; a stream that fails is reported like a file that cannot be written.
int print(std::ostream &out, const std::string &text)
{
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out)
        throw OutputError("cannot write standard output: the stream refused the text");
    return 0;
}

int writeText(const Section &section, const RenderInput &input, const Request &request, std::ostream &out)
{
    const std::string text = sectionText(section, input);
    if (!request.outputFile)
        return print(out, text);
    writeFileCarefully(*request.outputFile, text, OnceWritten::HoldStopSignals);
    return 0;
}

int writeFolder(const Section &section, const RenderInput &input, const std::string &folder, std::ostream &err)
{
    const FolderPlan plan = sectionFolder(section, input, folder);
    const std::vector<FileOutcome> outcomes = writeFolderWhole(folder, plan.files, err, OnceWritten::HoldStopSignals);
    for (const std::string &note : plan.notes)
        err << "telvo-menu: " << note << '\n';
    if (plan.pages.empty())
        return 0;
    std::size_t counts[3] = {};
    for (std::size_t n = 0; n < plan.files.size() && n < outcomes.size(); ++n) {
        if (std::ranges::find(plan.pages, plan.files[n].path) != plan.pages.end())
            ++counts[static_cast<std::size_t>(outcomes[n])];
    }
    const auto pages = [](std::size_t count) { return std::to_string(count) + (count == 1 ? " page" : " pages"); };
    err << "telvo-menu: " << pages(counts[static_cast<std::size_t>(FileOutcome::Changed)]) << " changed, "
        << pages(counts[static_cast<std::size_t>(FileOutcome::Made)]) << " made, "
        << pages(counts[static_cast<std::size_t>(FileOutcome::Left)]) << " left as they were\n";
    return 0;
}

// The settings of a request with a project: the line's own where it gives them, the file's layout for the rest.
TMenuSettings settingsWith(const Request &request, const TProject &project)
{
    return mergeSettings(request.settings, project.layout, project.layoutGiven & ~request.givenSettings);
}

// "accepted: 0 to N", or "accepted: 0" where there is nothing to name.
std::string acceptedUpTo(std::int32_t count)
{
    return count == 0 ? "accepted: 0" : "accepted: 0 to " + std::to_string(count);
}

// With a project, each number of the active path names a place of its menu; the numbers beyond the menu are
// refused with its size, where the compiled-in site has always taken them as they come.
void checkActivePath(const TMenuSettings &settings, const TMenuContent &content, const std::string &file)
{
    const std::int32_t item = settings.ActiveItem;
    const std::int32_t subItem = settings.ActiveSubItem;
    const std::int32_t sub2Item = settings.ActiveSub2Item;
    const std::int32_t items = content.MainItemCount();
    if (item > items) {
        throw UsageError("--active-item " + std::to_string(item) + " names no main item: the menu of " + file +
                         " has " + std::to_string(items) + (items == 1 ? " main item; " : " main items; ") +
                         acceptedUpTo(items));
    }
    if (subItem > 0 && item == 0)
        throw UsageError("--active-sub-item " + std::to_string(subItem) +
                         " names a sub item of no main item; accepted: --active-sub-item with --active-item");
    const std::int32_t subItems = item > 0 ? content.SubItemCount(item) : 0;
    if (subItem > subItems) {
        throw UsageError("--active-sub-item " + std::to_string(subItem) + " names no sub item: " +
                         describePlace({item, 0, 0}) + " of " + file + " has " + std::to_string(subItems) +
                         (subItems == 1 ? " sub item; " : " sub items; ") + acceptedUpTo(subItems));
    }
    if (sub2Item > 0 && subItem == 0)
        throw UsageError("--active-sub2-item " + std::to_string(sub2Item) +
                         " names a sub2 link of no sub item; accepted: --active-sub2-item with --active-sub-item");
    const std::int32_t links = subItem > 0 ? content.Sub2ItemCount(item, subItem) : 0;
    if (sub2Item > links) {
        throw UsageError("--active-sub2-item " + std::to_string(sub2Item) + " names no sub2 link: " +
                         describePlace({item, subItem, 0}) + " of " + file + " has " + std::to_string(links) +
                         (links == 1 ? " sub2 link; " : " sub2 links; ") + acceptedUpTo(links));
    }
}

// The line of an error on err (one for each line of its message: every label that cannot be drawn), and the exit
// status it means: its own for ours, a failed run for any other.
// Each line of the error on a line of its own, after the file it belongs to when there is one.
int reportError(const std::exception &e, std::ostream &err, std::string_view file = {})
{
    const std::string_view lines = e.what();
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = std::min(lines.find('\n', at), lines.size());
        err << "telvo-menu: ";
        if (!file.empty())
            err << file << ": ";
        err << lines.substr(at, end - at) << '\n';
        at = end + 1;
    }
    const auto *ours = dynamic_cast<const Error *>(&e);
    return ours != nullptr ? ours->exitStatus() : static_cast<int>(ExitStatus::Failed);
}

} // namespace

int runRequest(const Request &request, std::ostream &out, std::ostream &err)
{
    try {
        switch (request.action) {
        case Request::Action::Help:
            return print(out, helpText(request.section));
        case Request::Action::Version:
            return print(out, versionText());
        case Request::Action::Run:
            break;
        }
        if (request.newProject) {
            if (!request.outputFile)
                return print(out, std::string(newProjectText()));
            writeFileCarefully(*request.outputFile, std::string(newProjectText()), OnceWritten::HoldStopSignals);
            return 0;
        }
        // With a project, its menu and its layout stand in for the compiled-in ones; the sections see only those.
        RunChoices choices{request.settings, request.encoding, request.markup, request.quirks, request.templateFile};
        ProjectOrigin origin;
        std::optional<TProject> project;
        if (request.projectFile) {
            ProjectReading reading = readProjectFile(*request.projectFile, MenuContent);
            if (!reading.project) {
                // Each line starts with the file's place, as a compiler's do, so that editors can jump to it.
                for (const ProjectProblem &problem : reading.problems)
                    err << problem.text() << '\n';
                return static_cast<int>(ExitStatus::Usage);
            }
            project = std::move(reading.project);
            origin = originOf(*project, *request.projectFile, std::move(reading.targets));
            choices.settings = settingsWith(request, *project);
            // Every text uses the widths that the labels need (the project file itself keeps "auto"), and the
            // classic texts and pictures need what a file in the nav markup may leave out.
            const Section &section = *request.section;
            if (!section.layoutOnly) {
                const Markup markup = choices.markup.value_or(project->markup.value_or(Markup::Classic));
                const bool nav = section.navMarkup || (section.takesMarkup && markup == Markup::Nav);
                MarkupMenu menu = markupMenu(std::move(*project), nav ? Markup::Nav : Markup::Classic);
                if (menu.refusal) {
                    err << menu.refusal->text() << '\n';
                    return static_cast<int>(ExitStatus::Usage);
                }
                project->content = std::move(*menu.content);
            }
            checkActivePath(choices.settings, project->content, *request.projectFile);
        }
        // The menu does not change for the rest of the run: its forms are checked once, not at every use.
        const CheckedMenu checked(project ? project->content : MenuContent);
        const TMenuContent &content = checked.content();
        if (request.scanFolder) {
            const std::string text =
                project ? scannedProjectText(*request.scanFolder, choices.settings, content, origin.markup)
                        : scannedProjectText(*request.scanFolder, choices.settings, scanBase(content), ScanMarkup);
            if (!request.outputFile)
                return print(out, text);
            writeFileCarefully(*request.outputFile, text, OnceWritten::HoldStopSignals);
            return 0;
        }
        if (request.section->text != nullptr && !request.folder)
            return writeText(*request.section, {content, origin, choices}, request, out);
        return writeFolder(*request.section, {content, origin, choices}, *request.folder, err);
    } catch (const LabelProblems &e) {
        // A label that cannot be drawn or measured, or a font that cannot be read, is one the project names.
        return reportError(e, err, request.projectFile.value_or(""));
    } catch (const std::exception &e) {
        return reportError(e, err);
    }
}

int run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Request request;
    try {
        request = parseRequest(args);
    } catch (const std::exception &e) {
        return reportError(e, err);
    }
    return runRequest(request, out, err);
}

} // namespace telvo
