// SPDX-License-Identifier: MIT
#include "sections/Navigation.h"

#include "html/AttributeText.h"
#include "html/TextPieces.h"
#include "menu/MenuGeometry.h"
#include "model/MenuContent.h"
#include "model/MenuTexts.h"
#include "model/TextEscapes.h"

#include <cstdint>
#include <string_view>

namespace telvo {
namespace {

// Shown in the hidden login form's password field until the visitor types.
constexpr std::string_view passwordPlaceholder = "parol";

// The block is the site's own hand-written markup: lower-case tags, the
// login form commented out, forms between table rows, two blanks after "td"
// and after the onBlur "if". Pages rely on every byte of it as written.
constexpr std::string_view blockStart = R"nav(<table cellpadding="0" cellspacing="0" width="168" border="0">
<tr>
<td align="left" valign="top" class="menu2navig"> <img src=")nav";

// Finishes the img tag that blockStart leaves open inside its src attribute, then opens an HTML
// comment that ends only in loginEnd. The password line goes between the two, so nothing written
// there may contain the characters that end a comment, or the rest of the login form would show on
// the page.
constexpr std::string_view separatorEndAndLogin = R"nav("><br>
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

// Begins inside the table cell that separatorEndAndLogin opened and finishes with the end of the
// HTML comment. The search form and the rows after it must come later, or they would be commented
// out too.
constexpr std::string_view loginEnd = R"nav( <table height="30" width="100%" cellpadding="0" cellspacing="0">
 <tr>
 <td  class="formtext">
  &nbsp;&nbsp;&nbsp;<a href="#" class="formtext">Вхід</a><br><br>
 </td>
 </tr>
 </table>
</td>
</tr>-->
)nav";

// Stops inside the value attribute, so the hint has to follow directly and appendSearchForm has to
// close the quote.
constexpr std::string_view searchStart = R"nav(<form name="SForm" method="post" action="search.php" class="menunavig">
<tr>
<td align="left" valign="top" class="menu2navig">
<input class="menunavig" type="text" name="Keywrd" size="16" value=")nav";

constexpr std::string_view searchButtonStart = R"nav(<table height="30" width="100%" cellpadding="0" cellspacing="0" border="0">
<tr>
<td class="formtext"> &nbsp;&nbsp;&nbsp;<a href="javascript:checksearch()" class="formtext">)nav";

constexpr std::string_view searchEnd = R"nav(</a><br>
<br>
</td>
</tr>
</table>
</td>
</tr>
</form>
)nav";

// The onChange handler finds the list by the names sitenavig and select2, so the form, the select
// and the handler must be renamed together. The first option is the caption; its value "#" keeps
// the visitor on the page when it is chosen.
constexpr std::string_view quickJumpStart = R"nav(<form name="sitenavig">
<tr>
<td align="left" valign="top" height="31" class="menu2navig">
<select name="select2" onChange="document.location=document.sitenavig.select2.options[document.sitenavig.select2.selectedIndex].value" class="menunavig">
<option value="#">)nav";

constexpr std::string_view quickJumpEnd = R"nav(</select>
</td>
</tr>
</form>
)nav";

// Closes the table opened by blockStart and the div opened by GenNavigation.
constexpr std::string_view blockEnd = R"nav(</table>
</div>
<!--end of navigation-->
)nav";

// Writes the placeholder three times: as the value, as the text that onFocus compares and clears,
// and as the text that onBlur puts back. The three must be equal, or the field would not clear on
// focus. It goes in without escaping, so the constant must hold no quotes.
void appendPasswordLine(TextOut &out)
{
    const std::string_view p = passwordPlaceholder;
    appendPieces(out, {" <input type=\"password\" name=\"pasw\" size=\"10\" value=\"", p,
                       "\" onFocus=\"if (this.value=='", p,
                       "'){this.value=''}\" onBlur=\"if  (this.value==''){this.value='", p,
                       "'}\" class=\"navigform\">\n"});
}

// Text inside a quoted script string of an attribute.
void appendQuotedScriptText(TextOut &out, std::string_view text)
{
    quotedScriptEscapes.append(out, text);
}

// The field shows its hint until the visitor types, and again when it is left empty.
void appendSearchForm(TextOut &out, const TNavigation &navigation, const NavigationTexts *forms)
{
    // Without ready-made forms script is null, and appendFormed still gets the plain hint and the
    // escape function. The hint inside the two handlers needs script escaping because an
    // apostrophe in it would end the quoted string there.
    const FormedText *script = forms != nullptr ? &forms->searchTextScript : nullptr;
    const auto escape = [](TextOut &to, std::string_view plain) { appendQuotedScriptText(to, plain); };
    out += searchStart;
    out += navigation.searchText; // plain text: no & or " to escape
    out += "\" onFocus=\"if (this.value=='";
    appendFormed(out, script, navigation.searchText, escape);
    out += "'){this.value=''}\" onBlur=\"if  (this.value==''){this.value='";
    appendFormed(out, script, navigation.searchText, escape);
    out += "'}\">\n";
    out += searchButtonStart;
    out += navigation.searchButton;
    out += searchEnd;
}

// The form at position n of forms, or nullptr.
const FormedText *formAt(const std::vector<FormedText> *forms, std::size_t n)
{
    // A list shorter than the items it belongs to is allowed: with two forms, position 2 gives
    // nullptr instead of reading past the end.
    return forms != nullptr && n < forms->size() ? &(*forms)[n] : nullptr;
}

// Each option's value is the address that the list's onChange handler loads, and its title is what
// the visitor sees. The forms run parallel to quickJumps, so position n in one belongs to position
// n in the other.
void appendQuickJumps(TextOut &out, const TNavigation &navigation, const NavigationTexts *forms)
{
    out += quickJumpStart;
    out += navigation.quickJumpCaption;
    out += "</option>\n";
    const std::vector<FormedText> *pages = forms != nullptr ? &forms->quickJumpPages : nullptr;
    for (std::size_t n = 0; n < navigation.quickJumps.size(); ++n) {
        const TQuickJump &jump = navigation.quickJumps[n];
        appendPieces(out, {"<option value=\"", AttributeText(jump.page, formAt(pages, n)), "\">", jump.title,
                           "</option>\n"});
    }
    out += quickJumpEnd;
}

// Puts all banners side by side in one table cell, with no blank or line break between the links,
// since the browser would show either as a gap. The three lists of forms run parallel to the
// banners by position.
void appendBannerRow(TextOut &out, const TNavigation &navigation, const NavigationTexts *forms)
{
    const std::vector<FormedText> *addresses = forms != nullptr ? &forms->bannerAddresses : nullptr;
    const std::vector<FormedText> *images = forms != nullptr ? &forms->bannerImages : nullptr;
    const std::vector<FormedText> *alts = forms != nullptr ? &forms->bannerAlts : nullptr;
    out += "<tr>\n<td align=\"left\" valign=\"top\">";
    for (std::size_t n = 0; n < navigation.banners.size(); ++n) {
        const TBanner &banner = navigation.banners[n];
        const DecimalText height(banner.height);
        const DecimalText width(banner.width);
        appendPieces(out, {"<a href=\"", AttributeText(banner.address, formAt(addresses, n)), "\" target=\"_blank\"><img src=\"",
                           AttributeText(banner.image, formAt(images, n)),
                           "\" height=\"", height, "\" width=\"", width, "\""});
        // Only the first image carries an (empty) name attribute, as the site has it.
        if (n == 0)
            out += " name=\"\"";
        appendPieces(out, {" alt=\"", AttributeText(banner.alt, formAt(alts, n)), "\" border=\"0\"></a>"});
    }
    out += "</td>\n</tr>\n";
}

// The fixed text of the block outside its long parts: the lines around the top, the
// password line, the pieces around each option and banner.
constexpr std::size_t fixedLinesBound = 512;
// The markup around one option takes 27 characters: 15 before the page, 2 between page and title,
// and 10 after it with the line break. Longer markup in appendQuickJumps needs a larger bound.
constexpr std::size_t perOptionBound = 32;
// The first banner's markup takes 88 characters including its name attribute, which leaves 40 for
// the height and the width.
constexpr std::size_t perBannerBound = 128;

} // namespace

void GenNavigation(TextOut &out, const TMenuSettings &settings, const TMenuContent &content)
{
    const TNavigation &navigation = content.navigation;
    // The content may come without text forms. forms is then null, which each helper below
    // accepts.
    const MenuTexts *texts = content.textForms.get();
    const NavigationTexts *forms = texts != nullptr ? &texts->navigation() : nullptr;
    const DecimalText top(geometry::navigationTop(settings, content));

    out += "<!--navigation-->\n";
    // The script's moveitems function moves the layer with the id "formcont" along with the main
    // items when a branch opens or closes. The id must stay the same in both places, and top is
    // only the starting position.
    appendPieces(out, {"<div id=\"formcont\" class=\"formcontstyle\" style=\"top:", top,
                       "px; width: 200px; height: 160px\">\n"});
    out += blockStart;
    // Continues the src attribute left open by blockStart and stops inside the height attribute,
    // whose quote separatorEndAndLogin closes.
    appendPieces(out, {AttributeText(navigation.separator, forms != nullptr ? &forms->separator : nullptr), "\" width=\"", DecimalText(SeparatorWidth), "\" height=\"",
                       DecimalText(SeparatorHeight)});
    out += separatorEndAndLogin;
    appendPasswordLine(out);
    out += loginEnd;
    // These three parts are optional, and each brings its own table rows, so leaving one out keeps
    // the table whole.
    if (navigation.search)
        appendSearchForm(out, navigation, forms);
    if (!navigation.quickJumps.empty())
        appendQuickJumps(out, navigation, forms);
    if (!navigation.banners.empty())
        appendBannerRow(out, navigation, forms);
    out += blockEnd;
}

// Counts the search and quick-jump markup even when the content has neither, which costs a little
// room but keeps the sum simple. A hint of 10 characters adds 50: 10 for the value and 20 for each
// of the two script strings. A new piece in GenNavigation must be added here too.
std::size_t navigationTextBound(const TMenuContent &content)
{
    const TNavigation &navigation = content.navigation;
    std::size_t bound = fixedLinesBound + blockStart.size() + separatorEndAndLogin.size() + loginEnd.size()
        + searchStart.size() + searchButtonStart.size() + searchEnd.size() + quickJumpStart.size()
        + quickJumpEnd.size() + blockEnd.size() + navigation.separator.size() + navigation.searchButton.size()
        + navigation.quickJumpCaption.size();
    // The hint stands once as it is and twice as a script string, where each character may double.
    bound += 5 * navigation.searchText.size();
    for (const TQuickJump &jump : navigation.quickJumps)
        bound += perOptionBound + jump.page.size() + jump.title.size();
    for (const TBanner &banner : navigation.banners)
        bound += perBannerBound + banner.address.size() + banner.image.size() + banner.alt.size();
    return bound;
}

std::string GenNavigation(const TMenuSettings &settings, const TMenuContent &content)
{
    std::string text;
    {
        // The inner block ends the writer's life before the string is returned, so text is
        // complete by then.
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
