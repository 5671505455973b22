#include "sections/Compat.h"

#include "model/MenuContent.h"

namespace telvo {

std::string GenCompat(const TMenuSettings &settings, const TMenuContent & /*content*/)
{
    // Written for the oldest script engines too: no "in", no try, no function
    // expressions, so the browsers the menu was made for read it without an
    // error and skip it at the first test.
    std::string text =
        "// Lets a current browser run menu_u.js with the MSIE 5 object model; older browsers skip it.\n"
        "function menucompatgettop(){return parseInt(this.top,10)||0}\n"
        "function menucompatsettop(v){this.top=v+\"px\"}\n"
        "function menucompatrule(css){var s=document.createElement(\"style\");"
        "s.appendChild(document.createTextNode(css));"
        "(document.head||document.getElementsByTagName(\"head\")[0]).appendChild(s)}\n"
        "if(document.getElementById&&navigator.appVersion.indexOf(\"MSIE\")==-1){\n"
        "if(window.bw){bw.ie5=1;bw.ie4=0;bw.ns4=0;bw.ns5=0}\n"
        "if(typeof document.documentElement.style.pixelTop==\"undefined\"&&window.CSSStyleDeclaration&&"
        "Object.defineProperty){Object.defineProperty(CSSStyleDeclaration.prototype,\"pixelTop\","
        "{get:menucompatgettop,set:menucompatsettop,configurable:true})}\n";
    // The style sheet's first rule is lost to the comment line above it in these browsers.
    text += "menucompatrule(\"DIV.mcont1style{position:absolute;left:" + std::to_string(settings.ItemsLeft) +
            "px;}\")}\n";
    return text;
}

std::string GenCompat()
{
    return GenCompat(MenuSettings, MenuContent);
}

} // namespace telvo
