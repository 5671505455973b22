// SPDX-License-Identifier: MIT
#include "html/TagBuilders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace {

using namespace telvo;

// One builder call and the exact text it must give. actual is filled in while the table is being
// built, so the builders of a test have all run before the first comparison.
struct BuilderCase {
    const char *name;
    std::string actual;
    std::string expected;
};

// Compares with EXPECT_EQ rather than ASSERT_EQ, so a failing case does not hide those after it.
// The name has to go into the message, because every case fails on the same line.
void expectAll(const std::vector<BuilderCase> &cases)
{
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(TagBuilders, SampleCallsOfTheTestCommand)
{
    // The blanks count here. Gen_Img puts its extra attributes straight after the closing quote of
    // name, so they need a blank of their own, while Gen_Td adds one itself: " class=\"Td1\""
    // therefore ends up behind two.
    expectAll({
        {"img", Gen_Img(12, 100, "img1.gif", "img1", "alt=\"img1\"", false),
         R"x(<IMG src="img1.gif" height="12" width="100" name="img1"alt="img1" border="0">)x"},
        {"a", Gen_A("file1.html", "class1", "file1.html", "OpenImage(1)", "OverImage(1)", "OutImage(1)"),
         R"x(<A href="file1.html" class="class1" onClick="OpenImage(1)" onMouseOver="OverImage(1)" onMouseOut="OutImage(1)">file1.html</A>)x"},
        {"table", Gen_Table("Table content", "100%", "200", "0", "0"),
         R"x(<TABLE height="100%" width="200" cellpadding="0" cellspacing="0">Table content</TABLE>)x"},
        {"tr", Gen_Tr("TR content"), "<TR>TR content</TR>"},
        {"td", Gen_Td("TD content", "center", "bottom", "100%", "50", " class=\"Td1\""),
         R"x(<TD align="center" valign="bottom" height="100%" width="50"  class="Td1">TD content</TD>)x"},
        {"div", Gen_Div("div1", "class1", "top:100px", "DIV content"),
         R"x(<DIV id="div1" class="class1" style="top:100px">DIV content</DIV>)x"},
        {"css", Gen_CssElement("A", "type1", "color:#56F890;font-size:14px;font-family:Arial"),
         "A.type1{color:#56F890;font-size:14px;font-family:Arial}"},
    });
}

TEST(TagBuilders, GenericTagAndComment)
{
    // The last argument of Gen_Tag decides whether the content's end tag follows: BODY with false
    // stays open. A blank comes after the tag's name only when there are attributes, so Gen_Tr
    // gives <TR> and not <TR >.
    expectAll({
        {"no attributes, no blank", Gen_Tr(""), "<TR></TR>"},
        {"body opening tag", Gen_Tag("BODY", "", "bgcolor=\"#FFFFFF\"", false), R"x(<BODY bgcolor="#FFFFFF">)x"},
        {"end tag", Gen_Tag("B", "x", "", true), "<B>x</B>"},
        {"comment", Gen_Comment("3 ACTIVE"), "<!--3 ACTIVE-->"},
        {"empty comment", Gen_Comment(""), "<!---->"},
    });
}

TEST(TagBuilders, LeftOutAttributesAndEmptyValues)
{
    // Which empty values vanish depends on the builder: Gen_Div writes class and style even when
    // empty, and Gen_A keeps href but drops class and the events. Where Gen_Table or Gen_Td leaves
    // out its first attributes, their separating blank stays if anything follows, as in <TABLE
    // cellpadding, but with no attributes at all there is no blank. The comparison is byte for
    // byte, so tidying these blanks breaks the cases.
    expectAll({
        {"div keeps empty class and style", Gen_Div("d", "", "", ""), R"x(<DIV id="d" class="" style=""></DIV>)x"},
        {"a with nothing but content", Gen_A("", "", "x"), R"x(<A href="">x</A>)x"},
        {"a with only a click script", Gen_A("", "", "x", "go()"), R"x(<A href="" onClick="go()">x</A>)x"},
        {"a without class keeps the event order", Gen_A("p.html", "", "x", "", "over()", "out()"),
         R"x(<A href="p.html" onMouseOver="over()" onMouseOut="out()">x</A>)x"},
        {"img bordered", Gen_Img(1, 2, "s", "n", "", true), R"x(<IMG src="s" height="1" width="2" name="n">)x"},
        {"img plain", Gen_Img(1, 2, "s", "n", "", false), R"x(<IMG src="s" height="1" width="2" name="n" border="0">)x"},
        {"img negative size", Gen_Img(-5, 0, "s", "n", " alt=\"\"", true),
         R"x(<IMG src="s" height="-5" width="0" name="n" alt="">)x"},
        {"table without attributes", Gen_Table("c", "", "", "", ""), "<TABLE>c</TABLE>"},
        {"table without height", Gen_Table("c", "", "", "0", "0"), R"x(<TABLE  cellpadding="0" cellspacing="0">c</TABLE>)x"},
        {"td without attributes", Gen_Td("c"), "<TD>c</TD>"},
        {"td align only", Gen_Td("c", "left"), R"x(<TD align="left">c</TD>)x"},
        {"td valign only", Gen_Td("c", "", "top"), R"x(<TD  valign="top">c</TD>)x"},
        {"td extra only", Gen_Td("c", "", "", "", "", "class=\"sub2\""), R"x(<TD  class="sub2">c</TD>)x"},
        {"td extra with own blank", Gen_Td("c", "", "", "", "", " class=\"sub2\""), R"x(<TD   class="sub2">c</TD>)x"},
        {"css without class", Gen_CssElement("A", "", "x:1"), "A{x:1}"},
        {"css without element", Gen_CssElement("", "sub2", "x:1"), ".sub2{x:1}"},
        {"css pseudo-class", Gen_CssElement("A", "sub2link:hover", ""), "A.sub2link:hover{}"},
    });
}

TEST(TagBuilders, TextPassesThroughUnescaped)
{
    // Holds a tag, an entity, quotes, a bare ampersand and letters outside ASCII. The quotes come
    // out unchanged even inside href and class, so text that must be escaped has to be escaped
    // before it reaches a builder.
    const std::string raw = "<br>&nbsp;\"Облік\" & <i>";
    expectAll({
        {"content", Gen_Tr(raw), "<TR>" + raw + "</TR>"},
        {"attribute", Gen_A(raw, raw, raw), "<A href=\"" + raw + "\" class=\"" + raw + "\">" + raw + "</A>"},
        {"comment", Gen_Comment(raw), "<!--" + raw + "-->"},
    });
}

} // namespace

namespace {

using namespace telvo;

// Writes through a TextOut over a copy of before, with the room given.
template <typename Write>
std::string appended(std::string before, std::size_t room, Write write)
{
    {
        // The inner block ends the writer's life before the string is returned. Until then the
        // string may still hold room beyond the text; returning it from inside the block would not
        // give the trimmed result.
        TextOut out(before, room);
        write(out);
    }
    return before;
}

TEST(TagBuilders, AppendingFormsKeepWhatTheBufferHolds)
{
    // Each expected text begins with this, so a builder that cleared the buffer or wrote from its
    // start would fail.
    const std::string held = "<!--kept-->\n";
    // std::function lets lambdas of different types share one table, and lets each be run again
    // for every size of room.
    const struct {
        const char *name;
        std::function<void(TextOut &)> write;
        std::string expected;
    } cases[] = {
        {"img after text",
         [](TextOut &o) { appendImg(o, 12, 100, {"img/", "m0-3-cl.gif"}, {"menuimg", "0-3"}, {}, false); },
         held + R"x(<IMG src="img/m0-3-cl.gif" height="12" width="100" name="menuimg0-3" border="0">)x"},
        {"two builders one after the other",
         [](TextOut &o) {
             appendTr(o, "a");
             appendTd(o, "b", "left");
         },
         held + R"x(<TR>a</TR><TD align="left">b</TD>)x"},
        {"element opened, filled and closed in place",
         [](TextOut &o) {
             // A value given as a list is its parts joined with nothing between them: the id
             // becomes mcont3-1-1 and the style top:-7px. The open calls write start tags only, so
             // the end tags below must be written by hand, innermost first.
             openDiv(o, {"mcont", "3-1", "-1"}, "mcont3style", {"top:", DecimalText(-7), "px"});
             openTable(o, {}, {}, "0", "0");
             openTr(o);
             openTd(o, {}, {}, {}, {}, "class=\"sub2\"");
             o += "x";
             appendEndTag(o, "TD");
             appendEndTag(o, "TR");
             appendEndTag(o, "TABLE");
             appendEndTag(o, "DIV");
         },
         held
             + R"x(<DIV id="mcont3-1-1" class="mcont3style" style="top:-7px">)x"
             + R"x(<TABLE  cellpadding="0" cellspacing="0"><TR><TD  class="sub2">x</TD></TR></TABLE></DIV>)x"},
        {"scripts left out when every part is empty",
         [](TextOut &o) { openA(o, "p.html", {}, {"", ""}, {}, {"out(", DecimalText(2), ")"}); },
         held + R"x(<A href="p.html" onMouseOut="out(2)">)x"},
        {"comment and rule from parts",
         [](TextOut &o) {
             appendComment(o, {"3", ".", "1", " ACTIVE"});
             // The lowest 64-bit number is made by a subtraction because 9223372036854775808
             // without its sign does not fit the type. It is also the longest text a DecimalText
             // can be asked for, 20 characters.
             appendCssElement(o, "", "sub2", {"left:", DecimalText(std::int64_t{-9223372036854775807} - 1), "px"});
         },
         held + "<!--3.1 ACTIVE-->.sub2{left:-9223372036854775808px}"},
        {"tag with attributes from parts and without", [](TextOut &o) {
             appendTag(o, "BODY", {}, {"a=1", " b=", DecimalText(2)}, false);
             // A list of empty parts counts as no attributes, so this gives <B> without a blank
             // before the bracket.
             appendTag(o, "B", "x", {"", ""}, true);
         },
         held + "<BODY a=1 b=2><B>x</B>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // With room to spare, with none at all, and with less than one tag needs.
        for (std::size_t room : {std::size_t{4096}, std::size_t{0}, std::size_t{5}})
            EXPECT_EQ(appended(held, room, c.write), c.expected) << "room " << room;
    }
}

// A part given a flag is written only when the flag is on, and an attribute made of it is left out with it, as one
// given an empty value is.
TEST(TagBuilders, PartsWrittenOnlyWhenOn)
{
    // A part that is switched on but has no text. The attribute must go by what would be written
    // and not by the flag alone, or the third case would give onClick="".
    const std::string_view empty;
    const std::string_view name = "go";
    const struct {
        const char *name;
        std::function<void(TextOut &)> write;
        const char *expected;
    } cases[] = {
        {"on",
         [&](TextOut &o) {
             o.append(aStartParts("p", noText, when(true, fixed<"f(">, name, fixed<")">), noText, noText));
         },
         R"x(<A href="p" onClick="f(go)">)x"},
        {"off",
         [&](TextOut &o) {
             o.append(aStartParts("p", noText, when(false, fixed<"f(">, name, fixed<")">), noText, noText));
         },
         R"x(<A href="p">)x"},
        {"on with nothing to write",
         [&](TextOut &o) { o.append(aStartParts("p", noText, when(true, empty), noText, noText)); },
         R"x(<A href="p">)x"},
        {"whole tags in a line", [&](TextOut &o) {
             // The first pass writes <TR>go and the second go</TR>, so each tag appears once
             // although both stand in the same append call.
             for (bool on : {true, false})
                 o.append(when(on, trStartParts()), name, when(!on, endTagParts<"TR">()));
         },
         "<TR>gogo</TR>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t room : {std::size_t{4096}, std::size_t{0}})
            EXPECT_EQ(appended({}, room, c.write), c.expected) << "room " << room;
    }
}

// The writer works on the caller's string, which is to be read only once the writer is gone; hence
// the inner blocks.
TEST(TagBuilders, TextOutEndsAtWhatWasWritten)
{
    // Room left over is cut away, and a second writer goes on at the end.
    std::string text = "ab";
    {
        TextOut out(text, 100);
        out += 'c';
        out.append("de", DecimalText(-12), Pieces{"", "f"});
        // The size counts the text already there but not the spare room: 2 for ab, 1 for c, 2 for
        // de, 3 for -12 and 1 for f. The empty piece adds nothing.
        EXPECT_EQ(out.size(), 9U);
    }
    EXPECT_EQ(text, "abcde-12f");
    {
        TextOut out(text, 1);
        // Far more than the room of 1 asked for, so the buffer has to grow and carry the first
        // nine bytes along.
        out += std::string(300, 'x');
    }
    EXPECT_EQ(text.size(), 309U);
    EXPECT_EQ(text.substr(0, 9), "abcde-12f");
    // From the tenth byte to the end there is nothing but x, so no unused room is left inside or
    // after the text.
    EXPECT_EQ(text.find_first_not_of('x', 9), std::string::npos);
}

TEST(TagBuilders, TextOutCopiesATextOfEveryLengthWhole)
{
    // Every way of copying a part, up to a few bytes, up to 8, 16 and 32, and beyond, each through both appends.
    std::string source;
    // Eighty different characters, from '!' to 'p', so that a byte copied from the wrong place
    // shows.
    for (int n = 0; n < 80; ++n)
        source += static_cast<char>('!' + n);
    for (std::size_t length = 0; length <= 70; ++length) {
        // Starting at 5 leaves other characters on both sides of the part. The longest ends at 75,
        // within the 80, so substr never cuts it short.
        const std::string_view part = std::string_view(source).substr(5, length);
        std::string text = "x";
        {
            // With so little room the longer parts make the buffer grow in the middle of copying.
            TextOut out(text, 1);
            out += part;
            out.append(part, "|", part);
        }
        // One copy comes from += and two from append; at length 0 only x| remains.
        EXPECT_EQ(text, "x" + std::string(part) + std::string(part) + "|" + std::string(part)) << length;
    }
}

TEST(TagBuilders, NumbersAreWrittenInDecimalAtEveryLength)
{
    // Each number of digits below 1,000 and either side of it, held as text and written in a line.
    const struct {
        std::int64_t value;
        std::string_view text;
    } cases[] = {
        {0, "0"},       {7, "7"},       {9, "9"},         {10, "10"},     {42, "42"},     {99, "99"},
        {100, "100"},   {105, "105"},   {110, "110"},     {196, "196"},   {999, "999"},   {1000, "1000"},
        {1024, "1024"}, {-1, "-1"},     {-999, "-999"},   {2147483647, "2147483647"}, {-2147483648, "-2147483648"},
        {4294967296, "4294967296"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecimalText(c.value).view(), c.text);
        // The 32-bit form is tried only where the cast keeps the value: 4294967296 is left out,
        // while both ends of the 32-bit range are included.
        if (c.value >= std::numeric_limits<std::int32_t>::min() && c.value <= std::numeric_limits<std::int32_t>::max()) {
            EXPECT_EQ(DecimalText(static_cast<std::int32_t>(c.value)).view(), c.text);
        }
        std::string line;
        {
            TextOut out(line, 0);
            // The brackets show that the number writes its own characters and nothing around them.
            out.append('(', Decimal{c.value}, ')');
        }
        EXPECT_EQ(line, "(" + std::string(c.text) + ")");
    }
}

} // namespace
