#include "app/ProjectSource.h"

#include <system_error>
#include <utility>

namespace telvo {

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
    project_ = std::move(reading.project);
    readWell_ = before;
    return {};
}

} // namespace telvo
