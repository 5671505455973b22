// SPDX-License-Identifier: MIT
// Prints the manual page telvo-menu-project(5) in roff, from the project file's schema: every table, list and key
// with what it accepts, so that the page says what the reader takes. Run at build time; not installed.
// Usage: telvo-project-manpage VERSION

#include "model/MenuStyle.h"
#include "model/ProjectFile.h"
#include "model/ProjectSchema.h"
#include "model/ValueCodecs.h"
#include "model/SettingFields.h"

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace telvo;
using namespace telvo::projectfile;

/// text as roff body text: backslashes and dashes escaped, a leading dot or quote kept from being a request.
std::string roff(std::string_view text)
{
    std::string out;
    // The start of text counts as the start of a line, since the function cannot know where its
    // caller puts the result. In the middle of a line the extra \& does no harm, as it prints
    // nothing and has no width.
    bool lineStart = true;
    for (const char c : text) {
        // A dot or a quote at the start of a line would make roff take the line as a request and
        // drop it from the page. With \& before it, ".a-b" comes out as "\&.a\-b".
        if (lineStart && (c == '.' || c == '\''))
            out += "\\&";
        // Each character is escaped once, so the result must not go through roff again: the
        // backslashes added here would themselves become \e.
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        // Set after the character is written, so it speaks of the next one.
        lineStart = c == '\n';
    }
    return out;
}

/// A schema comment as one line of running text: its line breaks become blanks.
std::string sentence(std::string_view comment)
{
    std::string text(comment);
    // The breaks go before roff runs, so that only the first character can stand at the start of a
    // line, and a comment spread over several lines stays in one paragraph.
    for (char &c : text)
        if (c == '\n')
            c = ' ';
    return roff(text);
}

// The wording follows "optional" or "required" straight after the type in keys, so each case is a
// phrase without a capital or a full stop.
std::string_view whenText(When when)
{
    switch (when) {
    case When::Optional:
        return "optional";
    case When::Always:
        return "required";
    case When::WithoutChildren:
        return "required exactly when the table has no tables under it";
    case When::WithChildren:
        return "required exactly when the table has tables under it";
    case When::UnlessChildren:
        return "required when the table has no tables under it, optional when it has";
    }
    return "";
}

template <typename Record>
std::string typeText(const Key<Record> &key)
{
    // The kind comes from the key's codec, so a member that may be left unsaid is described like
    // its plain type: OptionalCodec passes on the kind of the codec inside it.
    switch (shapeOf(key).kind) {
    case ValueKind::Flag:
        return "true or false";
    case ValueKind::Text:
        return "a string";
    case ValueKind::Integer:
    case ValueKind::IntegerOrAuto:
        // Both integer kinds share this text, and orAuto, the flag by which withCodec picks the
        // codec, decides on the last words: "an integer from 1 to 1000 or the word "auto"".
        return "an integer from " + std::to_string(key.minimum) + " to " + std::to_string(key.maximum) +
               (key.orAuto ? " or the word \"auto\"" : "");
    case ValueKind::Colour:
        return "a colour \"#RRGGBB\"";
    case ValueKind::StateColours:
        return "an inline table { text = COLOUR, background = COLOUR }";
    case ValueKind::LevelStyle:
        return "a table";
    case ValueKind::Markup:
    case ValueKind::Language:
        return "a word";
    }
    return "a value";
}

template <typename Record>
void keys(std::string &out, const TableSchema<Record> &table)
{
    for (const Key<Record> &key : table.keys) {
        // .TP takes the next output line as the tag of a hanging paragraph, so the key must stand
        // alone on its .B line and the description must start on a new one.
        out += ".TP\n.B " + roff(key.key) + "\n";
        // The text is built as type, when, note, comment, full stop: "an integer from 1 to 1000,
        // required: ...". The full stop is added here, so a schema comment should not bring its
        // own.
        out += roff(typeText(key)) + ", " + roff(whenText(key.when)) +
               (key.classicOnly ? roff(" (a file in the nav markup may leave it out)") : std::string()) + ": " +
               sentence(filled(key.comment, key.minimum, key.maximum)) + ".\n";
    }
}

template <typename Record>
void list(std::string &out, const ListSchema &list, const TableSchema<Record> &table)
{
    // The quotes make the heading one argument of .SS even if the header holds blanks.
    out += ".SS \"[[" + roff(list.header) + "]]\"\n";
    out += "The " + roff(list.what) + ": " + roff(countText(list)) + " tables" +
           (list.required ? std::string(", required") : std::string()) + ". Each " + roff(table.level) +
           " takes these keys:\n";
    keys(out, table);
}

template <typename Record>
void namedTable(std::string &out, const NamedTable<Record> &table)
{
    out += ".SS \"[" + roff(table.key) + "]\"\n";
    std::string comment;
    // Takes the comment line by line, drops the leading "# " and joins the lines with blanks. For
    // "# a\n# b" the first round cuts 4 characters and adds "a ", the second adds "b ".
    for (std::string_view rest = table.comment; !rest.empty();) {
        // find gives npos on a last line without a line break; min turns that into the length of
        // the rest.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        if (line.starts_with("# "))
            line.remove_prefix(2);
        comment += std::string(line) + ' ';
        // Steps over the line break too, but not past the end: a last line "# b" has end 3 and
        // size 3, and removing 4 characters would be undefined behaviour.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    // Must come before the test for " with", which the blank left by the loop would make fail.
    while (!comment.empty() && comment.back() == ' ')
        comment.pop_back();
    // A comment written to lead into the list of the table's keys ("..., with") goes on into it.
    const bool leadsIn = comment.ends_with(" with");
    out += roff(comment) + (leadsIn ? " these keys:\n" : "\n");
    if (!table.table.keys.empty()) {
        if (!leadsIn)
            out += ".PP\nIts keys:\n";
        keys(out, table.table);
    }
}

void layout(std::string &out)
{
    out += ".SS \"[" + roff(layoutKey()) + "]\"\n";
    // This text is already roff, with its requests and escaped dashes written by hand, so it is
    // appended as it is; roff would turn its backslashes into visible ones.
    out += "The layout numbers, in pixels. Each key is optional and takes the window's start value when missing; "
           "the option of the same name on the command line of\n.BR telvo\\-menu (1)\noverrides it. The active "
           "path (\\-\\-active\\-item and the like, \\-\\-sub3) belongs to each page and is refused here.\n";
    for (const SettingField &field : settingFields) {
        // The options of the active path share the settingFields table, but the paragraph above
        // says that a project file may not hold them, so they must not be listed as keys.
        if (isActivePathField(field))
            continue;
        out += ".TP\n.B " + roff(field.key) + "\n";
        out += "an integer from " + std::to_string(field.minimum) + " to " + std::to_string(field.maximum) +
               ", start value " + std::to_string(field.startValue) + ": " + roff(field.help) + ".\n";
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Without an argument the page is still printed, with no version in its header line.
    const std::string version = argc > 1 ? argv[1] : "";
    std::string out;
    out += ".TH TELVO\\-MENU\\-PROJECT 5 \"\" \"telvo-menu " + roff(version) + "\" \"File Formats\"\n";
    out += ".SH NAME\ntelvo\\-menu\\-project \\- the project file of the Telvo menu generator\n";
    out += ".SH SYNOPSIS\n.B telvo\\-menu\n.RI [ SECTION ]\n.B \\-\\-project\n.I FILE\n.br\n"
           ".B telvo\\-menu\\-generator\n.I FILE\n";
    // .IR sets its arguments in italic and roman by turns and joins them without blanks, so the
    // last line prints as FILE:LINE:COLUMN. with only the three words in italic.
    out += ".SH DESCRIPTION\n"
           "A project file holds one site's menu: the layout numbers, the menu tree (main items, their sub items, "
           "the sub2 links of each sub item) and the site texts of the navigation block. It is a TOML 1.0 text in "
           "UTF\\-8.\n.B telvo\\-menu project\nprints the compiled\\-in site as such a file, with comments that say "
           "what each key is and what it accepts.\n.PP\n"
           "Every key is lower case with dashes. A key that this page does not list is an error wherever it "
           "stands. A file with mistakes is refused whole, with one line per problem, each starting with\n"
           ".IR FILE : LINE : COLUMN .\n";
    out += ".PP\nThe file's top\\-level keys are";
    const auto top = documentKeys();
    // Each key brings its own separator: three keys read " a, b and c", two read " a and b". The
    // test for the first key comes first, so a single key gets a blank and no "and".
    for (std::size_t i = 0; i < top.size(); ++i)
        out += std::string(i == 0 ? " " : i + 1 == top.size() ? " and " : ", ") + roff(top[i]);
    out += ".\n";

    // Without top-level keys the whole section is left out, rather than printed as a heading with
    // nothing under it.
    if (!documentTable.keys.empty()) {
        out += ".SH \"TOP\\-LEVEL KEYS\"\nThese stand at the top of the file, before its first table:\n";
        keys(out, documentTable);
    }
    out += ".SH TABLES\n";
    layout(out);
    namedTable(out, menuTable);
    list(out, mainItemList, mainItemTable);
    list(out, subItemList, subItemTable);
    list(out, linkList, linkTable);
    // The note is freed of its comment signs in the same way as in namedTable, then passed through
    // sentence for escaping. The blank left at its end stays, just before the line break.
    out += ".PP\n" + sentence([] {
        std::string note;
        for (std::string_view rest = treeNote(); !rest.empty();) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            std::string_view line = rest.substr(0, end);
            if (line.starts_with("# "))
                line.remove_prefix(2);
            note += std::string(line) + ' ';
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        return note;
    }()) + "\n";
    namedTable(out, navigationTable);
    list(out, quickJumpList, quickJumpTable);
    list(out, bannerList, bannerTable);
    namedTable(out, styleTable);
    // Both levels use levelStyleTable, so one section serves the two headers. Its keys are the
    // states, and the keys inside a state follow from stateColoursTable.
    out += ".SS \"[style.main] and [style.sub]\"\nThe colours of one level's pictures, a state in each key:\n";
    keys(out, levelStyleTable);
    out += ".PP\nEach state is an inline table with these keys:\n";
    keys(out, stateColoursTable);

    // .nf keeps the line breaks of the commands and TOML samples, which roff would otherwise fill
    // into a paragraph; .fi turns filling on again, and .RS and .RE bound the indent. The samples
    // are typed by hand and do not follow the schema, so a renamed key has to be changed here as
    // well.
    out += ".SH EXAMPLES\nStart from the compiled\\-in site, edit it, and build every page's menu from it:\n"
           ".PP\n.nf\n.RS\ntelvo\\-menu project > site.toml\n"
           "telvo\\-menu site \\-\\-project site.toml \\-\\-out out/\n"
           "telvo\\-menu project \\-\\-project site.toml \\-\\-items\\-left 20 \\-o site.toml\n.RE\n.fi\n"
           ".PP\nA sub item with two sub2 links, appended after the main item it belongs to:\n"
           ".PP\n.nf\n.RS\n[[item.sub\\-item]]\nlabel = \"Семінари\"\nwidth = 70\nblock\\-height = 36\n\n"
           "[[item.sub\\-item.link]]\ntitle = \"Курси<br>для адміністраторів\"\nurl = \"courses_u.html\"\n\n"
           "[[item.sub\\-item.link]]\ntitle = \"Розклад\"\nurl = \"schedule_u.html\"\n.RE\n.fi\n";
    out += ".SH SEE ALSO\n.BR telvo\\-menu (1),\n.BR telvo\\-menu\\-generator (1)\n.PP\n"
           "/usr/share/doc/telvo\\-menu/docs/project\\-file.md\n";

    std::cout << out;
    // Flushed before the stream is tested, so that a write that fails only now, on a full disk for
    // instance, still gives exit status 1 and the build can notice a page cut short.
    std::cout.flush();
    return std::cout ? 0 : 1;
}
