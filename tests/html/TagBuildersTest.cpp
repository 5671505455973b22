#include "html/TagBuilders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace telvo;

struct BuilderCase {
    const char *name;
    std::string actual;
    std::string expected;
};

void expectAll(const std::vector<BuilderCase> &cases)
{
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(TagBuilders, SampleCallsOfTheTestCommand)
{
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
    const std::string raw = "<br>&nbsp;\"Облік\" & <i>";
    expectAll({
        {"content", Gen_Tr(raw), "<TR>" + raw + "</TR>"},
        {"attribute", Gen_A(raw, raw, raw), "<A href=\"" + raw + "\" class=\"" + raw + "\">" + raw + "</A>"},
        {"comment", Gen_Comment(raw), "<!--" + raw + "-->"},
    });
}

} // namespace
