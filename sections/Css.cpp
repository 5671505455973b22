// SPDX-License-Identifier: MIT
#include "sections/Css.h"

#include "html/TagBuilders.h"
#include "menu/MenuGeometry.h"
#include "model/MenuContent.h"

namespace telvo {
namespace {

// The whole sheet with its three numbers at their longest is shorter.
constexpr std::size_t cssTextBound = 1024;

// One rule and its line break.
[[gnu::always_inline]] inline void appendRule(TextOut &css, std::string_view element, std::string_view cssClass,
                                              Pieces body)
{
    appendCssElement(css, element, cssClass, body);
    css += '\n';
}

// The rule of the main items' layers; the compat script sets it again.
[[gnu::always_inline]] inline void appendMainLayerRule(TextOut &css, std::string_view left)
{
    appendCssElement(css, "DIV", geometry::mainLayerClass, {"position:absolute;left:", left, "px;"});
}

} // namespace

std::string GenCss(const TMenuSettings &settings, const TMenuContent & /*content*/)
{
    const DecimalText l1(settings.ItemsLeft);
    const DecimalText l2(settings.SubItemsLeft);
    const DecimalText l3(settings.Sub2ItemsLeft);

    std::string text;
    {
        TextOut css(text, cssTextBound);

        // The sheet opens with an HTML comment, not a CSS one, as the site's pages expect.
        appendComment(css, {"External CSS"});
        css += '\n';
        // The hidden classes end without a semicolon; pages have them that way.
        appendMainLayerRule(css, l1);
        css += '\n';
        appendRule(css, "DIV", geometry::subLayerClass, {"position:absolute;left:", l2, "px;visibility:hidden"});
        appendRule(css, "DIV", "mcont2actstyle", {"position:absolute;left:", l2, "px;"});
        appendRule(css, "DIV", geometry::sub2LayerClass, {"position:absolute;left:", l3, "px;visibility:hidden"});
        appendRule(css, "DIV", "mcont3actstyle", {"position:absolute;left:", l3, "px;"});
        appendRule(css, "DIV", "formcontstyle", {"position:absolute;left:", l1, "px;"});
        appendRule(css, "A", "sub2link", {"font-family:Verdana;font-size:10px;color:#6699CC;text-decoration:none;"});
        appendRule(css, "A", "sub2link:hover", {"color:#3399CC;text-decoration:underline;"});
        appendRule(css, "", "sub2",
                   {"font-family:Verdana;font-size:10px;color:#FF9933;text-decoration:none;cursor:default;"});
        appendRule(css, "A", "sub2linkact", {"font-family:Verdana;font-size:10px;color:#FF9933;text-decoration:none;"});
        appendRule(css, "A", "sub2linkact:hover", {"color:#FF9933;text-decoration:underline;"});
    }
    return text;
}

std::string GenCss()
{
    return GenCss(MenuSettings, MenuContent);
}

std::string mainLayerRule(const TMenuSettings &settings)
{
    return writtenText(64, [&](TextOut &css) { appendMainLayerRule(css, settings); });
}

void appendMainLayerRule(TextOut &out, const TMenuSettings &settings)
{
    appendMainLayerRule(out, DecimalText(settings.ItemsLeft));
}

} // namespace telvo
