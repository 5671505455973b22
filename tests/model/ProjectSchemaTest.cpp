// SPDX-License-Identifier: MIT
#include "model/MenuContent.h"
#include "model/ProjectFile.h"
#include "model/ProjectSchema.h"
#include "model/ValueCodecs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

using namespace telvo;
using namespace telvo::projectfile;

namespace {

/// One row of a key table of the manual: its cells without the bars, `key` as written.
using Row = std::vector<std::string>;

// Reads the manual whole, in binary mode so that its bytes arrive unchanged. A file that cannot be
// opened gives an empty string, which the test checks before it looks for tables. TELVO_DOCS must
// be a string literal, because it is joined to the file name at compile time.
std::string manual()
{
    std::ifstream in(TELVO_DOCS "/project-file.md", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// Strips blanks only, not tabs. For "  yes " begin is 2 and end is 4, so three characters remain.
// A text of nothing but blanks gives an empty string; without that check substr would throw on
// npos.
std::string trimmed(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ');
    return begin == std::string_view::npos ? std::string() : std::string(text.substr(begin, end - begin + 1));
}

/// The rows of the first table after the line that starts with "## `name`", "`name`" or "## name", header and rule
/// left out.
std::vector<Row> tableAfter(const std::string &text, const std::string &name)
{
    // The three forms are tried from the strictest to the loosest. The first two include the
    // closing backtick and so match the whole name, while the last accepts a heading that merely
    // starts with it. Each search begins with a line break, which keeps it from matching in the
    // middle of a line.
    const std::string quoted = "`" + name + "`";
    std::size_t at = text.find("\n## " + quoted);
    if (at == std::string::npos)
        at = text.find("\n" + quoted);
    if (at == std::string::npos)
        at = text.find("\n## " + name);
    // A name that is not found gives no rows, and the comparison of sizes in the caller then
    // fails.
    if (at == std::string::npos)
        return {};
    std::vector<Row> rows;
    std::istringstream lines(text.substr(at + 1));
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        // Text between the heading and the table is passed over; once inside the table, the first
        // line without a bar ends it.
        if (!line.starts_with("|")) {
            if (inTable)
                break;
            continue;
        }
        inTable = true;
        Row row;
        // Cells are cut at " |", starting after the first bar. "| `top` | yes |" gives "`top`"
        // from positions 1 to 6, then continues at 9 and gives "yes". An empty cell still adds an
        // empty string, so later cells keep their places.
        for (std::size_t begin = 1; begin < line.size();) {
            const std::size_t end = line.find(" |", begin);
            if (end == std::string::npos)
                break;
            row.push_back(trimmed(std::string_view(line).substr(begin, end - begin)));
            begin = end + 2;
        }
        rows.push_back(std::move(row));
    }
    // The first two rows are the header and the rule below it.
    if (rows.size() >= 2)
        rows.erase(rows.begin(), rows.begin() + 2);
    return rows;
}

/// What the manual's row of this key must say: its key, its type, how its range starts, how "Required" starts.
template <typename Record>
Row expectedRow(const Key<Record> &key)
{
    // The cells are only beginnings, compared with starts_with in expectRows. An empty string
    // therefore accepts whatever the manual says there, which leaves free wording to the cells
    // without a fixed form.
    Row row{"`" + std::string(key.key) + "`"};
    switch (shapeOf(key).kind) {
    case ValueKind::Integer:
    case ValueKind::IntegerOrAuto:
        // Both integer kinds share this branch, and orAuto decides the wording. A minimum of 0 and
        // a maximum of 6 give "0 to 6".
        row.push_back(key.orAuto ? "integer or `\"auto\"`" : "integer");
        row.push_back(std::to_string(key.minimum) + " to " + std::to_string(key.maximum));
        break;
    case ValueKind::Text:
    case ValueKind::Markup:
    case ValueKind::Language:
        row.push_back("string");
        row.push_back("");
        break;
    case ValueKind::Colour:
        row.push_back("colour");
        row.push_back("`\"#RRGGBB\"`");
        break;
    case ValueKind::StateColours:
        row.push_back("inline table");
        row.push_back("");
        break;
    case ValueKind::LevelStyle:
        // The style levels are tables under [style], so the key main is expected as "table
        // `[style.main]`".
        row.push_back("table `[style." + std::string(key.key) + "]`");
        row.push_back("");
        break;
    case ValueKind::Flag:
        row.push_back("boolean");
        row.push_back("");
        break;
    }
    switch (key.when) {
    case When::Optional:
        row.push_back("no");
        break;
    case When::Always:
        row.push_back("yes");
        break;
    case When::WithoutChildren:
    case When::WithChildren:
        // Both conditions start with the same words in the manual; which children are meant comes
        // after them and is not compared here.
        row.push_back("exactly when");
        break;
    case When::UnlessChildren:
        row.push_back("when");
        break;
    }
    return row;
}

// A list takes the same four cells as a key, with its count in place of a range. The last cell is
// "no" whatever the minimum of the list is.
Row expectedRow(const ListSchema &list)
{
    return {"`" + std::string(list.key) + "`", "tables `[[" + std::string(list.header) + "]]`", countText(list), "no"};
}

/// The manual's rows against the schema's: the same keys in the same order, each cell starting as expected.
void expectRows(const std::vector<Row> &rows, const std::vector<Row> &expected)
{
    // The sizes must agree before the loop indexes both vectors. A failed ASSERT leaves only this
    // function, so the caller goes on to its next table.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t n = 0; n < rows.size(); ++n) {
        SCOPED_TRACE(expected[n][0]);
        ASSERT_EQ(rows[n].size(), 4U);
        for (std::size_t cell = 0; cell < expected[n].size(); ++cell)
            EXPECT_TRUE(rows[n][cell].starts_with(expected[n][cell])) << rows[n][cell] << " / " << expected[n][cell];
    }
}

// The rows of the lists are expected after those of the keys, in the order the caller passes them;
// the manual has to keep that order too.
template <typename Record>
void expectTable(const std::string &text, const std::string &name, const TableSchema<Record> &table,
                 std::initializer_list<const ListSchema *> lists = {})
{
    SCOPED_TRACE(name);
    std::vector<Row> expected;
    for (const Key<Record> &key : table.keys)
        expected.push_back(expectedRow(key));
    for (const ListSchema *list : lists)
        expected.push_back(expectedRow(*list));
    expectRows(tableAfter(text, name), expected);
}

} // namespace

TEST(ProjectSchema, TheManualListsEveryKeyAsTheReaderTakesIt)
{
    const std::string text = manual();
    ASSERT_FALSE(text.empty());

    // The layout table has columns of its own: key, range, start value and help. Its rows are
    // compared whole, so the help text in the manual must equal the one in the code word for word.
    const std::vector<Row> layout = tableAfter(text, "[" + std::string(layoutKey()) + "]");
    const std::vector<std::string_view> keys = layoutKeys();
    ASSERT_EQ(layout.size(), keys.size());
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const SettingField field = *findSettingField(keys[n]);
        EXPECT_EQ(layout[n], (Row{"`" + std::string(field.key) + "`",
                                  std::to_string(field.minimum) + " to " + std::to_string(field.maximum),
                                  std::to_string(field.startValue), std::string(field.help)}));
    }

    expectTable(text, "Keys before the tables", documentTable);
    expectTable(text, "[" + std::string(menuTable.key) + "]", menuTable.table);
    expectTable(text, "[[" + std::string(mainItemList.header) + "]]", mainItemTable, {&subItemList});
    expectTable(text, "[[" + std::string(subItemList.header) + "]]", subItemTable, {&linkList});
    expectTable(text, "[[" + std::string(linkList.header) + "]]", linkTable);
    expectTable(text, "[" + std::string(navigationTable.key) + "]", navigationTable.table,
                {&quickJumpList, &bannerList});
    expectTable(text, "[[" + std::string(quickJumpList.header) + "]]", quickJumpTable);
    expectTable(text, "[[" + std::string(bannerList.header) + "]]", bannerTable);
    expectTable(text, "[" + std::string(styleTable.key) + "]", styleTable.table);
    // The table of a level is checked once, under the name of the main level.
    expectTable(text, "[style.main]", levelStyleTable);
    expectTable(text, "text", stateColoursTable);

    // The overview names each table and each key of the file, and how many of each list a file holds.
    const std::vector<Row> overview = tableAfter(text, "What a file holds");
    ASSERT_EQ(overview.size(), documentKeys().size());
    for (std::size_t n = 0; n < overview.size(); ++n) {
        const std::string key(documentKeys()[n]);
        // Searching for "[key]" covers single and list tables alike, as "[[item]]" contains
        // "[item]". A plain key has to fill its cell exactly, in backticks.
        EXPECT_TRUE(overview[n][0].find("[" + key + "]") != std::string::npos || overview[n][0] == "`" + key + "`")
            << overview[n][0];
    }
    for (const ListSchema *list : {&mainItemList, &subItemList, &linkList, &quickJumpList, &bannerList}) {
        // The added blank stops the match from running on into a longer number or word. The count
        // is looked for in the whole manual, not just in the overview table.
        const std::string count = list->minimum == 0 ? countText(*list) : countText(*list) + " ";
        EXPECT_NE(text.find(count), std::string::npos) << list->key;
    }
}

TEST(ProjectSchema, TheCompiledInMenuKeepsTheRulesOfAFile)
{
    // The base is MenuContent as well, so the point is whether the reader accepts these values.
    // Whether the printer writes each of them is not shown by this comparison.
    const ProjectReading reading = readProject(projectText(startSettings(), MenuContent, std::nullopt, std::nullopt), "site.toml", MenuContent);
    // The message is evaluated only when the assertion fails, so front() is called only on a list
    // that has a problem.
    ASSERT_TRUE(reading.problems.empty()) << reading.problems.front().text();
    EXPECT_EQ(reading.project->content, MenuContent);
}
