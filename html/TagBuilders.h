#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Builders of single HTML elements, comments and style rules. Every text is
// inserted as given: nothing is escaped, so markup in content reaches the page.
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

} // namespace telvo
