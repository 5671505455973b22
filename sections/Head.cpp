// SPDX-License-Identifier: MIT
#include "sections/Head.h"

#include "model/MenuContent.h"

namespace telvo {

// The lines are the same for every page and every setting.
std::string GenHead(const TMenuSettings &settings, const TMenuContent &content)
{
    return GenHead(settings, content, "");
}

std::string GenHead(const TMenuSettings & /*settings*/, const TMenuContent & /*content*/, std::string_view fileBase)
{
    // Pages and the menu script rely on these lines exactly as written: the
    // blank before "?1:0", no semicolon at the line ends, SRC in capitals.
    std::string head = "<link rel=\"stylesheet\" href=\"";
    head += fileBase;
    head += "all.css\" type=\"text/css\">\n"
            "<script language=\"JavaScript\">\n"
            "function checkBrowser(){\n"
            "this.ver=navigator.appVersion;this.dom=document.getElementById?1:0\n"
            "this.ie5=(this.ver.indexOf(\"MSIE 5\")>-1 && this.dom)?1:0;this.ie4=(document.all && !this.dom)?1:0\n"
            "this.ns5=(this.dom && parseInt(this.ver) >= 5) ?1:0;this.ns4=(document.layers && !this.dom)?1:0\n"
            "return this}\n"
            "bw=new checkBrowser()\n"
            "</script>\n"
            "<script language=\"JavaScript\" SRC=\"";
    head += fileBase;
    head += "menu_u.js\"></script>\n"
            "<script language=\"JavaScript\" SRC=\"";
    head += fileBase;
    head += "all.js\"></script>\n";
    return head;
}

std::string GenHead()
{
    return GenHead(MenuSettings, MenuContent);
}

} // namespace telvo
