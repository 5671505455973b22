// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuTree.h"
#include "model/TextEscapes.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The texts of a menu in the forms its pages write them in, escaped once when the
// project is read or the compiled-in menu is built, so that the pages of a site,
// which all show the same texts, append them as they are. Each form is made by its
// one escape in TextEscapes.h. A form keeps the text it was made from: a text that
// has changed since (the editor edits its tree in place) is escaped afresh where it
// is written, so a form can never stand for a text it was not made from.
namespace telvo {

/// One form of one text, and the text it was made from.
struct FormedText {
    std::string source;
    std::string form;
    // Where the tree held this very text when a CheckedMenu checked its forms, else nullptr.
    const char *checkedAt = nullptr;
};

/// The forms of one entry of the tree: a main item, a sub item or a sub2 link.
struct EntryTexts {
    FormedText urlAttribute; // the link target in a classic attribute (attributeEscapes)
    FormedText urlMarkup; // the link target in a nav attribute (markupEscapes)
    FormedText labelMarkup; // the label as nav text (markupEscapes); a sub2 link's title as nav text (appendNavTitle)
    bool urlFolderRelative = false; // isFolderRelative of the text urlMarkup was made from
    FormedText labelScript; // the label as a script string, quotes included (appendScriptString); none for a link
};

/// The nav forms of every entry of a tree side by side, in the order of the nav fragment (each main item, then each
/// of its sub items followed by that one's sub2 links), so that a page writes its menu in one pass over one text:
/// each entry's target (as urlMarkup holds it), then its label or title (as labelMarkup holds it).
struct NavForms {
    struct Entry {
        std::uint32_t urlSize = 0;
        std::uint32_t labelSize = 0;
        bool urlFolderRelative = false; // isFolderRelative of the target
    };
    std::string text;
    std::vector<Entry> entries;
    std::size_t branches = 0; // entries with entries below them
    std::size_t branchLabelBytes = 0; // the sizes of those entries' label forms
    // The main items of the menu in which a CheckedMenu found every one of these forms made from the very text it
    // stands for, else nullptr.
    const TMainItem *checkedAt = nullptr;
};

/// The forms of the texts of the navigation block.
struct NavigationTexts {
    FormedText separator; // attributeEscapes
    FormedText searchTextScript; // quotedScriptEscapes
    std::vector<FormedText> quickJumpPages; // attributeEscapes
    std::vector<FormedText> bannerAddresses; // attributeEscapes
    std::vector<FormedText> bannerImages; // attributeEscapes
    std::vector<FormedText> bannerAlts; // attributeEscapes
};

/// Every form of a menu's texts.
class MenuTexts {
public:
    explicit MenuTexts(const TMenuContent &content);

    /// The forms of entry (i, j, k), 1-based, j and k 0 for a main item's or a sub item's own; nullptr outside
    /// the tree the forms were made of.
    [[nodiscard]] const EntryTexts *entry(std::int32_t i, std::int32_t j = 0, std::int32_t k = 0) const;
    /// The forms of the sub2 links of sub item (i, j), 1-based, in order; none outside the tree the forms were
    /// made of.
    [[nodiscard]] std::span<const EntryTexts> links(std::int32_t i, std::int32_t j) const;
    /// The nav forms of the whole of content where a CheckedMenu found them made from its very texts, else nullptr.
    [[nodiscard]] const NavForms *checkedNavForms(const TMenuContent &content) const
    {
        return navForms_.checkedAt != nullptr && navForms_.checkedAt == content.items.data() ? &navForms_ : nullptr;
    }
    /// The pictures' folder in a classic attribute.
    [[nodiscard]] const FormedText &imagePathAttribute() const { return imagePath_; }
    [[nodiscard]] const NavigationTexts &navigation() const { return navigation_; }

    /// These forms, each marked with where content holds the text it was made of when that text is still the
    /// same; a form whose text has changed is left unmarked.
    [[nodiscard]] MenuTexts checkedAgainst(const TMenuContent &content) const;

private:
    struct SubItemTexts {
        EntryTexts own;
        std::vector<EntryTexts> links;
    };
    struct MainItemTexts {
        EntryTexts own;
        std::vector<SubItemTexts> subItems;
    };

    FormedText imagePath_;
    std::vector<MainItemTexts> items_;
    NavigationTexts navigation_;
    NavForms navForms_;
};

/// The nav forms of content's texts as they are now: each taken from the forms content carries where they were made
/// from it, else escaped here.
[[nodiscard]] NavForms navFormsOf(const TMenuContent &content);

/// content with the forms of its texts made now; what the project reader and the compiled-in menu give.
[[nodiscard]] TMenuContent withTextForms(TMenuContent content);

/// A menu that does not change, whose forms were checked once against its texts: its generators take each
/// form where the menu holds the text it was checked with, without comparing the texts again. A copy of the menu
/// (content() copied) carries the forms unchecked, so only this menu, which no one can edit, skips the check.
class CheckedMenu {
public:
    explicit CheckedMenu(TMenuContent content);
    CheckedMenu(const CheckedMenu &) = delete;
    CheckedMenu &operator=(const CheckedMenu &) = delete;

    [[nodiscard]] const TMenuContent &content() const noexcept { return content_; }

private:
    TMenuContent content_;
};

/// The form of text that formed holds when it was made from this text, else nullptr. Where a CheckedMenu marked
/// the form with this very text (same place, same size) the texts are not compared again.
[[nodiscard]] inline const std::string *formOf(const FormedText *formed, std::string_view text)
{
    if (formed == nullptr)
        return nullptr;
    if (formed->checkedAt != nullptr && formed->checkedAt == text.data() && formed->source.size() == text.size())
        return &formed->form;
    return formed->source == text ? &formed->form : nullptr;
}

/// The forms of a tree's entry (i, j, k), or nullptr when content carries none.
[[nodiscard]] inline const EntryTexts *entryTexts(const TMenuContent &content, std::int32_t i, std::int32_t j = 0,
                                                  std::int32_t k = 0)
{
    const MenuTexts *texts = content.textForms.get();
    return texts != nullptr ? texts->entry(i, j, k) : nullptr;
}

// Defined here, as it is asked for every entry a generator writes.
inline const EntryTexts *MenuTexts::entry(std::int32_t i, std::int32_t j, std::int32_t k) const
{
    if (i < 1 || static_cast<std::size_t>(i) > items_.size())
        return nullptr;
    const MainItemTexts &item = items_[static_cast<std::size_t>(i - 1)];
    if (j == 0)
        return &item.own;
    if (j < 1 || static_cast<std::size_t>(j) > item.subItems.size())
        return nullptr;
    const SubItemTexts &sub = item.subItems[static_cast<std::size_t>(j - 1)];
    if (k == 0)
        return &sub.own;
    if (k < 1 || static_cast<std::size_t>(k) > sub.links.size())
        return nullptr;
    return &sub.links[static_cast<std::size_t>(k - 1)];
}

inline std::span<const EntryTexts> MenuTexts::links(std::int32_t i, std::int32_t j) const
{
    if (i < 1 || static_cast<std::size_t>(i) > items_.size())
        return {};
    const MainItemTexts &item = items_[static_cast<std::size_t>(i - 1)];
    if (j < 1 || static_cast<std::size_t>(j) > item.subItems.size())
        return {};
    return item.subItems[static_cast<std::size_t>(j - 1)].links;
}

/// Appends text in a form: as formed holds it when it was made from text, else escaped by escape(out, text).
template <typename Out, typename Escape>
void appendFormed(Out &out, const FormedText *formed, std::string_view text, Escape escape)
{
    if (const std::string *form = formOf(formed, text))
        out += std::string_view(*form);
    else
        escape(out, text);
}

} // namespace telvo
