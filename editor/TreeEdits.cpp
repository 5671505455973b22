// SPDX-License-Identifier: MIT
#include "editor/TreeEdits.h"
#include "editor/TreeEditsDetail.h"

#include "model/MenuContent.h"
#include "model/NewProject.h"
#include "model/ProjectFile.h"
#include "model/ProjectValues.h"
#include "model/SettingFields.h"

#include <algorithm>
#include <utility>

namespace telvo::editor {

using detail::linesOf;
using detail::newTexts;
using detail::newWidth;

namespace {

// Edits the menu tree one step at a time and supplies the state a new project starts from. A place
// is a triple of positions counted from 1, and levelOf turns it into the level that the other
// functions branch on. refusalOf tests an edit against the menu without changing it; applyEdit
// then changes the menu in place without repeating those tests, so it must be called only after
// Refusal::Fine. Its result is the place to select next, already adjusted to the changed menu.
template <typename Entry>
std::int32_t widthBeside(const std::vector<Entry> &siblings, std::size_t at)
{
    return at < siblings.size() ? siblings[at].width : newWidth;
}

TSubItem newSubItemOf(const TMenuContent &content, std::int32_t width)
{
    TSubItem sub;
    sub.label = std::string(newTexts(content).subItem);
    sub.width = width;
    // The name is chosen against the menu as it stands, so the entry has to be built before it is
    // inserted.
    sub.url = pageNameFor(content, sub.label);
    return sub;
}

TMainItem newMainItemOf(const TMenuContent &content, std::int32_t width)
{
    TMainItem item;
    item.label = std::string(newTexts(content).mainItem);
    item.width = width;
    item.url = pageNameFor(content, item.label);
    return item;
}

TSub2Link newLinkOf(const TMenuContent &content)
{
    TSub2Link link;
    link.title = std::string(newTexts(content).link);
    link.url = pageNameFor(content, link.title);
    return link;
}

/// A link added to a sub item: the first one takes its page, and its block grows by one line.
void insertLink(const TMenuContent &content, TSubItem &sub, std::size_t at)
{
    // Built while the sub item still has its page, so that the page about to be given up still
    // counts as taken when the link's page is named.
    TSub2Link link = newLinkOf(content);
    if (sub.links.empty()) {
        sub.url.clear();
        // Starting from zero makes the first link's block exactly one line high.
        sub.blockHeight = 0;
    }
    // The height stops at 1000: a block already there stays at 1000 when another link is added. A
    // new link's placeholder title has no <br>, so one line is enough.
    sub.blockHeight = std::min(sub.blockHeight + Sub2LineHeight, 1000);
    sub.links.insert(sub.links.begin() + static_cast<std::ptrdiff_t>(at), std::move(link));
}

template <typename Entry>
void swapWithNext(std::vector<Entry> &siblings, std::size_t first)
{
    // The caller must pass an index that has a following entry; nothing is checked here.
    std::swap(siblings[first], siblings[first + 1]);
}

} // namespace

namespace detail {

/// The lines a sub2 link's title takes in its block: one, and one more for each <br>.
std::int32_t linesOf(std::string_view title)
{
    std::int32_t lines = 1;
    // Only the opening "<br" is matched, so "<br>" and "<br/>" both count: "a<br>b<br/>c" gives 3.
    // The search resumes one character on, so the same tag is not found twice.
    for (std::size_t at = title.find("<br"); at != std::string_view::npos; at = title.find("<br", at + 1))
        ++lines;
    return lines;
}

} // namespace detail

EditorState startingState()
{
    // The text that `telvo-menu project --new` prints, which always reads back.
    ProjectReading reading = readProject(newProjectText(), "new project", MenuContent);
    // If the text gives no project, the start settings and MenuContent are used, with markup and
    // page template left unset.
    if (!reading.project)
        return {startSettings(), MenuContent, std::nullopt, std::nullopt};
    // Braced initialisers run left to right, so applyLayout reads the project before its content
    // is moved out.
    return {applyLayout(startSettings(), *reading.project), std::move(reading.project->content),
            reading.project->markup, std::move(reading.project->pageTemplate)};
}

int levelOf(const MenuPlace &place)
{
    // The first position that is not positive ends the place: {2, 0, 0} is level 1, {2, 3, 0} is
    // level 2, and {0, 3, 1} is level 0 whatever follows.
    if (place.item <= 0)
        return 0;
    if (place.subItem <= 0)
        return 1;
    return place.sub2Item <= 0 ? 2 : 3;
}

bool holds(const TMenuContent &content, const MenuPlace &place)
{
    // Only the deepest position is compared, with the number of entries under its parent. Level 0
    // names no entry and gives false.
    switch (levelOf(place)) {
    case 1:
        return place.item <= content.MainItemCount();
    case 2:
        return place.subItem <= content.SubItemCount(place.item);
    case 3:
        return place.sub2Item <= content.Sub2ItemCount(place.item, place.subItem);
    default:
        return false;
    }
}

Refusal refusalOf(const TMenuContent &content, const MenuPlace &place, TreeEdit edit)
{
    if (!holds(content, place))
        return Refusal::NoPlace;
    // holds has already turned away level 0, so the level is 1 to 3 from here on.
    const int level = levelOf(place);
    const std::int32_t siblings = level == 1 ? content.MainItemCount()
        : level == 2                         ? content.SubItemCount(place.item)
                                             : content.Sub2ItemCount(place.item, place.subItem);
    const std::int32_t at = level == 1 ? place.item : level == 2 ? place.subItem : place.sub2Item;
    const auto fullAt = [](int of) {
        return of == 1 ? Refusal::TooManyMainItems : of == 2 ? Refusal::TooManySubItems : Refusal::TooManyLinks;
    };
    switch (edit) {
    case TreeEdit::AddAfter:
        // The limit is tested on the siblings, since the new entry joins them; AddChild below
        // tests the count one level down instead.
        return siblings >= (level == 1 ? MaxMainItems : MaxEntries) ? fullAt(level) : Refusal::Fine;
    case TreeEdit::AddChild:
        if (level == 3)
            return Refusal::LinkHasNoChildren;
        if (level == 1)
            return content.SubItemCount(place.item) >= MaxEntries ? fullAt(2) : Refusal::Fine;
        return content.Sub2ItemCount(place.item, place.subItem) >= MaxEntries ? fullAt(3) : Refusal::Fine;
    case TreeEdit::Delete:
        // The menu keeps at least one main item, while sub items and links may all be deleted.
        return level == 1 && siblings <= 1 ? Refusal::LastMainItem : Refusal::Fine;
    case TreeEdit::MoveUp:
        return at <= 1 ? Refusal::FirstAmongSiblings : Refusal::Fine;
    case TreeEdit::MoveDown:
        return at >= siblings ? Refusal::LastAmongSiblings : Refusal::Fine;
    }
    return Refusal::Fine;
}

MenuPlace applyEdit(TMenuContent &content, const MenuPlace &place, TreeEdit edit)
{
    // Positions become vector indexes. A position of 0 wraps to a huge index, so j and k may be
    // used only at the levels that have them.
    const auto i = static_cast<std::size_t>(place.item - 1);
    const auto j = static_cast<std::size_t>(place.subItem - 1);
    const auto k = static_cast<std::size_t>(place.sub2Item - 1);
    const int level = levelOf(place);
    switch (edit) {
    case TreeEdit::AddAfter:
        if (level == 1) {
            // For item 2, i is 1 and the new item goes in at index 2, which is place 3. The new
            // item is complete before the vector changes.
            content.items.insert(content.items.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                 newMainItemOf(content, widthBeside(content.items, i)));
            return {place.item + 1, 0, 0};
        }
        if (level == 2) {
            auto &subs = content.items[i].subItems;
            subs.insert(subs.begin() + static_cast<std::ptrdiff_t>(j + 1), newSubItemOf(content, widthBeside(subs, j)));
            return {place.item, place.subItem + 1, 0};
        }
        insertLink(content, content.items[i].subItems[j], k + 1);
        return {place.item, place.subItem, place.sub2Item + 1};
    case TreeEdit::AddChild:
        if (level == 1) {
            TMainItem &item = content.items[i];
            // Made before the parent's page is cleared, so the child's page is named while the
            // parent's is still in the menu.
            TSubItem sub = newSubItemOf(content, widthBeside(item.subItems, 0));
            if (item.subItems.empty())
                item.url.clear();
            item.subItems.push_back(std::move(sub));
            return {place.item, static_cast<std::int32_t>(item.subItems.size()), 0};
        } else {
            TSubItem &sub = content.items[i].subItems[j];
            insertLink(content, sub, sub.links.size());
            return {place.item, place.subItem, static_cast<std::int32_t>(sub.links.size())};
        }
    case TreeEdit::Delete:
        if (level == 1) {
            content.items.erase(content.items.begin() + static_cast<std::ptrdiff_t>(i));
            // The same position now holds the next entry, unless the last was deleted: deleting 3
            // of 3 selects 2, deleting 1 of 3 selects 1.
            return {std::min<std::int32_t>(place.item, content.MainItemCount()), 0, 0};
        }
        if (level == 2) {
            TMainItem &item = content.items[i];
            item.subItems.erase(item.subItems.begin() + static_cast<std::ptrdiff_t>(j));
            if (item.subItems.empty()) {
                // Without sub items the main item needs a page again, named after its own label
                // once the last child is gone.
                item.url = pageNameFor(content, item.label);
                return {place.item, 0, 0};
            }
            return {place.item, std::min<std::int32_t>(place.subItem, content.SubItemCount(place.item)), 0};
        } else {
            TSubItem &sub = content.items[i].subItems[j];
            // The title must be measured before the erase destroys it.
            const std::int32_t lines = linesOf(sub.links[k].title);
            sub.links.erase(sub.links.begin() + static_cast<std::ptrdiff_t>(k));
            if (sub.links.empty()) {
                // A sub item without links has height 0 and a page of its own; both are restored
                // together.
                sub.blockHeight = 0;
                sub.url = pageNameFor(content, sub.label);
                return {place.item, place.subItem, 0};
            }
            // While links remain the height stays at least 1, because 0 is the value for a block
            // without links.
            sub.blockHeight = std::max(sub.blockHeight - lines * Sub2LineHeight, 1);
            return {place.item, place.subItem,
                    std::min<std::int32_t>(place.sub2Item, content.Sub2ItemCount(place.item, place.subItem))};
        }
    case TreeEdit::MoveUp:
    case TreeEdit::MoveDown: {
        const int step = edit == TreeEdit::MoveUp ? -1 : 1;
        if (level == 1) {
            // Both directions are one swap with the following entry: moving item 3 up swaps
            // indexes 1 and 2, moving it down swaps 2 and 3.
            swapWithNext(content.items, step < 0 ? i - 1 : i);
            return {place.item + step, 0, 0};
        }
        if (level == 2) {
            swapWithNext(content.items[i].subItems, step < 0 ? j - 1 : j);
            return {place.item, place.subItem + step, 0};
        }
        swapWithNext(content.items[i].subItems[j].links, step < 0 ? k - 1 : k);
        return {place.item, place.subItem, place.sub2Item + step};
    }
    }
    return place;
}

} // namespace telvo::editor
