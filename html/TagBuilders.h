#pragma once

#include "html/TextPieces.h"

#include <cstdint>
#include <string>
#include <string_view>

// Builders of single HTML elements, comments and style rules. Every text is
// inserted as given: nothing is escaped, so markup in content reaches the page.
//
// Each builder returns a new string. Its appending form (append...) writes the
// same text at the end of out and keeps what is already there; the open...
// forms write an element's start tag alone, so that its content can be
// appended in place and closed with appendEndTag.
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
void openTag(std::string &out, std::string_view tag, Pieces attributes);
/// Appends "</" + tag + ">".
void appendEndTag(std::string &out, std::string_view tag);
/// Appends Gen_Tag(tag, content, attributes, endTag).
void appendTag(std::string &out, std::string_view tag, std::string_view content, Pieces attributes, bool endTag);
/// Appends Gen_Comment of the text.
void appendComment(std::string &out, Pieces text);
/// Appends the start tag of Gen_Div; close it with appendEndTag(out, "DIV").
void openDiv(std::string &out, Pieces id, std::string_view cssClass, Pieces style);
/// Appends Gen_Div(id, cssClass, style, content).
void appendDiv(std::string &out, Pieces id, std::string_view cssClass, Pieces style, std::string_view content);
/// Appends the start tag of Gen_A; close it with appendEndTag(out, "A").
void openA(std::string &out, std::string_view href, std::string_view cssClass, Pieces onClick = {},
           Pieces onMouseOver = {}, Pieces onMouseOut = {});
/// Appends Gen_A(href, cssClass, content, onClick, onMouseOver, onMouseOut).
void appendA(std::string &out, std::string_view href, std::string_view cssClass, std::string_view content,
             Pieces onClick = {}, Pieces onMouseOver = {}, Pieces onMouseOut = {});
/// Appends Gen_Img(height, width, source, name, extra, bordered).
void appendImg(std::string &out, std::int32_t height, std::int32_t width, Pieces source, Pieces name,
               std::string_view extra, bool bordered);
/// Appends the start tag of Gen_Table; close it with appendEndTag(out, "TABLE").
void openTable(std::string &out, std::string_view height, std::string_view width, std::string_view cellpadding,
               std::string_view cellspacing);
/// Appends Gen_Table(content, height, width, cellpadding, cellspacing).
void appendTable(std::string &out, std::string_view content, std::string_view height, std::string_view width,
                 std::string_view cellpadding, std::string_view cellspacing);
/// Appends the start tag of Gen_Tr; close it with appendEndTag(out, "TR").
void openTr(std::string &out);
/// Appends Gen_Tr(content).
void appendTr(std::string &out, std::string_view content);
/// Appends the start tag of Gen_Td; close it with appendEndTag(out, "TD").
void openTd(std::string &out, std::string_view align = {}, std::string_view valign = {},
            std::string_view height = {}, std::string_view width = {}, std::string_view extra = {});
/// Appends Gen_Td(content, align, valign, height, width, extra).
void appendTd(std::string &out, std::string_view content, std::string_view align = {},
              std::string_view valign = {}, std::string_view height = {}, std::string_view width = {},
              std::string_view extra = {});
/// Appends Gen_CssElement(element, cssClass, declarations).
void appendCssElement(std::string &out, std::string_view element, std::string_view cssClass, Pieces declarations);

} // namespace telvo
