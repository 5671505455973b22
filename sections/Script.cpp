// SPDX-License-Identifier: MIT
#include "sections/Script.h"

#include "html/TextPieces.h"
#include "menu/MenuGeometry.h"
#include "model/MenuContent.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

namespace telvo {
namespace {

// The run time that shows, hides and moves the layers. Line breaks fall where
// the pieces of the original file end; pages load it exactly as it stands.
constexpr std::string_view fixedFunctions =
        "function hideitem(n){if(bw.ie4||bw.ie5){document.all(n).style.visibility=\"hidden\"}else if(bw.ns4||bw.ns5){document.layers[n].visibility=\"hide\"}}\n"
        "function showitem(n){if(bw.ie4||bw.ie5){document.all(n).style.visibility=\"visible\"}else if(bw.ns4||bw.ns5){document.layers[n].visibility=\"show\"}}\n"
        "function changeitemimage(m,n,s){mname=\"mcont\"+m+\"-\"+n;mimgname=\"menuimg\"+m+\"-\"+n;if(s==\"over\"){if(bw.ie4||bw.ie5){document.all(mimgname).src=(imgpath+\"m\"+m+\"-\"+n+\"-ov.gif\")}\n"
        "else if(bw.ns4||bw.ns5){document.layers[mname].document.images[mimgname].src=(imgpath+\"m\"+m+\"-\"+n+\"-ov.gif\")}}else if(s==\"out\"){\n"
        "if(bw.ie4||bw.ie5){document.all(mimgname).src=(imgpath+\"m\"+m+\"-\"+n+\"-cl.gif\")}else if(bw.ns4||bw.ns5){document.layers[mname].document.images[mimgname].src=(imgpath+\"m\"+m+\"-\"+n+\"-cl.gif\")}\n"
        "}else if(s==\"open\"){if(bw.ie4||bw.ie5){document.all(mimgname).src=(imgpath+\"m\"+m+\"-\"+n+\"-op.gif\")}else if(bw.ns4||bw.ns5){document.layers[mname].document.images[mimgname].src=(imgpath+\"m\"+m+\"-\"+n+\"-op.gif\")}}}\n"
        "function mouseoutitem(n,m){if(n>=0&&n<=mainitems){if(n==0){if(openeditem==m){changeitemimage(0,m,\"open\")}else{changeitemimage(0,m,\"out\")}\n"
        "}else{if(openedsubitem==m){changeitemimage(n,m,\"open\")}else{changeitemimage(n,m,\"out\")}}}}\n"
        "function mouseoveritem(n,m){if(n>=0&&n<=mainitems){if(n==0){if(m!=openeditem){changeitemimage(n,m,\"over\")}}else if(m!=openedsubitem){changeitemimage(n,m,\"over\")}}}\n"
        "function moveitem(n,h){if(h!=0){if(bw.ie4||bw.ie5){document.all(n).style.pixelTop-=h}else if(bw.ns4||bw.ns5){document.layers[n].top-=h}}}\n"
        "function moveitems(n,m,h){if(n>=0&&n<=mainitems){if(n==0){for(var i=m;i<=mainitems;i++) moveitem(\"mcont0-\"+i,h);moveitem(\"formcont\",h)\n"
        "}else if(m>0&&m<=subitems[n-1]){for(var i=m;i<=subitems[n-1];i++){moveitem(\"mcont\"+n+\"-\"+i,h)}}}}\n"
        "function openitem(n){if(n>0&&n<=mainitems&&subitems[n-1]>0&&openeditem!=n){openeditem=n;changeitemimage(0,n,\"open\")\n"
        "for(var i=1;i<=subitems[n-1];i++){showitem(\"mcont\"+n+\"-\"+i)}moveitems(0,n+1,-subitemsheight[n-1])}}\n"
        "function closeitem(n){if(n>0&&n<=mainitems&&subitems[n-1]>0&&openeditem!=0){for(var i=1;i<=subitems[n-1];i++){hideitem(\"mcont\"+n+\"-\"+i)}\n"
        "moveitems(0,n+1,subitemsheight[n-1]);changeitemimage(0,n,\"out\");openeditem=0}}\n"
        "function opensubitem(n){if(n>0&&openeditem!=0&&openedsubitem==0&&n<=subitems[openeditem-1]){\n"
        "moveitems(0,openeditem+1,-sub2itemsheight[openeditem-1][n-1]);moveitems(openeditem,n+1,-sub2itemsheight[openeditem-1][n-1])\n"
        "showitem(\"mcont\"+openeditem+\"-\"+n+\"-1\");openedsubitem=n;changeitemimage(openeditem,n,\"open\")}}\n"
        "function closesubitem(n){if(n>0&&openeditem!=0&&openedsubitem!=0&&n<=subitems[openeditem-1]){\n"
        "hideitem(\"mcont\"+openeditem+\"-\"+n+\"-1\");moveitems(0,openeditem+1,sub2itemsheight[openeditem-1][n-1])\n"
        "moveitems(openeditem,n+1,sub2itemsheight[openeditem-1][n-1]);openedsubitem=0;changeitemimage(openeditem,n,\"out\")}}\n"
        "function toggleitem(n){if(n>=0&&n<=mainitems&&subitems[n-1]>0){if(openeditem==0){if(openedsubitem!=0){closesubitem(openedsubitem)};openitem(n)}else{\n"
        "if(n==openeditem){if(openedsubitem!=0){closesubitem(openedsubitem)};closeitem(openeditem)}else{if(openedsubitem!=0){closesubitem(openedsubitem)};closeitem(openeditem);openitem(n)}}}}\n"
        "function togglesubitem(n){if(openeditem!=0&&sub2itemsheight[openeditem-1][n-1]!=0){if(openedsubitem==0){opensubitem(n)}else{if(n==openedsubitem){closesubitem(n)}else{closesubitem(openedsubitem);opensubitem(n)}}}}\n"
        "function menuinit(n,m){openitem(n);opensubitem(m)}\n"
    ;

// head + "new Array(" + the values, separated by "," + ")\n". An array of one
// value is written head + "[value]\n": given one number, the Array
// constructor makes an empty array of that length.
template <typename Head, typename Entry, typename ValueOf>
void appendArray(TextOut &out, const Head &head, const std::vector<Entry> &entries, ValueOf valueOf)
{
    // A main item with three sub items in a one-item menu gives subitems=[3]; new Array(3) would
    // instead make three empty slots and leave subitems[0] undefined.
    if (entries.size() == 1) {
        out.append(head, '[', Decimal{valueOf(entries.front())}, fixed<"]\n">);
        return;
    }
    out.append(head, fixed<"new Array(">);
    // The first value goes out alone so that each later one can bring its own comma: 4, 0, 2
    // becomes "4", ",0", ",2". An empty vector skips both steps and leaves new Array(), which has
    // length 0.
    auto entry = entries.begin();
    if (entry != entries.end())
        out.append(Decimal{valueOf(*entry++)});
    for (; entry != entries.end(); ++entry)
        out.append(',', Decimal{valueOf(*entry)});
    out.append(fixed<")\n">);
}

// At most the length of the whole text: the fixed lines, and every number
// of the arrays at its longest with its comma.
std::size_t scriptTextBound(const TMenuContent &content)
{
    // A signed 64-bit number takes at most 20 characters with its minus sign; its comma makes 21.
    constexpr std::size_t numberBound = 21;
    const std::int32_t items = content.MainItemCount();
    // The arrays itemsheight, subitems and subitemsheight hold one value for each main item. The
    // clamp keeps a negative count from turning into a huge unsigned one.
    std::size_t numbers = 3 * static_cast<std::size_t>(items > 0 ? items : 0);
    // Seven variable lines are written outside the loop over the main items, so 8 leaves one to
    // spare. An added line has to be counted here.
    std::size_t lines = 8;
    for (std::int32_t i = 1; i <= items; ++i) {
        const std::int32_t count = content.SubItemCount(i);
        // Each sub2itemsheight row holds its own index and one height for each sub item. Two main
        // items with 3 and 0 sub items give 6 + 4 + 1 = 11 numbers and 10 lines.
        numbers += 1 + static_cast<std::size_t>(count > 0 ? count : 0);
        ++lines;
    }
    // The 4 further numbers are the mainitems count and the three active numbers of the openeditem
    // line. 64 characters a line cover the names, brackets and line break around the numbers; the
    // picture path has no fixed length and is added by itself.
    return fixedFunctions.size() + content.ImagePath.size() + 64 * lines + numberBound * (numbers + 4);
}

} // namespace

// The counts and heights reach the run time only as script globals, so a name written here has to
// match the one that fixedFunctions reads. Everything before fixedFunctions depends on the
// arguments, the functions themselves do not.
std::string GenScript(const TMenuSettings &settings, const TMenuContent &content)
{
    // The loop below indexes content.items up to this count, so it must not exceed the vector's
    // size.
    const std::int32_t items = content.MainItemCount();

    std::string text;
    {
        // The writer gets its size up front from scriptTextBound, so whatever is written in this
        // block must be covered there. The block ends the writer's life before text is returned.
        TextOut out(text, scriptTextBound(content));
        appendPieces(out, {"mainitems=", DecimalText(items), "\n"});
        // changeitemimage joins the file name directly to this path, so the path needs its closing
        // slash: "img/menu/" gives img/menu/m0-2-op.gif for main item 2 when open.
        out += "imgpath=\"";
        out += content.ImagePath;
        out += "\"\n";

        appendArray(out, fixed<"itemsheight=">, content.items,
                    [&](const TMainItem &) { return geometry::mainItemPitch(settings); });
        // The run time numbers items from 1 and reads subitems[n-1]. A count of 0 makes openitem
        // and closeitem do nothing for that item.
        appendArray(out, fixed<"subitems=">, content.items,
                    [](const TMainItem &item) { return std::ssize(item.subItems); });
        // openitem moves the later main items and formcont down by this height, and closeitem
        // moves them up by the same number. Both read this one value, so the layers return to
        // where they were.
        appendArray(out, fixed<"subitemsheight=">, content.items,
                    [&](const TMainItem &item) { return geometry::openItemHeight(settings, item); });

        // This line uses the script's own mainitems, so it must follow the first line, and it must
        // come before the rows that are assigned into it.
        out += "sub2itemsheight=new Array(mainitems)\n";
        const auto blockHeight = [&](const TSubItem &sub) { return geometry::openBlockHeight(settings, sub); };
        // Main item 2 with block heights 0 and 40 gives sub2itemsheight[1]=new Array(0,40).
        // togglesubitem ignores a sub item whose height is 0, so the 0 has to be written to keep
        // the later heights at their index.
        for (std::int32_t i = 1; i <= items; ++i)
            appendArray(out, parts(fixed<"sub2itemsheight[">, Decimal{i - 1}, fixed<"]=">),
                        content.items[static_cast<std::size_t>(i - 1)].subItems, blockHeight);

        // These are the values the run time starts from. openitem refuses the item that openeditem
        // already names, and opensubitem works only while openedsubitem is 0, so numbers other
        // than 0 suit only a page whose layers are already laid out open.
        out.append("openeditem=", DecimalText(settings.ActiveItem), ";openedsubitem=",
                   DecimalText(settings.ActiveSubItem), ";openedsub2item=", DecimalText(settings.ActiveSub2Item), '\n');
        out += fixedFunctions;
    }
    return text;
}

std::string GenScript()
{
    return GenScript(MenuSettings, MenuContent);
}

} // namespace telvo
