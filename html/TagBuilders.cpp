// SPDX-License-Identifier: MIT
#include "html/TagBuilders.h"

namespace telvo {
// Returns single HTML elements, comments and style rules as new strings. Each builder hands
// writtenText a length and a lambda that calls the matching appending form, so the markup itself
// is defined once, in the header. The length covers the longest form the fixed parts can take, and
// must grow with them.
std::string Gen_Tag(std::string_view tag, std::string_view content, std::string_view attributes, bool endTag)
{
    // The 6 are "<", the blank, ">", "</" and ">"; the tag name counts twice for the end tag.
    return writtenText(2 * tag.size() + content.size() + attributes.size() + 6,
                 [&](TextOut &out) { appendTag(out, tag, content, {attributes}, endTag); });
}

std::string Gen_Comment(std::string_view text)
{
    return writtenText(text.size() + 7, [&](TextOut &out) { appendComment(out, {text}); });
}

std::string Gen_Div(std::string_view id, std::string_view cssClass, std::string_view style, std::string_view content)
{
    // The fixed parts take 35 characters, within the 40.
    return writtenText(id.size() + cssClass.size() + style.size() + content.size() + 40,
                 [&](TextOut &out) { appendDiv(out, {id}, cssClass, {style}, content); });
}

std::string Gen_A(std::string_view href, std::string_view cssClass, std::string_view content, std::string_view onClick,
                  std::string_view onMouseOver, std::string_view onMouseOut)
{
    // With the class and all three scripts set, the fixed parts come to exactly 64.
    return writtenText(href.size() + cssClass.size() + content.size() + onClick.size() + onMouseOver.size()
                     + onMouseOut.size() + 64,
                 [&](TextOut &out) { appendA(out, href, cssClass, content, {onClick}, {onMouseOver}, {onMouseOut}); });
}

std::string Gen_Img(std::int32_t height, std::int32_t width, std::string_view source, std::string_view name,
                    std::string_view extra, bool bordered)
{
    // Fixed text of 50 characters with the border, plus up to 11 for each number ("-2147483648"),
    // makes 72.
    return writtenText(source.size() + name.size() + extra.size() + 80,
                 [&](TextOut &out) { appendImg(out, height, width, {source}, {name}, extra, bordered); });
}

std::string Gen_Table(std::string_view content, std::string_view height, std::string_view width,
                      std::string_view cellpadding, std::string_view cellspacing)
{
    // Exactly 64 when all four attributes are set, less otherwise.
    return writtenText(content.size() + height.size() + width.size() + cellpadding.size() + cellspacing.size() + 64,
                 [&](TextOut &out) { appendTable(out, content, height, width, cellpadding, cellspacing); });
}

std::string Gen_Tr(std::string_view content)
{
    return writtenText(content.size() + 9, [&](TextOut &out) { appendTr(out, content); });
}

std::string Gen_Td(std::string_view content, std::string_view align, std::string_view valign, std::string_view height,
                   std::string_view width, std::string_view extra)
{
    // The 48 include the blank before extra and the end tag.
    return writtenText(content.size() + align.size() + valign.size() + height.size() + width.size() + extra.size() + 48,
                 [&](TextOut &out) { appendTd(out, content, align, valign, height, width, extra); });
}

std::string Gen_CssElement(std::string_view element, std::string_view cssClass, std::string_view declarations)
{
    // The 3 are the dot and the two braces; without a class the dot is left out.
    return writtenText(element.size() + cssClass.size() + declarations.size() + 3,
                 [&](TextOut &out) { appendCssElement(out, element, cssClass, {declarations}); });
}

} // namespace telvo
