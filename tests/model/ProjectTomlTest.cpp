// SPDX-License-Identifier: MIT
#include "ProjectFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

using namespace telvo;
using namespace telvo::test;

// Texts at the edge of TOML are given to readProject, and its problems are compared down to line
// and column. Refused texts must yield no project and problems of one line each, even when they
// nest 130,000 deep or carry line breaks in a key. The other two tests hold the opposite side:
// unusual but valid TOML still reads, and each listed kind of value is let through until its
// unknown key is reported.
TEST(ProjectFile, HostileTextsStopBeforeTheParserWithOneLine)
{
    // Builds the deep texts: piece is put down count times without a separator, so ".a" taken
    // 130,000 times after "a" makes a key of 130,001 parts.
    const auto repeated = [](std::string_view piece, std::size_t count) {
        std::string out;
        for (std::size_t n = 0; n < count; ++n)
            out += piece;
        return out;
    };
    // These strings are the ends of the messages shared by several cases; each case puts its own
    // source name, line and column in front.
    const std::string emptyPart = "a key has an empty part (a dot at its start or its end, or two dots in a row); "
                                  "accepted: keys such as item.sub-item.link, each part a bare word or in quotes";
    // The position is that of the ninth part. In "a.a.a" the parts stand at columns 1, 3, 5 and so
    // on, so the ninth is at 17, or at 18 after the bracket of a header. Inside "x = {" the first
    // is at 6 and the ninth at 22.
    const std::string deepKey = "a key has more than 8 parts; accepted: at most 8, such as item.sub-item.link";
    // The position is that of the ninth opening bracket. After "a = " the first stands at column
    // 5, so the ninth "[" is at 13; with "{b = ", five characters each, the ninth is at 5 + 8 * 5
    // = 45.
    const std::string deepNesting =
        "arrays and inline tables stand more than 8 deep here; accepted: at most 8 inside each other";
    // This one and the next start with a blank because the case writes the refused value or
    // character directly before them.
    const std::string noValue = " is none that TOML knows; accepted: text in quotes, a number, true or false, a "
                                "date or a time (1979-05-27 07:32:00), an array [...] or an inline table {...}";
    const std::string outside = " stands outside quotes; accepted: text in quotes (label = \"...\"), and ASCII for "
                                "keys, numbers and the rest of TOML";
    // A case with an empty problem leaves the wording and the number of problems open. The others
    // must produce exactly the one line given, so the unknown key with a line break is followed by
    // a complete item, which keeps other problems out of the list.
    const struct {
        const char *name;
        std::string text;
        std::string problem; // empty: only one line per problem is checked
    } cases[] = {
        {"dotted key 130,000 deep", "a" + repeated(".a", 130000) + " = 1\n", "site.toml:1:17: " + deepKey},
        {"table header 130,000 deep", "[a" + repeated(".a", 130000) + "]\n", "site.toml:1:18: " + deepKey},
        {"deep key inside an inline table", "x = {" + repeated("b.", 9) + "c = 1}\n", "site.toml:1:22: " + deepKey},
        {"arrays 130,000 deep", "a = " + repeated("[", 130000) + "\n", "site.toml:1:13: " + deepNesting},
        {"inline tables 9 deep", "a = " + repeated("{b = ", 9) + "1" + repeated("}", 9) + "\n",
         "site.toml:1:45: " + deepNesting},
        {"Cyrillic label outside quotes", "[[item]]\nlabel = Послуги\n", "site.toml:2:9: the character U+041F" + outside},
        {"Cyrillic key", "[[item]]\nмітка = \"Послуги\"\n", "site.toml:2:1: the character U+043C" + outside},
        {"no-break space before a value", "[layout]\ntop =\u00a0120\n", "site.toml:2:6: the character U+00A0" + outside},
        {"ideographic space after a header", "[layout]\u3000\n", "site.toml:1:9: the character U+3000" + outside},
        {"header with a leading dot", "[.a]\n", "site.toml:1:2: " + emptyPart},
        {"header with a trailing dot", "[[item.]]\n", "site.toml:1:8: " + emptyPart},
        {"two dots in a key", "[layout]\ntop..x = 1\n", "site.toml:2:5: " + emptyPart},
        {"empty part in an inline table", "a = {.b = 1}\n", "site.toml:1:6: " + emptyPart},
        {"table header without a key", "[[#item]]\n", "site.toml:1:3: a table header has no key; accepted: a header "
                                                       "such as [layout] or [[item]]"},
        {"Cyrillic after a quote inside a bare word", "[layout]\ntop = 120n'С\n", "site.toml:2:12: the character U+0421" + outside},
        {"Cyrillic after a bracket inside a bare word", "[layout]\ntop =7[\"П\"\n", "site.toml:2:9: the character U+041F" + outside},
        {"brace that closes an array", "a = [[ }\n",
         "site.toml:1:8: the bracket } closes an array; accepted: ] there"},
        {"backslash before Cyrillic in a multi-line key", "[\"\"\"\\П\"\"\"]\n",
         "site.toml:1:6: a backslash stands before the character U+041F in a multi-line string; accepted: the escapes "
         "\\b \\t \\n \\f \\r \\\" \\\\ \\uXXXX \\UXXXXXXXX, or a backslash at the end of a line"},
        {"Cyrillic after a line-ending backslash", "[[item]]\nlabel = \"\"\"\\\n   Послуги\"\"\"\n",
         "site.toml:3:4: the character U+041F follows a line-ending backslash, which this program's TOML reader cannot "
         "take; accepted: an ASCII character there, or the text without the backslash"},
        {"date, blank and one digit", "[layout]\ntop = 1979-05-27 5\n", "site.toml:2:7: the value 1979-05-27 5" + noValue},
        {"date and a quote after its T", "[menu]\ni=0300-07-24t\"pts:/picu.", "site.toml:2:3: the value "
                                                                           "0300-07-24t\"pts:/picu." + noValue},
        {"number with two signs", "a = +-1\n", "site.toml:1:5: the value +-1" + noValue},
        {"line break in an unknown key", "\"a\\nb\" = 1\n[[item]]\nlabel = \"А\"\nwidth = 1\nurl = \"a_u.html\"\n",
         "site.toml:1:1: the file: unknown key 'a\\nb'; the keys here are layout, menu, item, navigation, style, markup, template"},
        {"carriage return and separators in unknown keys", "[layout]\n'x\r' = 1\n\"y\\u0007\\u2028\" = 2\n", ""},
        {"binary number of 20,000 digits", "a = 0b" + repeated("01", 10000) + "\n", ""},
        {"parse error at a carriage return", "[[item]]\nlabel = \"А\r\nwidth = 1\r", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectReading reading = readProject(c.text, "site.toml", baseContent());
        EXPECT_FALSE(reading.project.has_value());
        ASSERT_FALSE(reading.problems.empty());
        // Keys and values from the input are quoted in the messages, so their line breaks have to
        // be escaped: the key with a line break appears as 'a\nb' with a visible backslash. A raw
        // \r or \n would split one problem over several lines.
        for (const ProjectProblem &problem : reading.problems)
            EXPECT_EQ(problem.text().find_first_of("\n\r"), std::string::npos) << problem.text();
        // Comparing the whole list also proves that nothing follows the first problem, such as a
        // second message about the same text.
        if (!c.problem.empty()) {
            EXPECT_EQ(problemLines(reading), std::vector<std::string>{c.problem});
        }
    }
}

// The layout comes as an inline table under a quoted key and the sub items as an array of inline
// tables; both must mean the same as [layout] and [[item.sub-item]] headers.
TEST(ProjectFile, TomlThatOnlyLooksOddStillReads)
{
    // Non-ASCII in strings and comments, a byte order mark, dots, brackets, quotes and hashes inside strings.
    const std::string text = "\xEF\xBB\xBF# Сайт «Телво» [.a] \u00a0\n"
                             "\"layout\" = { top = 120, 'items-left' = 20 } # кінець\n"
                             "[[item]]\n"
                             "label = \"\"\"Послуги [{#.\"\"\"\n"
                             "width = 106\n"
                             "url = '''a..b_u.html'''\n"
                             "[[ item ]]\n"
                             "label = 'Карта сайту'\n"
                             "width = 89\n"
                             "sub-item = [{ label = \"\\u041f\", width = 1, link = [{ title = \"x\", url = \"y\" }], "
                             "block-height = 12 }]\n";
    const ProjectReading reading = readProject(text, "site.toml", baseContent());
    // Must hold before the project is dereferenced below, as a text with problems may have no
    // project.
    ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
    EXPECT_EQ(reading.project->layout.MenuTop, 120);
    // The brackets, the brace, the hash and the dot belong to the string, so they must neither
    // open a nesting nor start a comment.
    EXPECT_EQ(reading.project->content.items.at(0).label, "Послуги [{#.");
    EXPECT_EQ(reading.project->content.items.at(1).subItems.at(0).label, "П");
}

// Each value is given to a key that [layout] does not have. If the value itself were refused, the
// message would point at column 5, where it stands, and not at the key in column 1.
TEST(ProjectFile, EveryKindOfTomlValueGetsPastTheLookBeforeTheParser)
{
    for (const std::string value :
         {"1_000", "-0", "+17", "0xDEAD_beef", "0o755", "0b1101", "3.14", "-2E-2", "6.626e-34", "1e1_0", "inf", "-nan",
          "true", "1979-05-27", "1979-05-27T07:32:00", "1979-05-27 07:32:00.999999", "1979-05-27t07:32:00Z",
          "1979-05-27 07:32:00-07:00", "07:32:00", "[1, [2.5, '3'], {x = 1979-05-27}]"}) {
        SCOPED_TRACE(value);
        const ProjectReading reading =
            readProject("[layout]\nx = " + value + "\n", "site.toml", baseContent());
        ASSERT_EQ(reading.problems.size(), 2u);
        // The first 42 characters end after "unknown key 'x'; ". The rest of the message is left
        // out of the comparison, so this test does not depend on its wording.
        EXPECT_EQ(reading.problems.back().text().substr(0, 42), "site.toml:2:1: [layout]: unknown key 'x'; ");
    }
}
