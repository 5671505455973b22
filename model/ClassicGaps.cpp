// SPDX-License-Identifier: MIT
#include "model/ProjectFile.h"

#include "model/MenuPlace.h"
#include "model/ProjectSchema.h"
#include "model/ValueCodecs.h"

#include <variant>

// The keys that only the classic texts and pictures need, which a file in the nav markup may leave out: found in
// a menu, refused or measured, and the menu as those texts take it.
namespace telvo {

using namespace projectfile;

namespace {

/// The classic-only keys of schema that record leaves out (NotGiven), each as the problem it would be in a
/// classic file; hasChildren says whether the record opens children, which some keys hang on.
template <typename Record>
void addGaps(const Record &record, const TableSchema<Record> &schema, const std::string &place, bool hasChildren,
             std::string_view file, std::vector<ClassicGap> &gaps)
{
    for (const Key<Record> &key : schema.keys) {
        if (!key.classicOnly || (key.when == When::WithChildren && !hasChildren))
            continue;
        const auto *member = std::get_if<std::int32_t Record::*>(&key.member);
        if (member == nullptr || record.**member != NotGiven)
            continue;
        const std::string accepted = withCodec(key, [&key](auto codec, auto) {
            using Codec = decltype(codec);
            if constexpr (isTableCodec<Codec>)
                return std::string();
            else
                return Codec::accepted(shapeOf(key));
        });
        gaps.push_back({{std::string(file), 0, 0, problemText(place, key.key, " is missing", accepted)}, key.orAuto});
    }
}

} // namespace

std::vector<ClassicGap> classicGapsOf(const TMenuContent &content, std::string_view file)
{
    std::vector<ClassicGap> gaps;
    for (std::size_t i = 0; i < content.items.size(); ++i) {
        const TMainItem &item = content.items[i];
        const auto n = static_cast<std::int32_t>(i + 1);
        addGaps(item, mainItemTable, describePlace({n, 0, 0}), !item.subItems.empty(), file, gaps);
        for (std::size_t j = 0; j < item.subItems.size(); ++j) {
            const TSubItem &sub = item.subItems[j];
            addGaps(sub, subItemTable, describePlace({n, static_cast<std::int32_t>(j + 1), 0}), !sub.links.empty(),
                    file, gaps);
        }
    }
    return gaps;
}

std::optional<ProjectProblem> classicGap(const TProject &project)
{
    for (const ClassicGap &gap : project.classicGaps) {
        if (gap.measurable && project.content.style)
            continue;
        ProjectProblem problem = gap.problem;
        problem.message += gap.measurable
            ? "; the classic texts and pictures need it, which a file in the nav markup may leave out (with a "
              "[style], a width left out is measured as \"auto\")"
            : "; the classic texts and pictures need it, which a file in the nav markup may leave out";
        return problem;
    }
    return std::nullopt;
}

TMenuContent classicContent(TMenuContent content)
{
    for (TMainItem &item : content.items) {
        if (item.width == NotGiven)
            item.width = AutoWidth;
        if (!item.subItems.empty())
            item.url.clear();
        for (TSubItem &sub : item.subItems) {
            if (sub.width == NotGiven)
                sub.width = AutoWidth;
            if (!sub.links.empty())
                sub.url.clear();
        }
    }
    return content;
}

} // namespace telvo
