// SPDX-License-Identifier: MIT
#include "sections/Head.h"

#include "model/MenuContent.h"

namespace telvo {

// The lines are the same for every page and every setting.
std::string GenHead(const TMenuSettings & /*settings*/, const TMenuContent & /*content*/)
{
    // Pages and the menu script rely on these lines exactly as written: the
    // blank before "?1:0", no semicolon at the line ends, SRC in capitals.
    return "<link rel=\"stylesheet\" href=\"all.css\" type=\"text/css\">\n"
           "<script language=\"JavaScript\">\n"
           "function checkBrowser(){\n"
           "this.ver=navigator.appVersion;this.dom=document.getElementById?1:0\n"
           "this.ie5=(this.ver.indexOf(\"MSIE 5\")>-1 && this.dom)?1:0;this.ie4=(document.all && !this.dom)?1:0\n"
           "this.ns5=(this.dom && parseInt(this.ver) >= 5) ?1:0;this.ns4=(document.layers && !this.dom)?1:0\n"
           "return this}\n"
           "bw=new checkBrowser()\n"
           "</script>\n"
           "<script language=\"JavaScript\" SRC=\"menu_u.js\"></script>\n"
           "<script language=\"JavaScript\" SRC=\"all.js\"></script>\n";
}

std::string GenHead()
{
    return GenHead(MenuSettings, MenuContent);
}

} // namespace telvo
