// SPDX-License-Identifier: MIT
#include "ProjectFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace telvo;
using namespace telvo::test;

// Feeds TOML texts to readProject and checks the problems it returns: their place, their wording,
// their order and their number. The texts are built in memory and handed over with a file name,
// which comes back in the problems. The first test gives each text a single fault and compares the
// fields of the one problem; the others put several faults, more faults than the cap, or bytes
// that are not UTF-8 into a text and compare the finished lines. The tests share no state beyond
// the helpers of ProjectFixture.h, so they can run in any order.
TEST(ProjectFile, BadFilesNameEachProblemWithItsPlace)
{
    // A main item that is sound, to complete files whose fault lies elsewhere.
    const std::string item = "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = \"contacts_u.php\"\n";
    // Tail of the messages about a link or picture target. The part before it names the place and
    // what is wrong, so "main item 1: url is empty" and this tail together make the whole message.
    // Main item urls, sub2 link urls and the navigation separator are all held to it, so a change
    // of wording in the reader has to be made here once, and again in the tests further down that
    // spell the sentence out.
    const std::string target = "; accepted: a page name, a relative path, an http:, https:, mailto: or tel: address or a call javascript:NAME(), not empty, without \", <, >, control "
                               "characters or blanks at either end";
    // Shared by the label of an item and the label of [menu]. Markup characters are not excluded
    // here, unlike in the plain texts below.
    const std::string label = "; accepted: text, not empty, without control characters";
    // Stricter than a label: the style font, the search text, the search button and a banner's alt
    // may hold neither markup characters nor a double quote, which is why the message offers « »
    // instead.
    const std::string plain = "; accepted: plain text, not empty, without <, >, &, \" or control characters "
                              "(write quotes as « »)";
    const std::string folder = "; accepted: a folder prefix below the page such as \"img/menu_u/\", or from the site's "
                               "root such as \"/img/menu_u/\" (or empty): not starting with //, without . or .. parts, :, "
                               "%, ?, #, \\, \", <, >, control characters or blanks at either end";
    // A title may carry markup, but only <br>, so a bare & or > is reported although a label could
    // hold it. Two rows below, the tab and the bidirectional isolate, write this sentence out in
    // full instead of appending it; they have to change along with it.
    const std::string title = "; accepted: text, not empty, without control characters, whose only markup is <br> "
                              "and character references such as &nbsp;";
    // A file whose one sub2 link has this title and url (title at 9:9, url at 10:7).
    const auto link = [](const std::string &linkTitle, const std::string &url) {
        return "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\nlabel = \"Супровід\"\nwidth = 59\n"
               "block-height = 12\n[[item.sub-item.link]]\ntitle = \"" +
            linkTitle + "\"\nurl = \"" + url + "\"\n";
    };
    std::string manyItems;
    for (int n = 0; n < 9; ++n)
        manyItems += item;
    std::string manySubItems = "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n";
    for (int n = 0; n < 17; ++n)
        manySubItems += "[[item.sub-item]]\nlabel = \"Аудит\"\nwidth = 73\nurl = \"audit_u.html\"\n";
    std::string manyJumps = item + "[navigation]\n";
    for (int n = 0; n < 31; ++n)
        manyJumps += "[[navigation.quick-jump]]\npage = \"faq_u.html\"\ntitle = \"Питання\"\n";
    std::string manyBanners = item;
    for (int n = 0; n < 5; ++n)
        manyBanners += "[[navigation.banner]]\naddress = \"https://a.example/\"\nimage = \"img/a.gif\"\nalt = \"А\"\n";

    const struct {
        const char *name;
        std::string text;
        // Counted from 1. A bad value is placed at the value and an unknown key at the key. A
        // missing key has no place of its own, so it is reported at the header of its table, or at
        // the opening brace of an inline table. A list that is too long is reported at the header
        // of the entry past the limit.
        std::uint32_t line;
        // Counted from 1 in characters, not bytes. In the row with the unclosed string, nine
        // characters stand before the text and the word has eight Cyrillic letters, so the line
        // end is at column 18; counted in bytes it would be 26.
        std::uint32_t column;
        std::string message; // the whole message, or a part of it where the TOML parser words it
        bool whole = true;
    } cases[] = {
        {"syntax", "[layout]\ntop = 100 x\n" + item, 2, 11, "expected a comment or whitespace, saw 'x'", false},
        {"key given twice", item + "width = 60\n", 5, 9, "cannot redefine existing integer 'width'", false},
        {"unclosed string", "[[item]]\nlabel = \"Контакти\n", 2, 18, "unescaped control characters", false},
        {"string for a number", "[layout]\ntop = \"100\"\n" + item, 2, 7,
         "[layout]: top is a string; accepted: an integer from 0 to 1000"},
        {"below range", "[layout]\nitems-left = 0\n" + item, 2, 14,
         "[layout]: items-left is 0; accepted: an integer from 1 to 1000"},
        {"above range", "[layout]\nend-item-spacing = 51\n" + item, 2, 20,
         "[layout]: end-item-spacing is 51; accepted: an integer from 0 to 50"},
        {"beyond 32 bits", "[layout]\ntop = 4294967396\n" + item, 2, 7,
         "[layout]: top is 4294967396; accepted: an integer from 0 to 1000"},
        {"floating-point width", "[[item]]\nlabel = \"Контакти\"\nwidth = 58.0\nurl = \"contacts_u.php\"\n", 3, 9,
         "main item 1: width is a floating-point number; accepted: an integer from 1 to 1000, or \"auto\""},
        {"typo in layout", "[layout]\nitme-height = 12\n" + item, 2, 1,
         "[layout]: unknown key 'itme-height'; the keys here are top, items-left, sub-items-left, "
         "sub2-items-left, item-height, sub-item-height, item-spacing, sub-item-spacing, sub2-item-spacing, "
         "end-item-spacing"},
        {"active path in layout", "[layout]\nactive-item = 2\n" + item, 2, 1,
         "[layout]: unknown key 'active-item'; the active path belongs to each page: give it on the command "
         "line (--active-item)"},
        {"sub3 mark on a sub item",
         "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\nlabel = \"Аудит\"\nwidth = 73\n"
         "url = \"audit_u.html\"\nsub3 = true\n",
         8, 1, "sub item 1.1: unknown key 'sub3'; the keys here are label, width, url, block-height, link"},
        {"markup of another name", "markup = \"semantic\"\n" + item, 1, 10,
         "the file: markup is 'semantic'; accepted: \"classic\" or \"nav\""},
        {"markup not a text", "markup = true\n" + item, 1, 10,
         "the file: markup is a boolean; accepted: \"classic\" or \"nav\""},
        {"typo in a table name", "[layuot]\ntop = 1\n" + item, 1, 2,
         "the file: unknown key 'layuot'; the keys here are layout, menu, item, navigation, style, markup, template"},
        {"width neither a number nor auto", "[[item]]\nlabel = \"Контакти\"\nwidth = \"wide\"\nurl = \"c_u.php\"\n",
         3, 9, "main item 1: width is \"wide\"; accepted: an integer from 1 to 1000, or \"auto\""},
        {"style not a table", "style = 1\n" + item, 1, 9, "[style] is an integer; accepted: a table, written [style]"},
        {"style key misspelt", "[style]\nfont-sise = 10\n" + item, 2, 1,
         "[style]: unknown key 'font-sise'; the keys here are font, font-size, bold, padding-left, scale, separator, main, sub"},
        {"scale out of range", "[style]\nscale = 5\n" + item, 2, 9,
         "[style]: scale is 5; accepted: an integer from 1 to 4"},
        {"empty font", "[style]\nfont = \"\"\n" + item, 2, 8, "[style]: font is empty" + plain},
        {"level not a table", "[style]\nmain = \"blue\"\n" + item, 2, 8,
         "[style]: main is not a table; accepted: a table, written [style.main]"},
        {"state not a table", "[style.sub]\nover = \"#FFFFFF\"\n" + item, 2, 8,
         "[style.sub]: over is not a table; accepted: an inline table such as { text = \"#FFFFFF\", background = "
         "\"#336699\" }"},
        {"short colour", "[style.main]\nclosed = { text = \"#FFF\", background = \"#336699\" }\n" + item, 2, 19,
         "[style.main] closed: text is \"#FFF\"; accepted: a colour written #RRGGBB, six hexadecimal digits such as "
         "\"#336699\""},
        {"colour not hexadecimal", "[style.main]\nopen = { text = \"#FFFFFG\", background = \"#336699\" }\n" + item,
         2, 17,
         "[style.main] open: text is \"#FFFFFG\"; accepted: a colour written #RRGGBB, six hexadecimal digits such as "
         "\"#336699\""},
        {"state without a background", "[style.main]\nopen = { text = \"#FFFFFF\" }\n" + item, 2, 8,
         "[style.main] open: background is missing; accepted: a colour written #RRGGBB, six hexadecimal digits such "
         "as \"#336699\""},
        {"state with a key of its own",
         "[style.main]\nopen = { text = \"#FFFFFF\", background = \"#000000\", shade = 1 }\n" + item, 2, 52,
         "[style.main] open: unknown key 'shade'; the keys here are text, background"},
        {"typo in an item", item + "lable = \"Ще\"\n", 5, 1,
         "main item 1: unknown key 'lable'; the keys here are label, width, url, sub-item"},
        {"layout not a table", "layout = 5\n" + item, 1, 10,
         "[layout] is an integer; accepted: a table, written [layout]"},
        {"no main items", "[layout]\ntop = 1\n", 1, 1, "main items: there are none; accepted: 1 to 8 [[item]] tables"},
        {"empty list of main items", "item = []\n", 1, 8,
         "main items: there are none; accepted: 1 to 8 [[item]] tables"},
        {"items not tables", "item = 5\n", 1, 8, "item is an integer; accepted: main items written as [[item]] tables"},
        {"nine main items", manyItems, 33, 1, "main items: this is number 9 of 9; accepted: 1 to 8"},
        {"seventeen sub items", manySubItems, 68, 1,
         "sub items of main item 1: this is number 17 of 17; accepted: at most 16"},
        {"missing width", "[[item]]\nlabel = \"Контакти\"\nurl = \"contacts_u.php\"\n", 1, 1,
         "main item 1: width is missing; accepted: an integer from 1 to 1000, or \"auto\""},
        {"missing label", "\n[[item]]\nwidth = 58\nurl = \"contacts_u.php\"\n", 2, 1,
         "main item 1: label is missing" + label},
        {"item with neither", "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n", 1, 1,
         "main item 1: url is missing; accepted: a url for a main item without sub items, or [[item.sub-item]] "
         "tables under it"},
        {"links without block height",
         "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\nlabel = \"Супровід\"\nwidth = 59\n"
         "[[item.sub-item.link]]\ntitle = \"Підтримка\"\nurl = \"support_u.html\"\n",
         4, 1, "sub item 1.1: block-height is missing; accepted: an integer from 1 to 1000"},
        {"block height without links",
         "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\nlabel = \"Аудит\"\nwidth = 73\n"
         "url = \"audit_u.html\"\nblock-height = 36\n",
         8, 16,
         "sub item 1.1: block-height is given, but the sub item has no sub2 links; accepted: block-height only "
         "for a sub item with [[item.sub-item.link]] tables"},
        {"quote in a url", "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = 'contacts\"_u.php'\n", 4, 7,
         "main item 1: url holds \"" + target},
        {"angle bracket in a url", "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = \"<contacts_u.php\"\n", 4, 7,
         "main item 1: url holds <" + target},
        {"blank after a url", "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = \"contacts_u.php \"\n", 4, 7,
         "main item 1: url ends with a blank" + target},
        {"blank before a url", "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = \" contacts_u.php\"\n", 4, 7,
         "main item 1: url begins with a blank" + target},
        {"empty url", "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = \"\"\n", 4, 7,
         "main item 1: url is empty" + target},
        {"tab in a label", "[[item]]\nlabel = \"Ми\\tви\"\nwidth = 58\nurl = \"contacts_u.php\"\n", 2, 9,
         "main item 1: label holds the control character U+0009" + label},
        {"empty landmark name", item + "[menu]\nlabel = \"\"\n", 6, 9, "[menu]: label is empty" + label},
        {"language of another name", item + "[menu]\nlanguage = \"de\"\n", 6, 12,
         "[menu]: language is 'de'; accepted: \"uk\" (Ukrainian) or \"en\" (English)"},
        {"fold width out of range", item + "[menu]\nfold-width = -1\n", 6, 14,
         "[menu]: fold-width is -1; accepted: an integer from 0 to 10000"},
        {"block height left out of a classic file",
         "markup = \"classic\"\n[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\n"
         "label = \"Супровід\"\nwidth = 59\n[[item.sub-item.link]]\ntitle = \"Підтримка\"\nurl = \"support_u.html\"\n",
         5, 1, "sub item 1.1: block-height is missing; accepted: an integer from 1 to 1000"},
        {"url of a branch in a nav file still a target",
         "markup = \"nav\"\n[[item]]\nlabel = \"Lessons\"\nurl = \"<lessons>\"\n[[item.sub-item]]\n"
         "label = \"Piano\"\nurl = \"piano.html\"\n",
         4, 7, "main item 1: url holds <" + target},
        {"second block of control characters in a label",
         "[[item]]\nlabel = \"Кон\\u0085такти\"\nwidth = 58\nurl = \"contacts_u.php\"\n", 2, 9,
         "main item 1: label holds the control character U+0085" + label},
        // An override shows "Ціни" and what follows reversed: the label would read as another.
        {"bidirectional override in a label",
         "[[item]]\nlabel = \"Ціни\\u202Eанижз\"\nwidth = 58\nurl = \"contacts_u.php\"\n", 2, 9,
         "main item 1: label holds the bidirectional control character U+202E, which shows the text after it in "
         "another order than it is written (none of U+202A to U+202E and U+2066 to U+2069 is accepted)" + label},
        {"bidirectional isolate in a title",
         "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\nlabel = \"Супровід\"\nwidth = 59\n"
         "block-height = 12\n[[item.sub-item.link]]\ntitle = \"Під\u2067тримка\"\nurl = \"support_u.html\"\n",
         9, 9,
         "sub2 link 1.1.1: title holds the bidirectional control character U+2067, which shows the text after it in "
         "another order than it is written (none of U+202A to U+202E and U+2066 to U+2069 is accepted); accepted: "
         "text, not empty, without control characters, whose only markup is <br> and character references such as "
         "&nbsp;"},
        {"bidirectional embedding in a url",
         "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = \"contacts\\u202B_u.php\"\n", 4, 7,
         "main item 1: url holds the bidirectional control character U+202B, which shows the text after it in "
         "another order than it is written (none of U+202A to U+202E and U+2066 to U+2069 is accepted)" + target},
        {"tab in a title",
         "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\nlabel = \"Супровід\"\nwidth = 59\n"
         "block-height = 12\n[[item.sub-item.link]]\ntitle = \"Під\\tтримка\"\nurl = \"support_u.html\"\n",
         9, 9,
         "sub2 link 1.1.1: title holds the control character U+0009; accepted: text, not empty, without control "
         "characters, whose only markup is <br> and character references such as &nbsp;"},
        {"sub3 not a boolean",
         "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\nlabel = \"Супровід\"\nwidth = 59\n"
         "block-height = 12\n[[item.sub-item.link]]\ntitle = \"Підтримка\"\nurl = \"support_u.html\"\nsub3 = \"так\"\n",
         11, 8, "sub2 link 1.1.1: sub3 is a string; accepted: true or false"},
        {"picture folder not a text", item + "[menu]\nimage-path = 5\n", 6, 14,
         "[menu]: image-path is an integer" + folder},
        // The preview writes the pictures at this prefix below its folder.
        {"picture folder above the page", item + "[menu]\nimage-path = \"../img/\"\n", 6, 14,
         "[menu]: image-path holds the part .." + folder},
        {"picture folder climbing back", item + "[menu]\nimage-path = \"img/../../x/\"\n", 6, 14,
         "[menu]: image-path holds the part .." + folder},
        {"picture folder on a host of the page's scheme", item + "[menu]\nimage-path = \"//pictures.example.com/\"\n",
         6, 14, "[menu]: image-path starts with //" + folder},
        {"picture folder with a backslash", item + "[menu]\nimage-path = 'img\\menu\\'\n", 6, 14,
         "[menu]: image-path holds \\" + folder},
        {"31 quick jumps", manyJumps, 96, 1, "quick-jump options: this is number 31 of 31; accepted: at most 30"},
        {"five banners", manyBanners, 21, 1, "partner banners: this is number 5 of 5; accepted: at most 4"},
        {"quick jumps not a list", item + "[navigation]\nquick-jump = false\n", 6, 14,
         "quick-jump is a boolean; accepted: quick-jump options written as [[navigation.quick-jump]] tables"},
        {"search not a flag", item + "[navigation]\nsearch = \"ні\"\n", 6, 10,
         "[navigation]: search is a string; accepted: true or false"},
        {"quote in the search text", item + "[navigation]\nsearch-text = 'Пошук \"всюди\"'\n", 6, 15,
         "[navigation]: search-text holds \"" + plain},
        {"empty search button", item + "[navigation]\nsearch-button = \"\"\n", 6, 17,
         "[navigation]: search-button is empty" + plain},
        {"separator with a blank at its end", item + "[navigation]\nseparator = \"img/line.gif \"\n", 6, 13,
         "[navigation]: separator ends with a blank" + target},
        {"misspelt navigation key", item + "[navigation]\nserch-text = \"Пошук\"\n", 6, 1,
         "[navigation]: unknown key 'serch-text'; the keys here are search, search-text, search-button, "
         "quick-jump-caption, separator, quick-jump, banner"},
        {"banner of no width",
         item + "[[navigation.banner]]\naddress = \"https://a.example/\"\nimage = \"img/a.gif\"\nalt = \"А\"\n"
                "width = 0\n",
         9, 9, "banner 1: width is 0; accepted: an integer from 1 to 1000"},
        {"picture folder of percent-encoded dots", item + "[menu]\nimage-path = \"%2e%2e/%2e%2e/\"\n", 6, 14,
         "[menu]: image-path holds %" + folder},
        {"picture folder on another host", item + "[menu]\nimage-path = \"https://pictures.example.com/menu/\"\n", 6,
         14, "[menu]: image-path holds :" + folder},
        {"picture folder with a query", item + "[menu]\nimage-path = \"img/?v=2/\"\n", 6, 14,
         "[menu]: image-path holds ?" + folder},
        {"script in a title", link("Підтримка<script>alert(1)</script>", "support_u.html"), 9, 9,
         "sub2 link 1.1.1: title holds the markup <script>" + title},
        {"title that closes the block", link("</TABLE></DIV>Угода", "sla_u.php"), 9, 9,
         "sub2 link 1.1.1: title holds the markup </TABLE>" + title},
        {"bare ampersand in a title", link("Ціни & знижки", "prices_u.html"), 9, 9,
         "sub2 link 1.1.1: title holds an & that starts no character reference (write it as &amp;)" + title},
        {"closing bracket alone in a title", link("Ціни -> знижки", "prices_u.html"), 9, 9,
         "sub2 link 1.1.1: title holds > outside <br>" + title},
        {"script in a url", link("Чат", "javascript:alert(document.cookie)"), 10, 7,
         "sub2 link 1.1.1: url is a javascript: address that is more than a call of a page's function without "
         "arguments" + target},
        {"script call with an argument", link("Чат", "JavaScript:openchat(1)"), 10, 7,
         "sub2 link 1.1.1: url is a javascript: address that is more than a call of a page's function without "
         "arguments" + target},
        {"data address", link("Чат", "data:text/html,<b>"), 10, 7, "sub2 link 1.1.1: url holds <" + target},
        {"another scheme", link("Файл", "file:///etc/passwd"), 10, 7, "sub2 link 1.1.1: url is a file: address" + target},
        {"no-break space before a url", link("Чат", "\u00a0chat_u.html"), 10, 7,
         "sub2 link 1.1.1: url begins with the blank U+00A0" + target},
        {"ideographic space after a url", link("Чат", "chat_u.html\u3000"), 10, 7,
         "sub2 link 1.1.1: url ends with the blank U+3000" + target},
        {"quote in a banner's alt",
         item + "[[navigation.banner]]\naddress = \"https://a.example/\"\nimage = \"img/a.gif\"\nalt = 'А\"'\n"
                "[[navigation.banner]]\naddress = \"https://b.example/\"\nimage = \"img/b.gif\"\nalt = \"Б\"\n",
         8, 7, "banner 1: alt holds \"" + plain},
    };
    for (const auto &c : cases) {
        // Adds the name of the row to each failure inside this pass of the loop; without it a
        // failed check would show only the line in the loop, which is the same for all rows.
        SCOPED_TRACE(c.name);
        // The third argument is a fresh copy of the fixture's content for each row, so nothing
        // from one reading can reach the next.
        const ProjectReading reading = readProject(c.text, "site.toml", baseContent());
        // One fault anywhere is enough to withhold the project: a caller gets no partly filled one
        // beside the problems.
        EXPECT_FALSE(reading.project.has_value());
        // A fault must not bring others in its wake: a width of the wrong type is not reported as
        // missing too, and "data:text/html,<b>" is reported for its < but not for its scheme as
        // well. The check is an ASSERT because front() on an empty list is undefined; when it
        // fails it leaves the whole test, so the rows after it are not run.
        ASSERT_EQ(reading.problems.size(), 1u) << ::testing::PrintToString(problemLines(reading));
        const ProjectProblem &problem = reading.problems.front();
        EXPECT_EQ(problem.file, "site.toml");
        EXPECT_EQ(problem.line, c.line);
        EXPECT_EQ(problem.column, c.column);
        // Syntax errors carry the wording of the TOML parser, so those rows look for a
        // characteristic part only. The rows that leave the flag out get true and compare the full
        // message.
        if (c.whole)
            EXPECT_EQ(problem.message, c.message);
        else
            EXPECT_NE(problem.message.find(c.message), std::string::npos) << problem.message;
    }
}

// Reading goes on after a fault, so a single pass lists what is wrong in [layout] and in the
// items. The order is that of the lines in the file, with unknown keys sorted in among the bad
// values and not gathered at the end.
TEST(ProjectFile, EveryProblemAtOnceInFileOrder)
{
    const std::string text = "[layout]\n"
                             "top = -1\n"
                             "wrong = 1\n"
                             "[[item]]\n"
                             "label = \"\"\n"
                             "width = 0\n"
                             "url = \"a b \"\n";
    // The name has a folder in it to show that it appears in the lines as given, not shortened to
    // the last part.
    const ProjectReading reading = readProject(text, "dir/site.toml", baseContent());
    EXPECT_FALSE(reading.project.has_value());
    // Comparing the whole list at once checks number, order and wording together, in the form
    // file:line:column: message.
    EXPECT_EQ(problemLines(reading),
              (std::vector<std::string>{
                  "dir/site.toml:2:7: [layout]: top is -1; accepted: an integer from 0 to 1000",
                  "dir/site.toml:3:1: [layout]: unknown key 'wrong'; the keys here are top, items-left, "
                  "sub-items-left, sub2-items-left, item-height, sub-item-height, item-spacing, sub-item-spacing, "
                  "sub2-item-spacing, end-item-spacing",
                  "dir/site.toml:5:9: main item 1: label is empty; accepted: text, not empty, without control "
                  "characters",
                  "dir/site.toml:6:9: main item 1: width is 0; accepted: an integer from 1 to 1000, or \"auto\"",
                  "dir/site.toml:7:7: main item 1: url ends with a blank; accepted: a page name, a relative path, "
                  "an http:, https:, mailto: or tel: address or a call javascript:NAME(), not empty, without \", <, >, control characters or blanks at either end",
              }));
}

// Keeps a badly broken file from flooding the output: after MaxProblems entries the list ends with
// one more that counts the rest. Both the last entry listed and that closing one are checked, so
// an error by one at the cap shows up.
TEST(ProjectFile, ManyProblemsStopAfterTheCap)
{
    // Eight items of five lines with three faults each make 24 problems. The number of items stays
    // within the limit of 8, as a ninth would add a problem of its own and upset the count.
    std::string text;
    for (int n = 1; n <= 8; ++n)
        text += "[[item]]\nlabel = \"Пункт\"\nwidth = 0\nurl = \"\"\nextra = 1\n"; // three problems each
    const ProjectReading reading = readProject(text, "site.toml", baseContent());
    // Stops the test before the two indexed accesses below, which would reach past the end of a
    // shorter list.
    ASSERT_EQ(reading.problems.size(), MaxProblems + 1);
    EXPECT_EQ(reading.problems[MaxProblems - 1].text(),
              "site.toml:34:7: main item 7: url is empty; accepted: a page name, a relative path, an http:, https:, mailto: or tel: address or a call javascript:NAME(), not empty, without \", <, "
              ">, control characters or blanks at either end");
    EXPECT_EQ(reading.problems[MaxProblems].text(),
              "site.toml:35:1: 4 more problems from here on, not listed; mend the ones above and read the file "
              "again");
}

// Text that is not UTF-8 is turned down with the place given twice: the line and column count
// characters, the offset counts bytes. For the stray byte in the label, 9 bytes of the first line,
// 9 up to the opening quote and 6 for three Cyrillic letters give offset 24, while the column is 9
// + 3 + 1 = 13.
TEST(ProjectFile, NotUtf8NamesTheByteOffset)
{
    // The rows cover different ways to fail: 0xFF occurs nowhere in UTF-8; 0xD0 opens a two-byte
    // character that the end of the text cuts off; 0xCA would need a continuation byte, but 0xEE
    // follows; and ED A0 80 has the shape of a three-byte character but stands for the surrogate
    // U+D800, which UTF-8 excludes.
    const struct {
        const char *name;
        std::string text;
        std::string problem;
    } cases[] = {
        {"stray byte in a label",
         "[[item]]\nlabel = \"Ком\xff"
         "панія\"\n",
         "site.toml:2:13: the byte 0xFF at offset 24 (counted from 0) is not UTF-8; accepted: UTF-8 text"},
        {"cut character at the end", "[layout]\n# коментар \xd0",
         "site.toml:2:12: the byte 0xD0 at offset 28 (counted from 0) is not UTF-8; accepted: UTF-8 text"},
        {"Windows-1251 text", "[[item]]\nlabel = \"\xca\xee\xec\"\n",
         "site.toml:2:10: the byte 0xCA at offset 18 (counted from 0) is not UTF-8; accepted: UTF-8 text"},
        {"encoded surrogate", "a = \"\xed\xa0\x80\"\n",
         "site.toml:1:6: the byte 0xED at offset 5 (counted from 0) is not UTF-8; accepted: UTF-8 text"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectReading reading = readProject(c.text, "site.toml", baseContent());
        EXPECT_FALSE(reading.project.has_value());
        // Only the first bad byte is named, although the Windows-1251 row has three in a row.
        // Nothing else is reported either: the last row has an unknown key and no main items, yet
        // gets no line for them, so the encoding is settled before the content is judged.
        EXPECT_EQ(problemLines(reading), std::vector<std::string>{c.problem});
    }
}
