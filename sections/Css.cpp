#include "sections/Css.h"

#include "html/TagBuilders.h"
#include "model/MenuContent.h"

namespace telvo {
namespace {

// The whole sheet with its three numbers at their longest is shorter.
constexpr std::size_t cssTextBound = 1024;

} // namespace

std::string GenCss(const TMenuSettings &settings, const TMenuContent & /*content*/)
{
    const DecimalText l1(settings.ItemsLeft);
    const DecimalText l2(settings.SubItemsLeft);
    const DecimalText l3(settings.Sub2ItemsLeft);

    std::string text;
    {
        TextOut css(text, cssTextBound);
        const auto rule = [&css](std::string_view element, std::string_view cssClass, Pieces body) {
            appendCssElement(css, element, cssClass, body);
            css += '\n';
        };

        // The sheet opens with an HTML comment, not a CSS one, as the site's pages expect.
        appendComment(css, {"External CSS"});
        css += '\n';
        // The hidden classes end without a semicolon; pages have them that way.
        rule("DIV", "mcont1style", {"position:absolute;left:", l1, "px;"});
        rule("DIV", "mcont2style", {"position:absolute;left:", l2, "px;visibility:hidden"});
        rule("DIV", "mcont2actstyle", {"position:absolute;left:", l2, "px;"});
        rule("DIV", "mcont3style", {"position:absolute;left:", l3, "px;visibility:hidden"});
        rule("DIV", "mcont3actstyle", {"position:absolute;left:", l3, "px;"});
        rule("DIV", "formcontstyle", {"position:absolute;left:", l1, "px;"});
        rule("A", "sub2link", {"font-family:Verdana;font-size:10px;color:#6699CC;text-decoration:none;"});
        rule("A", "sub2link:hover", {"color:#3399CC;text-decoration:underline;"});
        rule("", "sub2", {"font-family:Verdana;font-size:10px;color:#FF9933;text-decoration:none;cursor:default;"});
        rule("A", "sub2linkact", {"font-family:Verdana;font-size:10px;color:#FF9933;text-decoration:none;"});
        rule("A", "sub2linkact:hover", {"color:#FF9933;text-decoration:underline;"});
    }
    return text;
}

std::string GenCss()
{
    return GenCss(MenuSettings, MenuContent);
}

} // namespace telvo
