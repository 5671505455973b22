#include "sections/Css.h"

#include "html/TagBuilders.h"
#include "model/MenuContent.h"

namespace telvo {

std::string GenCss(const TMenuSettings &settings, const TMenuContent & /*content*/)
{
    const std::string l1 = std::to_string(settings.ItemsLeft);
    const std::string l2 = std::to_string(settings.SubItemsLeft);
    const std::string l3 = std::to_string(settings.Sub2ItemsLeft);

    struct Rule {
        std::string_view element;
        std::string_view cssClass;
        std::string body;
    };
    // The hidden classes end without a semicolon; pages have them that way.
    const Rule rules[] = {
        {"DIV", "mcont1style", "position:absolute;left:" + l1 + "px;"},
        {"DIV", "mcont2style", "position:absolute;left:" + l2 + "px;visibility:hidden"},
        {"DIV", "mcont2actstyle", "position:absolute;left:" + l2 + "px;"},
        {"DIV", "mcont3style", "position:absolute;left:" + l3 + "px;visibility:hidden"},
        {"DIV", "mcont3actstyle", "position:absolute;left:" + l3 + "px;"},
        {"DIV", "formcontstyle", "position:absolute;left:" + l1 + "px;"},
        {"A", "sub2link", "font-family:Verdana;font-size:10px;color:#6699CC;text-decoration:none;"},
        {"A", "sub2link:hover", "color:#3399CC;text-decoration:underline;"},
        {"", "sub2", "font-family:Verdana;font-size:10px;color:#FF9933;text-decoration:none;cursor:default;"},
        {"A", "sub2linkact", "font-family:Verdana;font-size:10px;color:#FF9933;text-decoration:none;"},
        {"A", "sub2linkact:hover", "color:#FF9933;text-decoration:underline;"},
    };

    // The sheet opens with an HTML comment, not a CSS one, as the site's pages expect.
    std::string css = Gen_Comment("External CSS") + "\n";
    for (const auto &rule : rules) {
        css += Gen_CssElement(rule.element, rule.cssClass, rule.body);
        css += '\n';
    }
    return css;
}

std::string GenCss()
{
    return GenCss(MenuSettings, MenuContent);
}

} // namespace telvo
