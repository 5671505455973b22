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

// The appending forms are defined here so that the fixed parts of each tag
// are copied as the constants they are.

namespace detail {

// Appends the attribute when value is not empty; opening is its blank, name
// and '="'. The separating blank comes with the attribute, so a left-out
// first attribute leaves two blanks after the tag name; pages rely on that
// exact form.
[[gnu::always_inline]] inline void appendIfSet(TextOut &out, std::string_view opening, Pieces value)
{
    if (!piecesEmpty(value))
        out.append(opening, value, '"');
}

// The start of a TABLE or TD start tag whose attributes are each written only
// when set. The blank that openTag puts after the tag name comes here with
// the first set attribute, so the text matches what Gen_Tag gives for them.
[[gnu::always_inline]] inline void openWithOptional(TextOut &out, std::string_view tag, bool anySet)
{
    out.append('<', tag, anySet ? " " : "");
}

} // namespace detail

[[gnu::always_inline]] inline void openTag(TextOut &out, std::string_view tag, Pieces attributes)
{
    if (piecesEmpty(attributes))
        out.append('<', tag, '>');
    else
        out.append('<', tag, ' ', attributes, '>');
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
    out.append("<!--", text, "-->");
}

[[gnu::always_inline]] inline void openDiv(TextOut &out, Pieces id, std::string_view cssClass, Pieces style)
{
    out.append("<DIV id=\"", id, "\" class=\"", cssClass, "\" style=\"", style, "\">");
}

[[gnu::always_inline]] inline void appendDiv(TextOut &out, Pieces id, std::string_view cssClass, Pieces style,
                                             std::string_view content)
{
    openDiv(out, id, cssClass, style);
    out += content;
    appendEndTag(out, "DIV");
}

[[gnu::always_inline]] inline void openA(TextOut &out, std::string_view href, std::string_view cssClass,
                                         Pieces onClick, Pieces onMouseOver, Pieces onMouseOut)
{
    out.append("<A href=\"", href, '"');
    detail::appendIfSet(out, " class=\"", {cssClass});
    detail::appendIfSet(out, " onClick=\"", onClick);
    detail::appendIfSet(out, " onMouseOver=\"", onMouseOver);
    detail::appendIfSet(out, " onMouseOut=\"", onMouseOut);
    out += '>';
}

[[gnu::always_inline]] inline void appendA(TextOut &out, std::string_view href, std::string_view cssClass,
                                           std::string_view content, Pieces onClick, Pieces onMouseOver,
                                           Pieces onMouseOut)
{
    openA(out, href, cssClass, onClick, onMouseOver, onMouseOut);
    out += content;
    appendEndTag(out, "A");
}

[[gnu::always_inline]] inline void appendImg(TextOut &out, std::int32_t height, std::int32_t width, Pieces source,
                                             Pieces name, std::string_view extra, bool bordered)
{
    // extra is glued to the name attribute without a blank, as pages have it
    out.append("<IMG src=\"", source, "\" height=\"", DecimalText(height), "\" width=\"", DecimalText(width),
               "\" name=\"", name, '"', extra, bordered ? "" : " border=\"0\"", '>');
}

[[gnu::always_inline]] inline void openTable(TextOut &out, std::string_view height, std::string_view width,
                                             std::string_view cellpadding, std::string_view cellspacing)
{
    const bool anySet = !height.empty() || !width.empty() || !cellpadding.empty() || !cellspacing.empty();
    detail::openWithOptional(out, "TABLE", anySet);
    detail::appendIfSet(out, "height=\"", {height});
    detail::appendIfSet(out, " width=\"", {width});
    detail::appendIfSet(out, " cellpadding=\"", {cellpadding});
    detail::appendIfSet(out, " cellspacing=\"", {cellspacing});
    out += '>';
}

[[gnu::always_inline]] inline void appendTable(TextOut &out, std::string_view content, std::string_view height,
                                               std::string_view width, std::string_view cellpadding,
                                               std::string_view cellspacing)
{
    openTable(out, height, width, cellpadding, cellspacing);
    out += content;
    appendEndTag(out, "TABLE");
}

[[gnu::always_inline]] inline void openTr(TextOut &out)
{
    out += "<TR>";
}

[[gnu::always_inline]] inline void appendTr(TextOut &out, std::string_view content)
{
    out.append("<TR>", content, "</TR>");
}

[[gnu::always_inline]] inline void openTd(TextOut &out, std::string_view align, std::string_view valign,
                                          std::string_view height, std::string_view width, std::string_view extra)
{
    const bool anySet = !align.empty() || !valign.empty() || !height.empty() || !width.empty() || !extra.empty();
    detail::openWithOptional(out, "TD", anySet);
    detail::appendIfSet(out, "align=\"", {align});
    detail::appendIfSet(out, " valign=\"", {valign});
    detail::appendIfSet(out, " height=\"", {height});
    detail::appendIfSet(out, " width=\"", {width});
    if (!extra.empty())
        out.append(' ', extra);
    out += '>';
}

[[gnu::always_inline]] inline void appendTd(TextOut &out, std::string_view content, std::string_view align,
                                            std::string_view valign, std::string_view height, std::string_view width,
                                            std::string_view extra)
{
    openTd(out, align, valign, height, width, extra);
    out += content;
    appendEndTag(out, "TD");
}

[[gnu::always_inline]] inline void appendCssElement(TextOut &out, std::string_view element, std::string_view cssClass,
                                                    Pieces declarations)
{
    if (cssClass.empty())
        out.append(element, '{', declarations, '}');
    else
        out.append(element, '.', cssClass, '{', declarations, '}');
}

} // namespace telvo
