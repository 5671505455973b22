// SPDX-License-Identifier: MIT
#include "app/ProjectSource.h"

#include "pictures/DrawingLoader.h"
#include "render/Render.h"

#include <chrono>
#include <system_error>
#include <utility>

namespace telvo {
namespace {

// A file's modification time moves in steps (a few milliseconds here, two seconds on some file systems), so a
// second change soon after the first may keep the time and the size: a file read within this long of its last
// change is read again at the next command.
constexpr std::chrono::seconds settling{2};

} // namespace

ProjectSource::ProjectSource(std::filesystem::path path, const TMenuContent &base)
    : path_(std::move(path)), base_(&base)
{
}

std::optional<ProjectSource::Stamp> ProjectSource::stamp() const
{
    std::error_code error;
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(path_, error);
    if (error)
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (error)
        return std::nullopt;
    return Stamp{modified, size};
}

std::vector<ProjectProblem> ProjectSource::refresh()
{
    // Taken before the reading, so that a change made while the file is read is seen by the next command.
    const std::optional<Stamp> before = stamp();
    if (project_ && readWell_ && before == readWell_)
        return {};
    ProjectReading reading = readProjectFile(path_, *base_);
    if (!reading.project) {
        readWell_.reset();
        return std::move(reading.problems);
    }
    // The window's texts are the classic ones, which a file in the nav markup may lack keys for; they need the
    // widths of the items that are as wide as their labels, and a label that cannot be drawn is a problem of the
    // file like any other.
    try {
        MarkupMenu menu = markupMenu(*reading.project, Markup::Classic);
        refusal_ = std::move(menu.refusal);
        if (menu.content)
            reading.project->content = std::move(*menu.content);
    } catch (const DrawingError &error) {
        readWell_.reset();
        std::vector<ProjectProblem> problems;
        const std::string_view lines = error.what();
        for (std::size_t at = 0; at < lines.size();) {
            const std::size_t end = std::min(lines.find('\n', at), lines.size());
            problems.push_back({path_.string(), 0, 0, std::string(lines.substr(at, end - at))});
            at = end + 1;
        }
        return problems;
    }
    project_ = std::move(reading.project);
    readWell_ = before;
    if (readWell_ && std::filesystem::file_time_type::clock::now() - readWell_->modified < settling)
        readWell_.reset();
    return {};
}

} // namespace telvo
