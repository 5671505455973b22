// SPDX-License-Identifier: MIT
#include "model/MenuTexts.h"

#include "model/LinkTarget.h"

namespace telvo {
namespace {

// Keeps the unescaped source beside its escaped form, because mark() later compares that source
// with a menu's text to tell whether the form still belongs to it.
FormedText formed(std::string_view text, const EscapeTable &table)
{
    FormedText result{std::string(text), {}};
    // Room for a text with nothing to escape; escapes that lengthen it make the string grow.
    result.form.reserve(text.size());
    table.append(result.form, text);
    return result;
}

FormedText scriptString(std::string_view text)
{
    FormedText result{std::string(text), {}};
    appendScriptString(result.form, text);
    return result;
}

FormedText navTitle(std::string_view text)
{
    FormedText result{std::string(text), {}};
    appendNavTitle(result.form, text);
    return result;
}

// The URL is escaped twice, once by the attribute table and once by the markup table, while the
// folder-relative flag is read from the raw URL, before any escaping.
EntryTexts entryOf(std::string_view url, std::string_view label)
{
    return {formed(url, attributeEscapes), formed(url, markupEscapes), formed(label, markupEscapes),
            isFolderRelative(url), scriptString(label)};
}

// The nav forms of content's texts, each taken from texts where they hold it.
NavForms makeNavForms(const TMenuContent &content, const MenuTexts *texts)
{
    NavForms made;
    // Appends one entry, its URL form and then its label form, to the shared text. A form that
    // formOf does not return for this URL is escaped anew, so the result does not depend on ready
    // forms being there.
    const auto add = [&made](const EntryTexts *forms, std::string_view url, std::string_view label, bool link) {
        const std::size_t start = made.text.size();
        const std::string *urlForm = forms != nullptr ? formOf(&forms->urlMarkup, url) : nullptr;
        if (urlForm != nullptr)
            made.text += *urlForm;
        else
            markupEscapes.append(made.text, url);
        const std::size_t labelStart = made.text.size();
        const FormedText *labelForm = forms != nullptr ? &forms->labelMarkup : nullptr;
        if (link)
            appendFormed(made.text, labelForm, label, appendNavTitle<std::string>);
        else
            appendFormed(made.text, labelForm, label, [](std::string &out, std::string_view text) {
                markupEscapes.append(out, text);
            });
        // Only sizes are stored, no offsets: a URL form of 8 bytes followed by a label form of 4
        // gives 8 and 4. An entry's start is therefore the sum of the sizes before it, which ties
        // the entries to the order they were added in.
        made.entries.push_back({static_cast<std::uint32_t>(labelStart - start),
                                static_cast<std::uint32_t>(made.text.size() - labelStart),
                                urlForm != nullptr ? forms->urlFolderRelative : isFolderRelative(url)});
    };
    // The entry added last has entries below it.
    const auto branch = [&made] {
        // Reads entries.back(), so it must run after the parent's add() and before the first
        // child's.
        ++made.branches;
        made.branchLabelBytes += made.entries.back().labelSize;
    };
    const auto formsOf = [texts](std::int32_t i, std::int32_t j, std::int32_t k) {
        return texts != nullptr ? texts->entry(i, j, k) : nullptr;
    };
    // Positions are 1-based and 0 marks an unused level, hence the increments before use: the
    // first link under the third sub item of the second main item is looked up as (2, 3, 1).
    // Parents come before their children.
    std::int32_t i = 0;
    for (const TMainItem &item : content.items) {
        add(formsOf(++i, 0, 0), item.url, item.label, false);
        if (!item.subItems.empty())
            branch();
        std::int32_t j = 0;
        for (const TSubItem &sub : item.subItems) {
            add(formsOf(i, ++j, 0), sub.url, sub.label, false);
            if (!sub.links.empty())
                branch();
            std::int32_t k = 0;
            for (const TSub2Link &link : sub.links)
                add(formsOf(i, j, ++k), link.url, link.title, true);
        }
    }
    return made;
}

} // namespace

MenuTexts::MenuTexts(const TMenuContent &content) : imagePath_(formed(content.ImagePath, attributeEscapes))
{
    items_.reserve(content.items.size());
    for (const TMainItem &item : content.items) {
        MainItemTexts &itemTexts = items_.emplace_back(MainItemTexts{entryOf(item.url, item.label), {}});
        itemTexts.subItems.reserve(item.subItems.size());
        for (const TSubItem &sub : item.subItems) {
            SubItemTexts &subTexts = itemTexts.subItems.emplace_back(SubItemTexts{entryOf(sub.url, sub.label), {}});
            subTexts.links.reserve(sub.links.size());
            // The last form, the script string of the label, stays empty for a link; markEntry
            // skips it for links for that reason.
            for (const TSub2Link &link : sub.links)
                subTexts.links.push_back({formed(link.url, attributeEscapes), formed(link.url, markupEscapes),
                                          navTitle(link.title), isFolderRelative(link.url), {}});
        }
    }
    const TNavigation &navigation = content.navigation;
    navigation_.separator = formed(navigation.separator, attributeEscapes);
    navigation_.searchTextScript = formed(navigation.searchText, quotedScriptEscapes);
    for (const TQuickJump &jump : navigation.quickJumps)
        navigation_.quickJumpPages.push_back(formed(jump.page, attributeEscapes));
    // The three banner lists grow together, so one index means the same banner in each.
    for (const TBanner &banner : navigation.banners) {
        navigation_.bannerAddresses.push_back(formed(banner.address, attributeEscapes));
        navigation_.bannerImages.push_back(formed(banner.image, attributeEscapes));
        navigation_.bannerAlts.push_back(formed(banner.alt, attributeEscapes));
    }
    // Must come last: it looks up the entries filled above through this object.
    navForms_ = makeNavForms(content, this);
}

namespace {

// Ties a form to one particular string by its data address, or clears the tie when the text
// differs. An equal copy elsewhere has another address, so the mark holds only while that very
// string stays unmoved and unchanged.
void mark(FormedText &formed, const std::string &text)
{
    formed.checkedAt = formed.source == text ? text.data() : nullptr;
}

// Says whether both nav forms of the entry were made from its texts.
bool markEntry(EntryTexts &forms, const std::string &url, const std::string &label, bool link)
{
    mark(forms.urlAttribute, url);
    mark(forms.urlMarkup, url);
    mark(forms.labelMarkup, label);
    if (!link)
        mark(forms.labelScript, label);
    return forms.urlMarkup.checkedAt != nullptr && forms.labelMarkup.checkedAt != nullptr;
}

// Stops at the shorter of the two lists, since the content may have gained or lost entries after
// the forms were made.
void markAll(std::vector<FormedText> &forms, std::size_t count, const auto &textAt)
{
    for (std::size_t n = 0; n < forms.size() && n < count; ++n)
        mark(forms[n], textAt(n));
}

} // namespace

// Works on a copy, so this object's own marks stay as they are. A changed text loses only its own
// form, but it also costs the joined nav forms of the whole tree.
MenuTexts MenuTexts::checkedAgainst(const TMenuContent &content) const
{
    MenuTexts checked = *this;
    mark(checked.imagePath_, content.ImagePath);
    // The nav forms stand for the whole tree when it has the shape they were made of and every text is the same.
    bool wholeTree = checked.items_.size() == content.items.size();
    for (std::size_t i = 0; i < checked.items_.size() && i < content.items.size(); ++i) {
        MainItemTexts &itemTexts = checked.items_[i];
        const TMainItem &item = content.items[i];
        // markEntry stands left of && on purpose: with wholeTree first, one mismatch would
        // short-circuit the later calls and leave their marks unset for this content.
        wholeTree = markEntry(itemTexts.own, item.url, item.label, false) && wholeTree &&
            itemTexts.subItems.size() == item.subItems.size();
        for (std::size_t j = 0; j < itemTexts.subItems.size() && j < item.subItems.size(); ++j) {
            SubItemTexts &subTexts = itemTexts.subItems[j];
            const TSubItem &sub = item.subItems[j];
            wholeTree = markEntry(subTexts.own, sub.url, sub.label, false) && wholeTree &&
                subTexts.links.size() == sub.links.size();
            for (std::size_t k = 0; k < subTexts.links.size() && k < sub.links.size(); ++k)
                wholeTree = markEntry(subTexts.links[k], sub.links[k].url, sub.links[k].title, true) && wholeTree;
        }
    }
    checked.navForms_.checkedAt = wholeTree ? content.items.data() : nullptr;
    const TNavigation &navigation = content.navigation;
    NavigationTexts &forms = checked.navigation_;
    mark(forms.separator, navigation.separator);
    mark(forms.searchTextScript, navigation.searchText);
    // The lambdas spell out a reference return type; a deduced one would return a copy, and mark()
    // would keep the address of a temporary.
    markAll(forms.quickJumpPages, navigation.quickJumps.size(),
            [&](std::size_t n) -> const std::string & { return navigation.quickJumps[n].page; });
    markAll(forms.bannerAddresses, navigation.banners.size(),
            [&](std::size_t n) -> const std::string & { return navigation.banners[n].address; });
    markAll(forms.bannerImages, navigation.banners.size(),
            [&](std::size_t n) -> const std::string & { return navigation.banners[n].image; });
    markAll(forms.bannerAlts, navigation.banners.size(),
            [&](std::size_t n) -> const std::string & { return navigation.banners[n].alt; });
    return checked;
}

// The check runs on the member after the move, not on the parameter: moving a short string can
// change its data address, which would spoil marks made earlier.
CheckedMenu::CheckedMenu(TMenuContent content) : content_(std::move(content))
{
    if (const MenuTexts *texts = content_.textForms.get())
        content_.textForms.checked_ = std::make_shared<const MenuTexts>(texts->checkedAgainst(content_));
}

NavForms navFormsOf(const TMenuContent &content)
{
    return makeNavForms(content, content.textForms.get());
}

// Builds the forms from the content's present texts without marking them; the marks are set when a
// CheckedMenu takes the content over.
TMenuContent withTextForms(TMenuContent content)
{
    content.textForms = TextForms(std::make_shared<const MenuTexts>(content));
    return content;
}

} // namespace telvo
