#include "html/TagBuilders.h"

#include <initializer_list>

namespace telvo {
namespace {

std::string join(std::initializer_list<std::string_view> parts)
{
    std::size_t size = 0;
    for (auto p : parts)
        size += p.size();
    std::string out;
    out.reserve(size);
    for (auto p : parts)
        out += p;
    return out;
}

// Appends name="value" when value is not empty. The separating blank comes
// with the attribute, so a left-out first attribute leaves two blanks after
// the tag name; pages rely on that exact form.
void appendIfSet(std::string &attributes, std::string_view lead, std::string_view name, std::string_view value)
{
    if (value.empty())
        return;
    attributes += lead;
    attributes += name;
    attributes += "=\"";
    attributes += value;
    attributes += '"';
}

} // namespace

std::string Gen_Tag(std::string_view tag, std::string_view content, std::string_view attributes, bool endTag)
{
    std::string out;
    out.reserve(2 * tag.size() + content.size() + attributes.size() + 6);
    out += '<';
    out += tag;
    if (!attributes.empty()) {
        out += ' ';
        out += attributes;
    }
    out += '>';
    out += content;
    if (endTag) {
        out += "</";
        out += tag;
        out += '>';
    }
    return out;
}

std::string Gen_Comment(std::string_view text)
{
    return Gen_Tag(join({"!--", text, "--"}), {}, {}, false);
}

std::string Gen_Div(std::string_view id, std::string_view cssClass, std::string_view style, std::string_view content)
{
    return Gen_Tag("DIV", content, join({"id=\"", id, "\" class=\"", cssClass, "\" style=\"", style, "\""}), true);
}

std::string Gen_A(std::string_view href, std::string_view cssClass, std::string_view content, std::string_view onClick,
                  std::string_view onMouseOver, std::string_view onMouseOut)
{
    std::string attributes = join({"href=\"", href, "\""});
    appendIfSet(attributes, " ", "class", cssClass);
    appendIfSet(attributes, " ", "onClick", onClick);
    appendIfSet(attributes, " ", "onMouseOver", onMouseOver);
    appendIfSet(attributes, " ", "onMouseOut", onMouseOut);
    return Gen_Tag("A", content, attributes, true);
}

std::string Gen_Img(std::int32_t height, std::int32_t width, std::string_view source, std::string_view name,
                    std::string_view extra, bool bordered)
{
    // extra is glued to the name attribute without a blank, as pages have it
    std::string attributes = join({"src=\"", source, "\" height=\"", std::to_string(height), "\" width=\"",
                                   std::to_string(width), "\" name=\"", name, "\"", extra});
    if (!bordered)
        attributes += " border=\"0\"";
    return Gen_Tag("IMG", {}, attributes, false);
}

std::string Gen_Table(std::string_view content, std::string_view height, std::string_view width,
                      std::string_view cellpadding, std::string_view cellspacing)
{
    std::string attributes;
    appendIfSet(attributes, "", "height", height);
    appendIfSet(attributes, " ", "width", width);
    appendIfSet(attributes, " ", "cellpadding", cellpadding);
    appendIfSet(attributes, " ", "cellspacing", cellspacing);
    return Gen_Tag("TABLE", content, attributes, true);
}

std::string Gen_Tr(std::string_view content)
{
    return Gen_Tag("TR", content, {}, true);
}

std::string Gen_Td(std::string_view content, std::string_view align, std::string_view valign, std::string_view height,
                   std::string_view width, std::string_view extra)
{
    std::string attributes;
    appendIfSet(attributes, "", "align", align);
    appendIfSet(attributes, " ", "valign", valign);
    appendIfSet(attributes, " ", "height", height);
    appendIfSet(attributes, " ", "width", width);
    if (!extra.empty()) {
        attributes += ' ';
        attributes += extra;
    }
    return Gen_Tag("TD", content, attributes, true);
}

std::string Gen_CssElement(std::string_view element, std::string_view cssClass, std::string_view declarations)
{
    if (cssClass.empty())
        return join({element, "{", declarations, "}"});
    return join({element, ".", cssClass, "{", declarations, "}"});
}

} // namespace telvo
