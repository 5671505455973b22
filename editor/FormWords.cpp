// SPDX-License-Identifier: MIT
#include "editor/FormWords.h"

#include "editor/QtText.h"
#include "model/ProjectSchema.h"

#include <QCoreApplication>

#include <array>

namespace telvo::editor {
namespace {

// Looks up a source text in the language in use at the time of the call. QT_TRANSLATE_NOOP only
// marks a text for the translation tools and leaves it as it is, which is why the tables below can
// be constants made before any translator is installed.
QString translated(const char *text)
{
    // The context must be the one the QT_TRANSLATE_NOOP marks name. With another one the lookup
    // finds nothing and gives back the English text.
    return QCoreApplication::translate("FormWords", text);
}

/// A key's words on the form: table is the level of its table as the schema spells it.
struct Words {
    // Compared letter by letter with the table that keyWords() is asked for, so the brackets of
    // "[menu]" belong to it.
    const char *table;
    // Unique only together with table: "width" stands under the main item, the sub item and the
    // banner, each with its own help.
    const char *key;
    // The English source text, not yet translated; keyWords() translates it at each call. A
    // changed text here needs its translation renewed, as the text itself is what the lookup goes
    // by.
    const char *caption;
    // Translated like the caption. Text such as <br> and &nbsp; in it is meant to be read as
    // written.
    const char *help;
};

// clang-format off
constexpr std::array words{
    Words{"main item", "label", QT_TRANSLATE_NOOP("FormWords", "Label"),
          QT_TRANSLATE_NOOP("FormWords", "The words on the main item")},
    Words{"main item", "width", QT_TRANSLATE_NOOP("FormWords", "Width"),
          QT_TRANSLATE_NOOP("FormWords", "Width of the main item's picture in pixels, or auto: as wide as its label")},
    Words{"main item", "url", QT_TRANSLATE_NOOP("FormWords", "Page"),
          QT_TRANSLATE_NOOP("FormWords", "The page the main item opens, when it has no sub items")},
    Words{"sub item", "label", QT_TRANSLATE_NOOP("FormWords", "Label"),
          QT_TRANSLATE_NOOP("FormWords", "The words on the sub item")},
    Words{"sub item", "width", QT_TRANSLATE_NOOP("FormWords", "Width"),
          QT_TRANSLATE_NOOP("FormWords", "Width of the sub item's picture in pixels, or auto: as wide as its label")},
    Words{"sub item", "url", QT_TRANSLATE_NOOP("FormWords", "Page"),
          QT_TRANSLATE_NOOP("FormWords", "The page the sub item opens, when it has no links")},
    Words{"sub item", "block-height", QT_TRANSLATE_NOOP("FormWords", "Height of its links"),
          QT_TRANSLATE_NOOP("FormWords", "Height in pixels of the block of links that the sub item opens")},
    Words{"sub2 link", "title", QT_TRANSLATE_NOOP("FormWords", "Title"),
          QT_TRANSLATE_NOOP("FormWords", "The link's text; it may break its lines with <br> and hold character "
                                         "references such as &nbsp;")},
    Words{"sub2 link", "url", QT_TRANSLATE_NOOP("FormWords", "Target"),
          QT_TRANSLATE_NOOP("FormWords", "The page or the address the link opens")},
    Words{"sub2 link", "sub3", QT_TRANSLATE_NOOP("FormWords", "Has deeper pages"),
          QT_TRANSLATE_NOOP("FormWords", "Ticked when the link owns pages one level further down")},
    Words{"[menu]", "image-path", QT_TRANSLATE_NOOP("FormWords", "Pictures' folder"),
          QT_TRANSLATE_NOOP("FormWords", "The folder of the menu's pictures, relative to the page or from the site's "
                                         "root")},
    Words{"[menu]", "language", QT_TRANSLATE_NOOP("FormWords", "Language"),
          QT_TRANSLATE_NOOP("FormWords", "The language of the texts the program writes into the site by itself")},
    Words{"[menu]", "label", QT_TRANSLATE_NOOP("FormWords", "Menu's name"),
          QT_TRANSLATE_NOOP("FormWords", "The name that screen readers give the menu in the nav markup; empty: the "
                                         "language's own")},
    Words{"[menu]", "fold-width", QT_TRANSLATE_NOOP("FormWords", "Folds below"),
          QT_TRANSLATE_NOOP("FormWords", "Below this width of the window in pixels the nav menu folds behind one "
                                         "button; 0: never")},
    Words{"quick-jump option", "page", QT_TRANSLATE_NOOP("FormWords", "Page"),
          QT_TRANSLATE_NOOP("FormWords", "The page the option leads to")},
    Words{"quick-jump option", "title", QT_TRANSLATE_NOOP("FormWords", "Title"),
          QT_TRANSLATE_NOOP("FormWords", "The option's text in the list")},
    Words{"banner", "address", QT_TRANSLATE_NOOP("FormWords", "Address"),
          QT_TRANSLATE_NOOP("FormWords", "The partner's web address")},
    Words{"banner", "image", QT_TRANSLATE_NOOP("FormWords", "Picture"),
          QT_TRANSLATE_NOOP("FormWords", "The banner's picture, relative to the page")},
    Words{"banner", "alt", QT_TRANSLATE_NOOP("FormWords", "Text for the picture"),
          QT_TRANSLATE_NOOP("FormWords", "The words that stand for the picture where it is not shown")},
    Words{"banner", "width", QT_TRANSLATE_NOOP("FormWords", "Width"),
          QT_TRANSLATE_NOOP("FormWords", "Width of the banner's picture in pixels")},
    Words{"banner", "height", QT_TRANSLATE_NOOP("FormWords", "Height"),
          QT_TRANSLATE_NOOP("FormWords", "Height of the banner's picture in pixels")},
    Words{"[navigation]", "search", QT_TRANSLATE_NOOP("FormWords", "Search form"),
          QT_TRANSLATE_NOOP("FormWords", "Ticked, the block holds the search form")},
    Words{"[navigation]", "search-text", QT_TRANSLATE_NOOP("FormWords", "Search hint"),
          QT_TRANSLATE_NOOP("FormWords", "The hint in the search field, shown until the visitor types")},
    Words{"[navigation]", "search-button", QT_TRANSLATE_NOOP("FormWords", "Search link"),
          QT_TRANSLATE_NOOP("FormWords", "The link under the search field that sends the search")},
    Words{"[navigation]", "quick-jump-caption", QT_TRANSLATE_NOOP("FormWords", "Quick-jump caption"),
          QT_TRANSLATE_NOOP("FormWords", "The first option of the quick-jump list, which leads nowhere")},
    Words{"[navigation]", "separator", QT_TRANSLATE_NOOP("FormWords", "Separator picture"),
          QT_TRANSLATE_NOOP("FormWords", "The picture of the line above the block, 80 by 4 pixels, relative to the "
                                         "page")},
    Words{"[style]", "style", QT_TRANSLATE_NOOP("FormWords", "Draw the pictures"),
          QT_TRANSLATE_NOOP("FormWords", "Ticked, the program draws the pictures of the main items and sub items "
                                         "from their labels, and the separator line")},
    Words{"[style]", "font", QT_TRANSLATE_NOOP("FormWords", "Font"),
          QT_TRANSLATE_NOOP("FormWords", "A font family of this system, or a font file")},
    Words{"[style]", "font-size", QT_TRANSLATE_NOOP("FormWords", "Font size"),
          QT_TRANSLATE_NOOP("FormWords", "Size of the labels in pixels")},
    Words{"[style]", "bold", QT_TRANSLATE_NOOP("FormWords", "Bold"),
          QT_TRANSLATE_NOOP("FormWords", "Ticked, the labels are drawn in the family's bold face")},
    Words{"[style]", "padding-left", QT_TRANSLATE_NOOP("FormWords", "Space before the text"),
          QT_TRANSLATE_NOOP("FormWords", "Pixels before the label's text")},
    Words{"[style]", "scale", QT_TRANSLATE_NOOP("FormWords", "Scale"),
          QT_TRANSLATE_NOOP("FormWords", "Pixels drawn for each pixel of the page: 2 for high-density screens")},
    Words{"[style]", "separator", QT_TRANSLATE_NOOP("FormWords", "Separator colour"),
          QT_TRANSLATE_NOOP("FormWords", "The colour of the line above the navigation block")},
    Words{"state", "text", QT_TRANSLATE_NOOP("FormWords", "Text colour"),
          QT_TRANSLATE_NOOP("FormWords", "The colour of the label")},
    Words{"state", "background", QT_TRANSLATE_NOOP("FormWords", "Background colour"),
          QT_TRANSLATE_NOOP("FormWords", "The colour of the picture")},
    Words{"the file", "markup", QT_TRANSLATE_NOOP("FormWords", "Markup"),
          QT_TRANSLATE_NOOP("FormWords", "What the site's pages get: the classic pictures in layers, or the nav "
                                         "markup's list of links; the command line's --markup wins over it")},
    Words{"the file", "template", QT_TRANSLATE_NOOP("FormWords", "Page template"),
          QT_TRANSLATE_NOOP("FormWords", "The page that every page of the site is made from: \"built-in\", the "
                                         "program's own plain page, or a page of your own beside the project file; "
                                         "the command line's --template wins over it")},
    Words{"[layout]", "top", QT_TRANSLATE_NOOP("FormWords", "Top"),
          QT_TRANSLATE_NOOP("FormWords", "Top of the first main item in pixels")},
    Words{"[layout]", "items-left", QT_TRANSLATE_NOOP("FormWords", "Main items' left edge"),
          QT_TRANSLATE_NOOP("FormWords", "Left edge of the main items and the navigation block in pixels")},
    Words{"[layout]", "sub-items-left", QT_TRANSLATE_NOOP("FormWords", "Sub items' left edge"),
          QT_TRANSLATE_NOOP("FormWords", "Left edge of the sub items in pixels")},
    Words{"[layout]", "sub2-items-left", QT_TRANSLATE_NOOP("FormWords", "Links' left edge"),
          QT_TRANSLATE_NOOP("FormWords", "Left edge of the blocks of links in pixels")},
    Words{"[layout]", "item-height", QT_TRANSLATE_NOOP("FormWords", "Main item height"),
          QT_TRANSLATE_NOOP("FormWords", "Height of a main item in pixels")},
    Words{"[layout]", "sub-item-height", QT_TRANSLATE_NOOP("FormWords", "Sub item height"),
          QT_TRANSLATE_NOOP("FormWords", "Height of a sub item in pixels")},
    Words{"[layout]", "item-spacing", QT_TRANSLATE_NOOP("FormWords", "Gap below main items"),
          QT_TRANSLATE_NOOP("FormWords", "Gap below each main item in pixels")},
    Words{"[layout]", "sub-item-spacing", QT_TRANSLATE_NOOP("FormWords", "Gap below sub items"),
          QT_TRANSLATE_NOOP("FormWords", "Gap below each sub item in pixels")},
    Words{"[layout]", "sub2-item-spacing", QT_TRANSLATE_NOOP("FormWords", "Extra height of links"),
          QT_TRANSLATE_NOOP("FormWords", "Extra height of an open block of links in pixels")},
    Words{"[layout]", "end-item-spacing", QT_TRANSLATE_NOOP("FormWords", "Gap before the navigation"),
          QT_TRANSLATE_NOOP("FormWords", "Gap between the last main item and the navigation block in pixels")},
};
// clang-format on

/// The number after a level's name in place ("3" of "main item 3"), or none when place is not of that level.
std::optional<std::string_view> numberAfter(std::string_view place, std::string_view level)
{
    // The length is tested first, which keeps the index of the last test inside place. The "+ 1"
    // asks for at least one character after the space: "main item" has 9 characters, so "main item
    // 3" with 11 passes, while "main item" and "main item " do not. The test for the space turns
    // away a longer word that merely begins like the level, such as "main items 3".
    if (place.size() <= level.size() + 1 || !place.starts_with(level) || place[level.size()] != ' ')
        return std::nullopt;
    // Skips the level and the space, 10 characters for "main item". The rest is not checked to be
    // digits, and it is a view into place, valid only as long as the characters of place are.
    return place.substr(level.size() + 1);
}

} // namespace

// Gives the caption and the help of a key in the current language. table is the level alone, such
// as "banner"; a numbered place such as "banner 2" matches no row. A pair without a row gives
// nothing, so the caller has to be ready for a key without words.
std::optional<KeyWords> keyWords(std::string_view table, std::string_view key)
{
    // The rows are searched from the top and the first match wins, so a second row for the same
    // table and key would never be reached.
    for (const Words &w : words) {
        // table and key are string views, so these comparisons look at the characters and not at
        // the pointers.
        if (w.table == table && w.key == key)
            return KeyWords{translated(w.caption), translated(w.help)};
    }
    return std::nullopt;
}

// Turns the schema's name of a place into words for the user. It tries the numbered places first,
// then the tables that occur once, then the colours of a state, and returns at the first match. A
// new kind of place needs an entry in one of these lists, or it is shown as the schema spells it.
QString placeWords(std::string_view place)
{
    using namespace projectfile;
    // The level names come from the schema and not from texts repeated here, so they follow a
    // change there. Each text keeps a %1 for the number.
    const std::array<std::pair<std::string_view, const char *>, 5> numbered{{
        {placeLevels[0], QT_TRANSLATE_NOOP("FormWords", "Main item %1")},
        {placeLevels[1], QT_TRANSLATE_NOOP("FormWords", "Sub item %1")},
        {placeLevels[2], QT_TRANSLATE_NOOP("FormWords", "Link %1")},
        {quickJumpTable.level, QT_TRANSLATE_NOOP("FormWords", "Quick-jump option %1")},
        {bannerTable.level, QT_TRANSLATE_NOOP("FormWords", "Banner %1")},
    }};
    for (const auto &[level, text] : numbered) {
        // The text is translated before the number goes in. The other way round the lookup would
        // be for "Main item 3", which no translation holds, and a language could not put the
        // number where it wants it.
        if (const auto number = numberAfter(place, level))
            return translated(text).arg(fromUtf8(*number));
    }
    // The array below keeps only a view of this text, so it needs a variable that lives as long as
    // the array; a temporary would be gone before the loop reads it.
    const std::string layout = "[" + std::string(layoutKey()) + "]";
    // These places carry no number and must match as a whole.
    const std::array<std::pair<std::string_view, const char *>, 5> tables{{
        {layout, QT_TRANSLATE_NOOP("FormWords", "Layout")},
        {menuTable.table.level, QT_TRANSLATE_NOOP("FormWords", "Menu")},
        {navigationTable.table.level, QT_TRANSLATE_NOOP("FormWords", "Navigation block")},
        {styleTable.table.level, QT_TRANSLATE_NOOP("FormWords", "Pictures")},
        {documentTable.level, QT_TRANSLATE_NOOP("FormWords", "Project")},
    }};
    for (const auto &[table, text] : tables) {
        if (place == table)
            return translated(text);
    }
    // A state's colours of a level: "[style.main] closed".
    const std::array<std::pair<std::string_view, const char *>, 2> levels{{
        {"main", QT_TRANSLATE_NOOP("FormWords", "Main items, %1")},
        {"sub", QT_TRANSLATE_NOOP("FormWords", "Sub items, %1")},
    }};
    // The state's word is translated on its own and then put into the level's text: "Main items,
    // %1" and "closed" make "Main items, closed".
    const std::array<std::pair<std::string_view, const char *>, 3> states{{
        {"closed", QT_TRANSLATE_NOOP("FormWords", "closed")},
        {"over", QT_TRANSLATE_NOOP("FormWords", "pointer over")},
        {"open", QT_TRANSLATE_NOOP("FormWords", "open")},
    }};
    // Instead of taking place apart, this builds the place of each level and state, six in all,
    // and compares. How such a place is spelled thus stays with the codecs that define it.
    for (const auto &[level, levelText] : levels) {
        for (const auto &[state, stateText] : states) {
            // Built in two steps: first the level's table within the style table, then the state
            // within that. The result is kept in a variable because the next step works from it.
            const std::string levelPlace = LevelStyleCodec::placeOf(styleTable.table.level, level);
            if (place == StateColoursCodec::placeOf(levelPlace, state))
                return translated(levelText).arg(translated(stateText));
        }
    }
    // No list knows the place. It is returned untranslated, so that a heading or message still
    // names it.
    return fromUtf8(place);
}

// For callers that hold a place in the menu rather than its text. describePlace() spells it out,
// and the overload above finds the words for it.
QString placeWords(const MenuPlace &place)
{
    return placeWords(describePlace(place));
}

// Gives the words of one entry in a drop-down. FormPage::makeField() asks for them with the kinds
// Markup and Language only, and passes an empty value for the entry that leaves the key out.
QString choiceWords(projectfile::ValueKind kind, const std::string &value)
{
    if (kind == projectfile::ValueKind::Markup) {
        // The empty value has its own words, which name what applies when the file says nothing.
        // They repeat that default as text, so they must be changed together with it.
        if (value.empty())
            return translated(QT_TRANSLATE_NOOP("FormWords", "Not said: classic"));
        // Only "nav" is tested; any other value is called classic. A third markup needs a branch
        // of its own here, or the list would show it under the classic words.
        return value == "nav" ? translated(QT_TRANSLATE_NOOP("FormWords", "Nav: a list of links"))
                              : translated(QT_TRANSLATE_NOOP("FormWords", "Classic: pictures in layers"));
    }
    // From here on the kind is taken to be a language without a test, so another kind of choice
    // must be handled above this line.
    if (value.empty())
        return translated(QT_TRANSLATE_NOOP("FormWords", "Not said: Ukrainian"));
    // As with the markup, one value is tested and the rest share the other words: "en" gives
    // English, and a further language added to the choices would be listed as Ukrainian until it
    // is named here.
    return value == "en" ? translated(QT_TRANSLATE_NOOP("FormWords", "English"))
                         : translated(QT_TRANSLATE_NOOP("FormWords", "Ukrainian"));
}

} // namespace telvo::editor
