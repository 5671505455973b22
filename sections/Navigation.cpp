#include "sections/Navigation.h"

#include "html/AttributeText.h"
#include "html/TextPieces.h"
#include "menu/MenuGeometry.h"
#include "model/MenuContent.h"

#include <cstdint>
#include <string_view>

namespace telvo {
namespace {

// Shown in the hidden login form's password field until the visitor types.
constexpr std::string_view passwordPlaceholder = "parol";

// The block is the site's own hand-written markup: lower-case tags, the
// login form commented out, forms between table rows, two blanks after "td"
// and after the onBlur "if". Pages rely on every byte of it as written.
constexpr std::string_view separatorAndLogin = R"nav(<table cellpadding="0" cellspacing="0" width="168" border="0">
<tr>
<td align="left" valign="top" class="menu2navig"> <img src="img/menu_line_u.gif" width="80" height="4"><br>
<br>
</td>
</tr>
<!--<tr>
<td align="left" valign="top" class="menu2navig">
<input type="text" name="login" size="10" value="Логін" onFocus="if (this.value=='Логін'){this.value=''}" onBlur="if  (this.value==''){this.value='Логін'}" class="navigform">
</td>
</tr>
<tr>
<td align="left" valign="top" class="menu2navig">
)nav";

constexpr std::string_view loginEndAndSearch = R"nav( <table height="30" width="100%" cellpadding="0" cellspacing="0">
 <tr>
 <td  class="formtext">
  &nbsp;&nbsp;&nbsp;<a href="#" class="formtext">Вхід</a><br><br>
 </td>
 </tr>
 </table>
</td>
</tr>-->
<form name="SForm" method="post" action="search.php" class="menunavig">
<tr>
<td align="left" valign="top" class="menu2navig">
<input class="menunavig" type="text" name="Keywrd" size="16" value="Пошук по сайту" onFocus="if (this.value=='Пошук по сайту'){this.value=''}" onBlur="if  (this.value==''){this.value='Пошук по сайту'}">
<table height="30" width="100%" cellpadding="0" cellspacing="0" border="0">
<tr>
<td class="formtext"> &nbsp;&nbsp;&nbsp;<a href="javascript:checksearch()" class="formtext">Шукати</a><br>
<br>
</td>
</tr>
</table>
</td>
</tr>
</form>
<form name="sitenavig">
<tr>
<td align="left" valign="top" height="31" class="menu2navig">
<select name="select2" onChange="document.location=document.sitenavig.select2.options[document.sitenavig.select2.selectedIndex].value" class="menunavig">
<option value="#">швидкий перехід</option>
)nav";

constexpr std::string_view quickJumpEnd = R"nav(</select>
</td>
</tr>
</form>
<tr>
)nav";

constexpr std::string_view blockEnd = R"nav(</tr>
</table>
</div>
<!--end of navigation-->
)nav";

void appendPasswordLine(TextOut &out)
{
    const std::string_view p = passwordPlaceholder;
    appendPieces(out, {" <input type=\"password\" name=\"pasw\" size=\"10\" value=\"", p,
                       "\" onFocus=\"if (this.value=='", p,
                       "'){this.value=''}\" onBlur=\"if  (this.value==''){this.value='", p,
                       "'}\" class=\"navigform\">\n"});
}

void appendBanner(TextOut &line, const TBanner &banner, std::string_view sizeAndName)
{
    line += "<a href=\"";
    line += AttributeText(banner.address);
    line += "\" target=\"_blank\"><img src=\"";
    line += AttributeText(banner.image);
    line += "\" ";
    line += sizeAndName;
    line += " alt=\"";
    line += AttributeText(banner.alt);
    line += "\" border=\"0\"></a>";
}

void appendBannerLine(TextOut &out, const TMenuContent &content)
{
    // Only the first image carries an (empty) name attribute, as the site has it.
    out += "<td align=\"left\" valign=\"top\">";
    appendBanner(out, content.banners[0], "height=\"40\" width=\"53\" name=\"\"");
    appendBanner(out, content.banners[1], "height=\"40\" width=\"102\"");
    out += "</td>\n";
}

// The fixed text of the block outside its four long parts: the lines around
// the top, the password line, the quick-jump options and the banners.
constexpr std::size_t fixedLinesBound = 1024;

} // namespace

void GenNavigation(TextOut &out, const TMenuSettings &settings, const TMenuContent &content)
{
    const DecimalText top(geometry::navigationTop(settings, content));

    out += "<!--navigation-->\n";
    appendPieces(out, {"<div id=\"formcont\" class=\"formcontstyle\" style=\"top:", top,
                       "px; width: 200px; height: 160px\">\n"});
    out += separatorAndLogin;
    appendPasswordLine(out);
    out += loginEndAndSearch;
    for (const TQuickJump &jump : content.quickJumps)
        appendPieces(out, {"<option value=\"", AttributeText(jump.page), "\">", jump.title, "</option>\n"});
    out += quickJumpEnd;
    appendBannerLine(out, content);
    out += blockEnd;
}

std::size_t navigationTextBound(const TMenuContent &content)
{
    std::size_t bound = fixedLinesBound + separatorAndLogin.size() + loginEndAndSearch.size() + quickJumpEnd.size()
        + blockEnd.size();
    for (const TQuickJump &jump : content.quickJumps)
        bound += jump.page.size() + jump.title.size();
    for (const TBanner &banner : content.banners)
        bound += banner.address.size() + banner.image.size() + banner.alt.size();
    return bound;
}

std::string GenNavigation(const TMenuSettings &settings, const TMenuContent &content)
{
    std::string text;
    {
        TextOut out(text, navigationTextBound(content));
        GenNavigation(out, settings, content);
    }
    return text;
}

std::string GenNavigation()
{
    return GenNavigation(MenuSettings, MenuContent);
}

} // namespace telvo
