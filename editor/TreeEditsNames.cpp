// SPDX-License-Identifier: MIT
#include "editor/TreeEdits.h"
#include "editor/TreeEditsDetail.h"

#include "model/MenuContent.h"
#include "model/ProjectValues.h"
#include "model/Utf8.h"
#include "site/SitePlan.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace telvo::editor {

using detail::englishTexts;
using detail::newTexts;
using detail::ukrainianTexts;
using detail::urlOf;

namespace {

// The Cyrillic letters from а (U+0430) to я (U+044F) in Latin ones, lower case, as Ukrainian names are spelt.
constexpr std::array<std::string_view, 32> latinLetters{
    "a", "b", "v", "h", "d", "e", "zh", "z", "y", "i", "k", "l", "m", "n", "o", "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "", "y", "", "e", "iu", "ia",
};

// Gives the Latin spelling of one Cyrillic letter, "" for a sign that is dropped and "_" for what
// stemOf takes as a break between words. Ж (U+0416) becomes ж (U+0436), whose place in the table
// is 6, "zh". The views point at string literals, so they stay valid after the call.
std::string_view latinOf(char32_t c)
{
    // Capitals А to Я stand 32 places before their small letters in Unicode, so one addition lets
    // both cases share the table.
    if (c >= U'А' && c <= U'Я')
        c += U'а' - U'А';
    // The range check keeps the index between 0 and 31, the bounds of the table.
    if (c >= U'а' && c <= U'я')
        return latinLetters[static_cast<std::size_t>(c - U'а')];
    // These letters lie outside the run from а to я, so the table cannot hold them.
    switch (c) {
    case U'є':
    case U'Є':
        return "ie";
    case U'і':
    case U'І':
    case U'ї':
    case U'Ї':
        return "i";
    case U'ґ':
    case U'Ґ':
        return "g";
    // An apostrophe stands inside a word and must not part it: "п'ять" gives "piat", not "p_iat".
    case U'\'':
    case U'’':
    case U'ʼ':
        return "";
    default:
        return "_";
    }
}

// Gathers the link targets of the three menu levels, so that pageNameFor can tell which names are
// taken. Empty targets go in too; they do no harm, as a page name has at least its stem.
void collectTargets(const TMenuContent &content, std::set<std::string, std::less<>> &targets)
{
    for (const TMainItem &item : content.items) {
        targets.insert(item.url);
        for (const TSubItem &sub : item.subItems) {
            targets.insert(sub.url);
            for (const TSub2Link &link : sub.links)
                targets.insert(link.url);
        }
    }
}

/// The page name's stem made from a label: its Ukrainian letters spelt in Latin ones, other signs and markup as
/// one "_".
std::string stemOf(std::string_view label)
{
    std::string stem;
    for (std::size_t at = 0; at < label.size();) {
        // A title's markup (<br>, &nbsp;) parts its words.
        const char first = label[at];
        // A tag runs to the next ">" and an entity to the next ";". Without that closing sign find
        // gives npos, and the "<" or "&" is read below as an ordinary character, which latinOf
        // turns into "_".
        const std::size_t end = first == '<' ? label.find('>', at) : first == '&' ? label.find(';', at) : label.npos;
        if (end != label.npos) {
            stem += '_';
            at = end + 1;
            continue;
        }
        const Utf8Char c = decodeUtf8(label, at);
        // The step is at least one byte, so that the loop also gets past a place where decodeUtf8
        // reports length 0; that byte then counts as "_".
        at += std::max<std::size_t>(c.length, 1);
        const char32_t value = c.length > 0 ? c.value : U'_';
        if ((value >= U'a' && value <= U'z') || (value >= U'0' && value <= U'9'))
            stem += static_cast<char>(value);
        else if (value >= U'A' && value <= U'Z')
            stem += static_cast<char>(value - U'A' + U'a');
        else
            stem += latinOf(value);
    }
    // One "_" between words, none at either end.
    std::string tidy;
    // "Про <br>нас" has come to "pro__nas" by now, one "_" for the space and one for the tag, and
    // leaves here as "pro_nas".
    for (const char c : stem) {
        if (c == '_' && (tidy.empty() || tidy.back() == '_'))
            continue;
        tidy += c;
    }
    while (!tidy.empty() && tidy.back() == '_')
        tidy.pop_back();
    // A label of signs alone, or an empty one, leaves nothing, and a page still needs a name.
    return tidy.empty() ? std::string("page") : tidy;
}

} // namespace

// Reads the text that setEntryText writes: the label on levels 1 and 2, the title on level 3. A
// place on none of these levels gives an empty text.
std::string entryText(const TMenuContent &content, const MenuPlace &place)
{
    switch (levelOf(place)) {
    case 1:
        return std::string(content.ItemLabel(place.item));
    case 2:
        return std::string(content.SubItemLabel(place.item, place.subItem));
    case 3:
        return std::string(content.Sub2ItemTitle(place.item, place.subItem, place.sub2Item));
    default:
        return {};
    }
}

void setEntryText(TMenuContent &content, const MenuPlace &place, std::string text)
{
    // The indexes below are not checked again, so a place that the content does not hold must stop
    // here.
    if (!holds(content, place))
        return;
    // Places count from 1 and the vectors from 0, hence the "- 1" on each level.
    TMainItem &item = content.items[static_cast<std::size_t>(place.item - 1)];
    if (levelOf(place) == 1) {
        item.label = std::move(text);
        return;
    }
    TSubItem &sub = item.subItems[static_cast<std::size_t>(place.subItem - 1)];
    if (levelOf(place) == 2)
        sub.label = std::move(text);
    else
        sub.links[static_cast<std::size_t>(place.sub2Item - 1)].title = std::move(text);
}

// Takes the first free name among stem, stem_2, stem_3 and so on, with the ending that newTexts
// gives for this content. With "pro_nas" and "pro_nas_2" taken under that ending, "Про нас" gets
// "pro_nas_3". The loop ends because the menu has a finite number of targets.
std::string pageNameFor(const TMenuContent &content, std::string_view label)
{
    const std::string stem = stemOf(label);
    std::set<std::string, std::less<>> targets;
    collectTargets(content, targets);
    const std::string_view ending = newTexts(content).pageEnding;
    std::string name = stem + std::string(ending);
    for (int n = 2; targets.contains(name); ++n)
        name = stem + "_" + std::to_string(n) + std::string(ending);
    return name;
}

namespace {

// Recognises the names pageNameFor can make from a label: the bare stem, or the stem with "_" and
// a number, followed by the ending. The two functions must keep to the same pattern, or
// renameEntry stops seeing which pages follow their labels.
bool isPageNameOf(std::string_view page, std::string_view label, std::string_view ending)
{
    const std::string stem = stemOf(label);
    // The size check keeps the stem and the ending from sharing characters; without it the length
    // subtracted in the next step could wrap round.
    if (!page.starts_with(stem) || !page.ends_with(ending) || page.size() < stem.size() + ending.size())
        return false;
    std::string_view number = page.substr(stem.size(), page.size() - stem.size() - ending.size());
    if (number.empty())
        return true;
    if (!number.starts_with('_'))
        return false;
    number.remove_prefix(1);
    // "_2" and "_10" pass, while "_", "_02" and "_2a" do not.
    return !number.empty() && number.front() != '0' &&
        std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// Tries the endings of both languages, so a page is recognised whichever of the two it carries.
bool isPageNameOf(std::string_view page, std::string_view label)
{
    return isPageNameOf(page, label, ukrainianTexts.pageEnding) || isPageNameOf(page, label, englishTexts.pageEnding);
}

// Checks a new text without changing the entry. renameEntry makes no such check, so a caller that
// wants one asks here first.
std::optional<std::string> renameProblem(const MenuPlace &place, std::string_view text)
{
    const bool link = levelOf(place) == 3;
    return projectfile::textProblem(describePlace(place), link ? "title" : "label",
                                    link ? projectfile::TextKind::Title : projectfile::TextKind::Label, text);
}

// Renames an entry and, if its page was named after the old text, renames the link along with it.
// A link that was empty or that does not match the old text stays as it is.
void renameEntry(TMenuContent &content, const MenuPlace &place, std::string text)
{
    if (!holds(content, place))
        return;
    std::string *url = urlOf(content, place);
    // This has to be settled before setEntryText runs, since the page is compared with the old
    // text.
    const bool follows = !url->empty() && isPageNameOf(*url, entryText(content, place));
    setEntryText(content, place, std::move(text));
    if (follows) {
        // Renaming "News" to "News!" keeps the stem "news"; were the old link still in place,
        // pageNameFor would find it taken and give "news_2". If another entry links to the same
        // page, the name still counts as taken.
        url->clear(); // its own page is free for the new name
        *url = pageNameFor(content, entryText(content, place));
    }
}

// Plans the pages of the whole menu and returns the note for the first repeat that involves this
// entry, whether as the earlier link or as the later one. Nothing comes back when the entry shares
// no page.
std::optional<std::string> repeatedPageNote(const EditorState &state, const MenuPlace &place)
{
    const SitePlan plan = planSitePages(menuLinks(state.content));
    const std::string_view what = state.markup == Markup::Nav ? "menu" : "BODY text";
    for (const RepeatedLink &repeat : plan.repeats) {
        if (repeat.first == place || repeat.again == place)
            return repeatedLinkNote(repeat, what);
    }
    return std::nullopt;
}

} // namespace telvo::editor
