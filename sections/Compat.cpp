// SPDX-License-Identifier: MIT
#include "sections/Compat.h"

#include "menu/MenuGeometry.h"
#include "model/MenuContent.h"
#include "model/MenuTexts.h"
#include "model/TextEscapes.h"
#include "sections/Css.h"

#include <cstdint>
#include <string_view>

namespace telvo {

std::vector<PictureLabel> pictureLabels(const TMenuContent &content)
{
    std::vector<PictureLabel> labels;
    const auto add = [&labels](std::int32_t item, std::int32_t subItem, std::string_view label) {
        if (!label.empty())
            labels.push_back({geometry::imageName(item, subItem), std::string(label)});
    };
    for (std::int32_t i = 1; i <= content.MainItemCount(); ++i) {
        add(i, 0, content.ItemLabel(i));
        for (std::int32_t j = 1; j <= content.SubItemCount(i); ++j)
            add(i, j, content.SubItemLabel(i, j));
    }
    return labels;
}

std::string GenCompat(const TMenuSettings &settings, const TMenuContent &content)
{
    // Written for the oldest script engines too: no "in", no try, no function
    // expressions, so the browsers the menu was made for read it without an
    // error and skip it at the first test.
    // The fixed script stays under 8 KB; a label takes at most six bytes for each byte of its UTF-8 text.
    std::size_t room = 8192;
    for (const TMainItem &item : content.items) {
        room += 32 + 6 * item.label.size();
        for (const TSubItem &sub : item.subItems)
            room += 32 + 6 * sub.label.size();
    }
    std::string result;
    {
        TextOut text(result, room);
        text +=
            "// Lets a current browser run menu_u.js with the MSIE 5 object model; older browsers skip it.\n"
            "function menucompatgettop(){return parseInt(this.top,10)||0}\n"
            "function menucompatsettop(v){this.top=v+\"px\"}\n"
            "function menucompatrule(css){var s=document.createElement(\"style\");"
            "s.appendChild(document.createTextNode(css));"
            "(document.head||document.getElementsByTagName(\"head\")[0]).appendChild(s)}\n";

        // Each picture's words as its text alternative, by image name (pictureLabels, without copying them).
        text += "var menucompatlabels=new Array(";
        bool first = true;
        const auto add = [&](std::int32_t item, std::int32_t subItem, std::string_view label) {
            if (label.empty())
                return;
            // The image name is ASCII letters, digits and a dash: its string needs no escape.
            text.append(first ? "" : ",\n", '"', geometry::imageNamePrefix, geometry::pictureIdParts(item, subItem),
                        "\",");
            const EntryTexts *forms = entryTexts(content, item, subItem);
            appendFormed(text, forms != nullptr ? &forms->labelScript : nullptr, label,
                         [](TextOut &out, std::string_view plain) { appendScriptString(out, plain); });
            first = false;
        };
        for (std::int32_t i = 1; i <= content.MainItemCount(); ++i) {
            add(i, 0, content.ItemLabel(i));
            for (std::int32_t j = 1; j <= content.SubItemCount(i); ++j)
                add(i, j, content.SubItemLabel(i, j));
        }
        text += ")\n";

        // At run time: the keyboard and assistive technology follow the same
        // open state as the pictures, read from the menu script's own variables.
        text +=
            "var menucompattoggles=new Array(),menucompattoggleitem=null,menucompattogglesubitem=null,"
            "menucompatmenuinit=null\n"
            "function menucompatnoblur(){}\n"
            "function menucompatlink(name){var i=document.images[name];"
            "return(i&&i.parentNode&&i.parentNode.nodeName==\"A\")?i.parentNode:null}\n"
            "function menucompatlayer(e){while(e&&!(e.nodeName==\"DIV\"&&e.id&&e.id.indexOf(\"mcont\")==0))"
            "e=e.parentNode;return e}\n"
            "function menucompatsync(){var i,n,m,o;for(i=0;i<menucompattoggles.length;i+=3){"
            "n=menucompattoggles[i+1];m=menucompattoggles[i+2];"
            "o=n==0?window.openeditem==m:(window.openeditem==n&&window.openedsubitem==m);"
            "menucompattoggles[i].setAttribute(\"aria-expanded\",o?\"true\":\"false\")}}\n"
            "function menucompatwrappedtoggleitem(n){menucompattoggleitem(n);menucompatsync()}\n"
            "function menucompatwrappedtogglesubitem(n){menucompattogglesubitem(n);menucompatsync()}\n"
            "function menucompatwrappedmenuinit(n,m){menucompatmenuinit(n,m);menucompatsync()}\n"
            // The toggles keep the focus: the links would blur themselves, as they do in MSIE.
            "function menucompataddtoggle(a,n,m,ids){a.setAttribute(\"aria-controls\",ids);a.blur=menucompatnoblur;"
            "menucompattoggles[menucompattoggles.length]=a;menucompattoggles[menucompattoggles.length]=n;"
            "menucompattoggles[menucompattoggles.length]=m}\n"
            "function menucompatsetup(){var i,k,img,a,p,n,m,ids,current=null,cell,nav;\n"
            "for(i=0;i+1<menucompatlabels.length;i+=2){img=document.images[menucompatlabels[i]];"
            "if(img)img.alt=menucompatlabels[i+1]}\n"
            "for(i=0;i<document.images.length;i++){img=document.images[i];"
            "if(!img.name||img.name.indexOf(\"menuimg\")!=0)continue;\n"
            "p=img.name.substring(7).split(\"-\");n=parseInt(p[0],10);m=parseInt(p[1],10);"
            "a=menucompatlink(img.name);ids=\"\"\n"
            "if(n==0){for(k=1;document.getElementById(\"mcont\"+m+\"-\"+k);k++)ids+=(k>1?\" \":\"\")+\"mcont\"+m+\"-\"+k}\n"
            "else if(document.getElementById(\"mcont\"+n+\"-\"+m+\"-1\"))ids=\"mcont\"+n+\"-\"+m+\"-1\"\n"
            "if(a&&ids!=\"\")menucompataddtoggle(a,n,m,ids)\n"
            "else if(img.src.substring(img.src.length-7)==\"-op.gif\")current=a?a:img}\n"
            // The active sub2 row, when there is one, lies deepest on the active path.
            "cell=document.querySelector(\"DIV.mcont3style A.sub2linkact,DIV.mcont3style TD.sub2\");if(cell)current=cell\n"
            "if(current)current.setAttribute(\"aria-current\",\"page\")\n"
            "if(typeof window.toggleitem==\"function\"&&!menucompattoggleitem){menucompattoggleitem=window.toggleitem;"
            "window.toggleitem=menucompatwrappedtoggleitem}\n"
            "if(typeof window.togglesubitem==\"function\"&&!menucompattogglesubitem){"
            "menucompattogglesubitem=window.togglesubitem;window.togglesubitem=menucompatwrappedtogglesubitem}\n"
            "if(typeof window.menuinit==\"function\"&&!menucompatmenuinit){menucompatmenuinit=window.menuinit;"
            "window.menuinit=menucompatwrappedmenuinit}\n"
            // The navigation block's fields are named by their own hint texts; its
            // separator line is decoration.
            "nav=document.getElementById(\"formcont\");if(nav){p=nav.getElementsByTagName(\"INPUT\");"
            "for(k=0;k<p.length;k++)if(p[k].type==\"text\"&&!p[k].getAttribute(\"aria-label\"))"
            "p[k].setAttribute(\"aria-label\",p[k].defaultValue)\n"
            "p=nav.getElementsByTagName(\"SELECT\");for(k=0;k<p.length;k++)if(p[k].options.length&&"
            "!p[k].getAttribute(\"aria-label\"))p[k].setAttribute(\"aria-label\",p[k].options[0].text)\n"
            "p=nav.getElementsByTagName(\"IMG\");for(k=0;k<p.length;k++)if(p[k].getAttribute(\"alt\")==null&&"
            "p[k].parentNode.nodeName!=\"A\")p[k].alt=\"\"}\n"
            "menucompatsync()}\n"
            // Enter follows the link, which toggles; Space does the same on a toggle;
            // Escape closes the innermost open level and gives the focus to its item.
            "function menucompatkey(e){var t=e.target,k=e.key,a=null;if(!menucompatlayer(t))return\n"
            "if((k==\" \"||k==\"Spacebar\")&&t.getAttribute&&t.getAttribute(\"aria-controls\")){e.preventDefault();"
            "t.click();return}\n"
            "if(k!=\"Escape\"&&k!=\"Esc\")return\n"
            "if(window.openeditem>0&&window.openedsubitem>0){a=menucompatlink(\"menuimg\"+window.openeditem+\"-\""
            "+window.openedsubitem);window.togglesubitem(window.openedsubitem)}\n"
            "else if(window.openeditem>0){a=menucompatlink(\"menuimg0-\"+window.openeditem);"
            "window.toggleitem(window.openeditem)}else return\n"
            "e.preventDefault();if(a)a.focus()}\n"
            "if(document.getElementById&&navigator.appVersion.indexOf(\"MSIE\")==-1){\n"
            "if(window.bw){bw.ie5=1;bw.ie4=0;bw.ns4=0;bw.ns5=0}\n"
            "if(typeof document.documentElement.style.pixelTop==\"undefined\"&&window.CSSStyleDeclaration&&"
            "Object.defineProperty){Object.defineProperty(CSSStyleDeclaration.prototype,\"pixelTop\","
            "{get:menucompatgettop,set:menucompatsettop,configurable:true})}\n";
        // The style sheet's first rule is lost to the comment line above it in these browsers.
        text += "menucompatrule(\"";
        appendMainLayerRule(text, settings);
        text += "\")\n";
        // A picture set on a line of its own text grows its link and shifts it by the
        // line's strut, which differs between quirks and standards mode; as blocks the
        // link and the picture are exactly the picture's box in both.
        text += "menucompatrule(\"DIV.mcont1style A,DIV.mcont1style IMG,DIV.mcont2style A,DIV.mcont2style IMG"
                "{display:block}\")\n";
        // The sub2 rows keep the pitch the block heights count with, whatever font the
        // browser finds and whatever the page's own text size. A link's text stands
        // half a pixel out of its row in some engines; the block ends where its rows
        // end, so that the picture below it takes its own clicks, and the focus frame
        // is drawn inside the link so the block's edge does not cut it off.
        const DecimalText pitch(Sub2LineHeight);
        text.append("menucompatrule(\"DIV.mcont3style{overflow:hidden}DIV.mcont3style TD{font-family:Verdana;"
                    "font-size:10px;line-height:", pitch, "px}DIV.mcont3style A{line-height:", pitch,
                    "px}DIV.mcont3style A:focus{outline-offset:-1px}\")\n");
        text += "if(document.querySelector&&document.addEventListener){document.addEventListener(\"keydown\","
                "menucompatkey,false)\n"
                "if(document.readyState==\"loading\")document.addEventListener(\"DOMContentLoaded\",menucompatsetup,"
                "false);else menucompatsetup()}}\n";
    }
    return result;
}

std::string GenCompat(const TMenuSettings &settings, const TMenuContent &content, MenuStart start)
{
    std::string text = GenCompat(settings, content);
    if (start == MenuStart::Compat) {
        // In every browser that has load events, MSIE 5 too: the page's body tag makes no menuinit call.
        text += "function menucompatstart(){if(window.menucompatopen&&typeof window.menuinit!=\"undefined\")"
                "menuinit(menucompatopen[0],menucompatopen[1])}\n"
                "if(window.addEventListener)window.addEventListener(\"load\",menucompatstart,false);"
                "else if(window.attachEvent)window.attachEvent(\"onload\",menucompatstart)\n";
    }
    return text;
}

std::string compatStartLine(std::int32_t item, std::int32_t subItem)
{
    return "<script type=\"text/javascript\">var menucompatopen=[" + std::to_string(item) + "," +
           std::to_string(subItem) + "]</script>\n";
}

std::string GenCompat()
{
    return GenCompat(MenuSettings, MenuContent);
}

} // namespace telvo
