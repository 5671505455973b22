// SPDX-License-Identifier: MIT
#pragma once

#include "model/ProjectFile.h"
#include "model/ProjectSchema.h"
#include "model/Utf8.h"
#include "model/ValueCodecs.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <span>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The pieces that read checked values out of a project file's TOML tables,
// each problem reported at its place. Only the project library includes this
// header.
namespace telvo::projectfile {

/// Collects the problems of one file, each at its place.
class Reader {
public:
    explicit Reader(std::string_view file) : file_(file) {}

    void add(const toml::source_position &at, std::string message)
    {
        // The document itself reports no place; its problems stand at its start.
        const bool placed = at.line > 0 && at.column > 0;
        // Each problem is one line, whatever the file's keys or the parser's words hold.
        problems_.push_back({file_, placed ? at.line : 1, placed ? at.column : 1, oneLineText(message)});
    }

    void add(const toml::node &node, std::string message) { add(node.source().begin, std::move(message)); }

    /// Every problem in file order, at most MaxProblems and one line saying how many more there were.
    [[nodiscard]] std::vector<ProjectProblem> problems() &&
    {
        std::ranges::stable_sort(problems_, [](const ProjectProblem &a, const ProjectProblem &b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
        if (problems_.size() > MaxProblems) {
            const std::size_t more = problems_.size() - MaxProblems;
            ProjectProblem last = problems_[MaxProblems];
            last.message = std::to_string(more) + (more == 1 ? " more problem" : " more problems") +
                " from here on, not listed; mend the ones above and read the file again";
            problems_.resize(MaxProblems);
            problems_.push_back(std::move(last));
        }
        return std::move(problems_);
    }

    [[nodiscard]] bool clean() const { return problems_.empty(); }

    /// Whether the file's pages get the nav markup, so that the keys only the classic texts need may be left out.
    [[nodiscard]] bool leavesClassicOut() const { return leavesClassicOut_; }
    void setLeavesClassicOut(bool leaves) { leavesClassicOut_ = leaves; }

    /// Notes a classic-only key that the file leaves out, as the problem it would be in a classic file.
    void addClassicGap(Reader &&gap, bool measurable)
    {
        for (ProjectProblem &problem : gap.problems_)
            classicGaps_.push_back({std::move(problem), measurable});
    }

    /// The classic-only keys that the file leaves out, in file order.
    [[nodiscard]] std::vector<ClassicGap> classicGaps() &&
    {
        std::ranges::stable_sort(classicGaps_, [](const ClassicGap &a, const ClassicGap &b) {
            return std::pair(a.problem.line, a.problem.column) < std::pair(b.problem.line, b.problem.column);
        });
        return std::move(classicGaps_);
    }

    [[nodiscard]] const std::string &file() const { return file_; }

private:
    std::string file_;
    std::vector<ProjectProblem> problems_;
    std::vector<ClassicGap> classicGaps_;
    bool leavesClassicOut_ = false;
};

/// Reports every key of table that is not one of allowed; in [layout], the active path's keys say where they belong.
void checkKeys(Reader &reader, const toml::table &table, std::span<const std::string_view> allowed,
               std::string_view place, bool layout = false);

/// The value that node holds, as a codec decodes it.
[[nodiscard]] GivenValue givenOf(const toml::node &node);

/// The value under key, decoded by Codec with the limits of shape; nothing when it is absent (a problem when
/// required) or refused (a problem at the value).
template <typename Codec>
[[nodiscard]] std::optional<typename Codec::Value> readValue(Reader &reader, const toml::table &table,
                                                             std::string_view key, const ValueShape &shape,
                                                             std::string_view place, bool required)
{
    const toml::node *node = table.get(key);
    if (node == nullptr) {
        if (required)
            reader.add(table, problemText(place, key, " is missing", Codec::accepted(shape)));
        return std::nullopt;
    }
    Decoded<typename Codec::Value> decoded = Codec::decode(givenOf(*node), shape);
    if (!decoded.value)
        reader.add(*node, problemText(place, key, decoded.wrong, Codec::accepted(shape)));
    return std::move(decoded.value);
}

/// The table under key, or nothing when it is absent or not a table.
[[nodiscard]] const toml::table *readTable(Reader &reader, const toml::table &parent, std::string_view key);

/// The tables listed under key (written [[header]]), at most maximum of them. An entry that is not a table, and
/// the first entry past maximum, is a problem; limit words what is accepted ("at most 16").
[[nodiscard]] std::vector<const toml::table *> readTables(Reader &reader, const toml::table &parent,
                                                          std::string_view key, std::string_view header,
                                                          std::size_t maximum, std::string_view what,
                                                          std::string_view limit);

} // namespace telvo::projectfile
