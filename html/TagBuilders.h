// SPDX-License-Identifier: MIT
#pragma once

#include "html/TextPieces.h"

#include <cstdint>
#include <string>
#include <string_view>

// Builders of single HTML elements, comments and style rules. Every text is
// inserted as given: nothing is escaped, so markup in content reaches the page.
//
// Each builder returns a new string. Its appending form (append...) writes the
// same text through a TextOut at the end of the string below it, keeping what
// that string holds; the open... forms write an element's start tag alone, so
// that its content is written in place and closed with appendEndTag.
namespace telvo {

/// "<" + tag, a blank and the attributes when there are any, ">", the content, and "</tag>" when endTag is set.
[[nodiscard]] std::string Gen_Tag(std::string_view tag, std::string_view content, std::string_view attributes,
                                  bool endTag);
/// "<!--" + text + "-->".
[[nodiscard]] std::string Gen_Comment(std::string_view text);
/// A DIV layer with id, class and style always written.
[[nodiscard]] std::string Gen_Div(std::string_view id, std::string_view cssClass, std::string_view style,
                                  std::string_view content);
/// A link; href is always written, the class and the three scripts only when not empty.
[[nodiscard]] std::string Gen_A(std::string_view href, std::string_view cssClass, std::string_view content,
                                std::string_view onClick = {}, std::string_view onMouseOver = {},
                                std::string_view onMouseOut = {});
/// An IMG tag; extra is glued to the name attribute, and border="0" is added unless bordered.
[[nodiscard]] std::string Gen_Img(std::int32_t height, std::int32_t width, std::string_view source,
                                  std::string_view name, std::string_view extra, bool bordered);
/// A TABLE element with each of its four attributes written only when not empty.
[[nodiscard]] std::string Gen_Table(std::string_view content, std::string_view height, std::string_view width,
                                    std::string_view cellpadding, std::string_view cellspacing);
/// A TR element without attributes.
[[nodiscard]] std::string Gen_Tr(std::string_view content);
/// A TD element with each attribute written only when not empty; extra is free-form attribute text.
[[nodiscard]] std::string Gen_Td(std::string_view content, std::string_view align = {}, std::string_view valign = {},
                                 std::string_view height = {}, std::string_view width = {},
                                 std::string_view extra = {});
/// A style rule: element, "." + class when there is one, and the declarations in braces.
[[nodiscard]] std::string Gen_CssElement(std::string_view element, std::string_view cssClass,
                                         std::string_view declarations);

// Appending forms. Values given as Pieces are written part after part.

/// Appends Gen_Tag's start tag: "<" + tag, a blank and the attributes when there are any, ">".
void openTag(TextOut &out, std::string_view tag, Pieces attributes);
/// Appends "</" + tag + ">".
void appendEndTag(TextOut &out, std::string_view tag);
/// Appends Gen_Tag(tag, content, attributes, endTag).
void appendTag(TextOut &out, std::string_view tag, std::string_view content, Pieces attributes, bool endTag);
/// Appends Gen_Comment of the text.
void appendComment(TextOut &out, Pieces text);
/// Appends the start tag of Gen_Div; close it with appendEndTag(out, "DIV").
void openDiv(TextOut &out, Pieces id, std::string_view cssClass, Pieces style);
/// Appends Gen_Div(id, cssClass, style, content).
void appendDiv(TextOut &out, Pieces id, std::string_view cssClass, Pieces style, std::string_view content);
/// Appends the start tag of Gen_A; close it with appendEndTag(out, "A").
void openA(TextOut &out, std::string_view href, std::string_view cssClass, Pieces onClick = {},
           Pieces onMouseOver = {}, Pieces onMouseOut = {});
/// Appends Gen_A(href, cssClass, content, onClick, onMouseOver, onMouseOut).
void appendA(TextOut &out, std::string_view href, std::string_view cssClass, std::string_view content,
             Pieces onClick = {}, Pieces onMouseOver = {}, Pieces onMouseOut = {});
/// Appends Gen_Img(height, width, source, name, extra, bordered).
void appendImg(TextOut &out, std::int32_t height, std::int32_t width, Pieces source, Pieces name,
               std::string_view extra, bool bordered);
/// Appends the start tag of Gen_Table; close it with appendEndTag(out, "TABLE").
void openTable(TextOut &out, std::string_view height, std::string_view width, std::string_view cellpadding,
               std::string_view cellspacing);
/// Appends Gen_Table(content, height, width, cellpadding, cellspacing).
void appendTable(TextOut &out, std::string_view content, std::string_view height, std::string_view width,
                 std::string_view cellpadding, std::string_view cellspacing);
/// Appends the start tag of Gen_Tr; close it with appendEndTag(out, "TR").
void openTr(TextOut &out);
/// Appends Gen_Tr(content).
void appendTr(TextOut &out, std::string_view content);
/// Appends the start tag of Gen_Td; close it with appendEndTag(out, "TD").
void openTd(TextOut &out, std::string_view align = {}, std::string_view valign = {},
            std::string_view height = {}, std::string_view width = {}, std::string_view extra = {});
/// Appends Gen_Td(content, align, valign, height, width, extra).
void appendTd(TextOut &out, std::string_view content, std::string_view align = {},
              std::string_view valign = {}, std::string_view height = {}, std::string_view width = {},
              std::string_view extra = {});
/// Appends Gen_CssElement(element, cssClass, declarations).
void appendCssElement(TextOut &out, std::string_view element, std::string_view cssClass, Pieces declarations);

// The parts of each tag, for a generator that writes a whole line with one
// TextOut::append: the one home of every tag's form, which the appending
// forms above write too. A value may be any part (html/TextParts.h); one given
// as noText is left out, a fixed one is joined with the tag's fixed text when
// the program is built, and an optional attribute given a value that is only
// known as the program runs is written when that value is not empty.

/// "<!--" + text + "-->".
template <typename... Text>
[[nodiscard, gnu::always_inline]] constexpr auto commentParts(const Text &...text)
{
    return parts(fixed<"<!--">, text..., fixed<"-->">);
}

/// "</" + Tag + ">".
template <FixedText Tag>
[[nodiscard, gnu::always_inline]] constexpr auto endTagParts()
{
    return fixed<FixedText{"</"} + Tag + FixedText{">"}>;
}

/// Gen_Tag's start tag: "<" + tag, a blank and the attributes when there are any, ">".
template <typename Tag, typename Attributes>
[[nodiscard, gnu::always_inline]] constexpr auto tagStartParts(const Tag &tag, const Attributes &attributes)
{
    return parts(fixed<"<">, tag, whenSet(attributes, fixed<" ">, attributes), fixed<">">);
}

/// The start tag of Gen_Div: id, class and style always written.
template <typename Id, typename Class, typename Style>
[[nodiscard, gnu::always_inline]] constexpr auto divStartParts(const Id &id, const Class &cssClass, const Style &style)
{
    return parts(fixed<"<DIV id=\"">, id, fixed<"\" class=\"">, cssClass, fixed<"\" style=\"">, style,
                 fixed<"\">">);
}

/// The start tag of Gen_A: href always written, the class and the three scripts only when set.
template <typename Href, typename Class, typename OnClick, typename OnMouseOver, typename OnMouseOut>
[[nodiscard, gnu::always_inline]] constexpr auto aStartParts(const Href &href, const Class &cssClass,
                                                             const OnClick &onClick, const OnMouseOver &onMouseOver,
                                                             const OnMouseOut &onMouseOut)
{
    return parts(fixed<"<A href=\"">, href, fixed<"\"">, whenSet(cssClass, fixed<" class=\"">, cssClass, fixed<"\"">),
                 whenSet(onClick, fixed<" onClick=\"">, onClick, fixed<"\"">),
                 whenSet(onMouseOver, fixed<" onMouseOver=\"">, onMouseOver, fixed<"\"">),
                 whenSet(onMouseOut, fixed<" onMouseOut=\"">, onMouseOut, fixed<"\"">), fixed<">">);
}

/// Gen_Img's tag; extra is glued to the name attribute without a blank, as pages have it, and border="0" is added
/// unless Bordered.
template <bool Bordered, typename Source, typename Name, typename Extra>
[[nodiscard, gnu::always_inline]] constexpr auto imgParts(std::int32_t height, std::int32_t width,
                                                          const Source &source, const Name &name, const Extra &extra)
{
    constexpr auto border = [] {
        if constexpr (Bordered)
            return noText;
        else
            return fixed<" border=\"0\"">;
    }();
    return parts(fixed<"<IMG src=\"">, source, fixed<"\" height=\"">, Decimal{height}, fixed<"\" width=\"">,
                 Decimal{width}, fixed<"\" name=\"">, name, fixed<"\"">, extra, border, fixed<">">);
}

// The separating blank comes with each attribute of TABLE and TD, and the one
// after the tag name only when any is set, so a left-out first attribute
// leaves two blanks after the tag name; pages rely on that exact form.

/// The start tag of Gen_Table, each attribute written only when set.
template <typename Height, typename Width, typename Padding, typename Spacing>
[[nodiscard, gnu::always_inline]] constexpr auto tableStartParts(const Height &height, const Width &width,
                                                                 const Padding &cellpadding,
                                                                 const Spacing &cellspacing)
{
    return parts(fixed<"<TABLE">, blankIfAnySet(height, width, cellpadding, cellspacing),
                 whenSet(height, fixed<"height=\"">, height, fixed<"\"">),
                 whenSet(width, fixed<" width=\"">, width, fixed<"\"">),
                 whenSet(cellpadding, fixed<" cellpadding=\"">, cellpadding, fixed<"\"">),
                 whenSet(cellspacing, fixed<" cellspacing=\"">, cellspacing, fixed<"\"">), fixed<">">);
}

/// The start tag of Gen_Tr.
[[nodiscard, gnu::always_inline]] constexpr auto trStartParts()
{
    return fixed<"<TR>">;
}

/// The start tag of Gen_Td, each attribute written only when set; extra is free-form attribute text.
template <typename Align, typename Valign, typename Height, typename Width, typename Extra>
[[nodiscard, gnu::always_inline]] constexpr auto tdStartParts(const Align &align, const Valign &valign,
                                                              const Height &height, const Width &width,
                                                              const Extra &extra)
{
    return parts(fixed<"<TD">, blankIfAnySet(align, valign, height, width, extra),
                 whenSet(align, fixed<"align=\"">, align, fixed<"\"">),
                 whenSet(valign, fixed<" valign=\"">, valign, fixed<"\"">),
                 whenSet(height, fixed<" height=\"">, height, fixed<"\"">),
                 whenSet(width, fixed<" width=\"">, width, fixed<"\"">), whenSet(extra, fixed<" ">, extra),
                 fixed<">">);
}

/// Gen_CssElement: element, "." + class when there is one, and the declarations in braces.
template <typename Element, typename Class, typename Declarations>
[[nodiscard, gnu::always_inline]] constexpr auto cssElementParts(const Element &element, const Class &cssClass,
                                                                 const Declarations &declarations)
{
    return parts(element, whenSet(cssClass, fixed<".">, cssClass), fixed<"{">, declarations, fixed<"}">);
}

// The appending forms.

[[gnu::always_inline]] inline void openTag(TextOut &out, std::string_view tag, Pieces attributes)
{
    out.append(tagStartParts(tag, attributes));
}

[[gnu::always_inline]] inline void appendEndTag(TextOut &out, std::string_view tag)
{
    out.append("</", tag, '>');
}

[[gnu::always_inline]] inline void appendTag(TextOut &out, std::string_view tag, std::string_view content,
                                             Pieces attributes, bool endTag)
{
    openTag(out, tag, attributes);
    out += content;
    if (endTag)
        appendEndTag(out, tag);
}

[[gnu::always_inline]] inline void appendComment(TextOut &out, Pieces text)
{
    out.append(commentParts(text));
}

[[gnu::always_inline]] inline void openDiv(TextOut &out, Pieces id, std::string_view cssClass, Pieces style)
{
    out.append(divStartParts(id, cssClass, style));
}

[[gnu::always_inline]] inline void appendDiv(TextOut &out, Pieces id, std::string_view cssClass, Pieces style,
                                             std::string_view content)
{
    out.append(divStartParts(id, cssClass, style), content, endTagParts<"DIV">());
}

[[gnu::always_inline]] inline void openA(TextOut &out, std::string_view href, std::string_view cssClass,
                                         Pieces onClick, Pieces onMouseOver, Pieces onMouseOut)
{
    out.append(aStartParts(href, cssClass, onClick, onMouseOver, onMouseOut));
}

[[gnu::always_inline]] inline void appendA(TextOut &out, std::string_view href, std::string_view cssClass,
                                           std::string_view content, Pieces onClick, Pieces onMouseOver,
                                           Pieces onMouseOut)
{
    out.append(aStartParts(href, cssClass, onClick, onMouseOver, onMouseOut), content, endTagParts<"A">());
}

[[gnu::always_inline]] inline void appendImg(TextOut &out, std::int32_t height, std::int32_t width, Pieces source,
                                             Pieces name, std::string_view extra, bool bordered)
{
    if (bordered)
        out.append(imgParts<true>(height, width, source, name, extra));
    else
        out.append(imgParts<false>(height, width, source, name, extra));
}

[[gnu::always_inline]] inline void openTable(TextOut &out, std::string_view height, std::string_view width,
                                             std::string_view cellpadding, std::string_view cellspacing)
{
    out.append(tableStartParts(height, width, cellpadding, cellspacing));
}

[[gnu::always_inline]] inline void appendTable(TextOut &out, std::string_view content, std::string_view height,
                                               std::string_view width, std::string_view cellpadding,
                                               std::string_view cellspacing)
{
    out.append(tableStartParts(height, width, cellpadding, cellspacing), content, endTagParts<"TABLE">());
}

[[gnu::always_inline]] inline void openTr(TextOut &out)
{
    out.append(trStartParts());
}

[[gnu::always_inline]] inline void appendTr(TextOut &out, std::string_view content)
{
    out.append(trStartParts(), content, endTagParts<"TR">());
}

[[gnu::always_inline]] inline void openTd(TextOut &out, std::string_view align, std::string_view valign,
                                          std::string_view height, std::string_view width, std::string_view extra)
{
    out.append(tdStartParts(align, valign, height, width, extra));
}

[[gnu::always_inline]] inline void appendTd(TextOut &out, std::string_view content, std::string_view align,
                                            std::string_view valign, std::string_view height, std::string_view width,
                                            std::string_view extra)
{
    out.append(tdStartParts(align, valign, height, width, extra), content, endTagParts<"TD">());
}

[[gnu::always_inline]] inline void appendCssElement(TextOut &out, std::string_view element, std::string_view cssClass,
                                                    Pieces declarations)
{
    out.append(cssElementParts(element, cssClass, declarations));
}

} // namespace telvo
