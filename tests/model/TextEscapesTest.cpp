// SPDX-License-Identifier: MIT
#include "model/TextEscapes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace telvo;

namespace {

// Runs the escape tables, the script string writer and the title writer over lists of inputs with
// their exact expected output. Each loop sets a SCOPED_TRACE, so a failure names its case and the
// later cases still run. The functions under test append to a string that the caller owns.
// withTable therefore starts that string with "kept|", and a table that overwrote or cleared
// earlier output would fail its cases.
std::string withTable(const EscapeTable &table, std::string_view text)
{
    std::string out = "kept|";
    table.append(out, text);
    return out;
}

} // namespace

TEST(TextEscapes, EachTableReplacesItsBytesAndKeepsTheRest)
{
    const struct {
        const char *name;
        const EscapeTable &table;
        std::string_view text;
        std::string_view written;
    } cases[] = {
        {"attribute, nothing to escape", attributeEscapes, "img/menu_u/", "img/menu_u/"},
        {"attribute, empty", attributeEscapes, "", ""},
        {"attribute, all three", attributeEscapes, "a&b\"c'd", "a&amp;b&quot;c&#39;d"},
        {"attribute, at both ends and side by side", attributeEscapes, "&''&", "&amp;&#39;&#39;&amp;"},
        {"attribute, markup stays", attributeEscapes, "<b>", "<b>"},
        {"attribute, UTF-8 stays", attributeEscapes, "Про «нас»'", "Про «нас»&#39;"},
        {"markup, all four", markupEscapes, "a&b<c>d\"e", "a&amp;b&lt;c&gt;d&quot;e"},
        {"markup, apostrophe stays", markupEscapes, "it's", "it's"},
        {"markup, a reference is escaped too", markupEscapes, "&amp;", "&amp;amp;"},
        {"quoted script, quote and backslash", quotedScriptEscapes, "a'b\\c", "a\\'b\\\\c"},
        {"quoted script, double quote stays", quotedScriptEscapes, "\"", "\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withTable(c.table, c.text), "kept|" + std::string(c.written));
        // firstReplaced gives the text's size when nothing has to be replaced, so the two
        // comparisons must agree. "it's" as markup gives 4 == 4 and an unchanged text; "&''&" as
        // an attribute gives 0 against 4 and a changed one. Empty text counts as unchanged, with 0
        // == 0.
        const std::size_t first = c.table.firstReplaced(c.text);
        EXPECT_EQ(first == c.text.size(), c.text == c.written);
    }
}

TEST(TextEscapes, ScriptStringsAreAsciiWithEveryOtherCharacterAsUnicodeEscapes)
{
    const struct {
        const char *name;
        std::string_view text;
        std::string_view written;
    } cases[] = {
        {"empty", "", "\"\""},
        {"plain", "menuimg0-1", "\"menuimg0-1\""},
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"apostrophe stays", "it's", "\"it's\""},
        {"two-byte letters", "Ми", "\"\\u041c\\u0438\""},
        {"control characters and DEL", "\t\x7F", "\"\\u0009\\u007f\""},
        {"beyond the first plane, as a surrogate pair", "a\xF0\x9F\x98\x80z", "\"a\\ud83d\\ude00z\""},
        {"a broken byte stands for its own value", "a\xC3", "\"a\\u00c3\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        appendScriptString(out, c.text);
        EXPECT_EQ(out, c.written);
    }
}

TEST(TextEscapes, NavTitlesLoseTheirLayoutMarkupAndKeepTheirReferences)
{
    // Breaks, non-breaking spaces and blanks count as one kind of gap: a run of them becomes a
    // single space, and none at all at the ends.
    const struct {
        const char *name;
        std::string_view title;
        std::string_view written;
    } cases[] = {
        {"plain words", "Весільні торти", "Весільні торти"},
        {"empty", "", ""},
        {"line breaks of every spelling", "a<br>b<BR/>c<br />d", "a b c d"},
        {"non-breaking spaces and runs of blanks", "a&nbsp;&NBSP; b \t\n c", "a b c"},
        {"nothing at either end", "  &nbsp;a<br> ", "a"},
        {"references stay, next to words", "a&amp;b &#x2014; &#39;c", "a&amp;b &#x2014; &#39;c"},
        {"a lone & and other markup as text", "a & b <i>c</i> >", "a &amp; b &lt;i&gt;c&lt;/i&gt; &gt;"},
        {"a reference too long is text", "&aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa;", "&amp;aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa;"},
        {"an unfinished reference is text", "&amp", "&amp;amp"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        appendNavTitle(out, c.title);
        EXPECT_EQ(out, c.written);
    }
}
