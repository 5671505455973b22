#include "html/TagBuilders.h"

namespace telvo {
namespace {

// Appends name="value" when value is not empty. The separating blank comes
// with the attribute, so a left-out first attribute leaves two blanks after
// the tag name; pages rely on that exact form.
void appendIfSet(std::string &out, std::string_view lead, std::string_view name, Pieces value)
{
    if (piecesSize(value) == 0)
        return;
    out += lead;
    out += name;
    out += "=\"";
    appendPieces(out, value);
    out += '"';
}

// The attributes of a TABLE or TD start tag, each written only when set.
// The first blank that openTag puts after the tag name comes here with the
// first set attribute, so the text matches what Gen_Tag gives for them.
void openWithOptional(std::string &out, std::string_view tag, bool anySet)
{
    out += '<';
    out += tag;
    if (anySet)
        out += ' ';
}

template <typename Open>
std::string built(std::size_t sizeHint, Open open)
{
    std::string out;
    out.reserve(sizeHint);
    open(out);
    return out;
}

} // namespace

void openTag(std::string &out, std::string_view tag, Pieces attributes)
{
    out += '<';
    out += tag;
    if (piecesSize(attributes) != 0) {
        out += ' ';
        appendPieces(out, attributes);
    }
    out += '>';
}

void appendEndTag(std::string &out, std::string_view tag)
{
    out += "</";
    out += tag;
    out += '>';
}

void appendTag(std::string &out, std::string_view tag, std::string_view content, Pieces attributes, bool endTag)
{
    openTag(out, tag, attributes);
    out += content;
    if (endTag)
        appendEndTag(out, tag);
}

void appendComment(std::string &out, Pieces text)
{
    out += "<!--";
    appendPieces(out, text);
    out += "-->";
}

void openDiv(std::string &out, Pieces id, std::string_view cssClass, Pieces style)
{
    out += "<DIV id=\"";
    appendPieces(out, id);
    out += "\" class=\"";
    out += cssClass;
    out += "\" style=\"";
    appendPieces(out, style);
    out += "\">";
}

void appendDiv(std::string &out, Pieces id, std::string_view cssClass, Pieces style, std::string_view content)
{
    openDiv(out, id, cssClass, style);
    out += content;
    appendEndTag(out, "DIV");
}

void openA(std::string &out, std::string_view href, std::string_view cssClass, Pieces onClick, Pieces onMouseOver,
           Pieces onMouseOut)
{
    out += "<A href=\"";
    out += href;
    out += '"';
    appendIfSet(out, " ", "class", {cssClass});
    appendIfSet(out, " ", "onClick", onClick);
    appendIfSet(out, " ", "onMouseOver", onMouseOver);
    appendIfSet(out, " ", "onMouseOut", onMouseOut);
    out += '>';
}

void appendA(std::string &out, std::string_view href, std::string_view cssClass, std::string_view content,
             Pieces onClick, Pieces onMouseOver, Pieces onMouseOut)
{
    openA(out, href, cssClass, onClick, onMouseOver, onMouseOut);
    out += content;
    appendEndTag(out, "A");
}

void appendImg(std::string &out, std::int32_t height, std::int32_t width, Pieces source, Pieces name,
               std::string_view extra, bool bordered)
{
    out += "<IMG src=\"";
    appendPieces(out, source);
    out += "\" height=\"";
    appendNumber(out, height);
    out += "\" width=\"";
    appendNumber(out, width);
    out += "\" name=\"";
    appendPieces(out, name);
    out += '"';
    // extra is glued to the name attribute without a blank, as pages have it
    out += extra;
    if (!bordered)
        out += " border=\"0\"";
    out += '>';
}

void openTable(std::string &out, std::string_view height, std::string_view width, std::string_view cellpadding,
               std::string_view cellspacing)
{
    const bool anySet = !height.empty() || !width.empty() || !cellpadding.empty() || !cellspacing.empty();
    openWithOptional(out, "TABLE", anySet);
    appendIfSet(out, "", "height", {height});
    appendIfSet(out, " ", "width", {width});
    appendIfSet(out, " ", "cellpadding", {cellpadding});
    appendIfSet(out, " ", "cellspacing", {cellspacing});
    out += '>';
}

void appendTable(std::string &out, std::string_view content, std::string_view height, std::string_view width,
                 std::string_view cellpadding, std::string_view cellspacing)
{
    openTable(out, height, width, cellpadding, cellspacing);
    out += content;
    appendEndTag(out, "TABLE");
}

void openTr(std::string &out)
{
    out += "<TR>";
}

void appendTr(std::string &out, std::string_view content)
{
    openTr(out);
    out += content;
    appendEndTag(out, "TR");
}

void openTd(std::string &out, std::string_view align, std::string_view valign, std::string_view height,
            std::string_view width, std::string_view extra)
{
    const bool anySet = !align.empty() || !valign.empty() || !height.empty() || !width.empty() || !extra.empty();
    openWithOptional(out, "TD", anySet);
    appendIfSet(out, "", "align", {align});
    appendIfSet(out, " ", "valign", {valign});
    appendIfSet(out, " ", "height", {height});
    appendIfSet(out, " ", "width", {width});
    if (!extra.empty()) {
        out += ' ';
        out += extra;
    }
    out += '>';
}

void appendTd(std::string &out, std::string_view content, std::string_view align, std::string_view valign,
              std::string_view height, std::string_view width, std::string_view extra)
{
    openTd(out, align, valign, height, width, extra);
    out += content;
    appendEndTag(out, "TD");
}

void appendCssElement(std::string &out, std::string_view element, std::string_view cssClass, Pieces declarations)
{
    out += element;
    if (!cssClass.empty()) {
        out += '.';
        out += cssClass;
    }
    out += '{';
    appendPieces(out, declarations);
    out += '}';
}

std::string Gen_Tag(std::string_view tag, std::string_view content, std::string_view attributes, bool endTag)
{
    return built(2 * tag.size() + content.size() + attributes.size() + 6,
                 [&](std::string &out) { appendTag(out, tag, content, {attributes}, endTag); });
}

std::string Gen_Comment(std::string_view text)
{
    return built(text.size() + 7, [&](std::string &out) { appendComment(out, {text}); });
}

std::string Gen_Div(std::string_view id, std::string_view cssClass, std::string_view style, std::string_view content)
{
    return built(id.size() + cssClass.size() + style.size() + content.size() + 40,
                 [&](std::string &out) { appendDiv(out, {id}, cssClass, {style}, content); });
}

std::string Gen_A(std::string_view href, std::string_view cssClass, std::string_view content, std::string_view onClick,
                  std::string_view onMouseOver, std::string_view onMouseOut)
{
    return built(href.size() + cssClass.size() + content.size() + onClick.size() + onMouseOver.size()
                     + onMouseOut.size() + 64,
                 [&](std::string &out) { appendA(out, href, cssClass, content, {onClick}, {onMouseOver}, {onMouseOut}); });
}

std::string Gen_Img(std::int32_t height, std::int32_t width, std::string_view source, std::string_view name,
                    std::string_view extra, bool bordered)
{
    return built(source.size() + name.size() + extra.size() + 80,
                 [&](std::string &out) { appendImg(out, height, width, {source}, {name}, extra, bordered); });
}

std::string Gen_Table(std::string_view content, std::string_view height, std::string_view width,
                      std::string_view cellpadding, std::string_view cellspacing)
{
    return built(content.size() + height.size() + width.size() + cellpadding.size() + cellspacing.size() + 64,
                 [&](std::string &out) { appendTable(out, content, height, width, cellpadding, cellspacing); });
}

std::string Gen_Tr(std::string_view content)
{
    return built(content.size() + 9, [&](std::string &out) { appendTr(out, content); });
}

std::string Gen_Td(std::string_view content, std::string_view align, std::string_view valign, std::string_view height,
                   std::string_view width, std::string_view extra)
{
    return built(content.size() + align.size() + valign.size() + height.size() + width.size() + extra.size() + 48,
                 [&](std::string &out) { appendTd(out, content, align, valign, height, width, extra); });
}

std::string Gen_CssElement(std::string_view element, std::string_view cssClass, std::string_view declarations)
{
    return built(element.size() + cssClass.size() + declarations.size() + 3,
                 [&](std::string &out) { appendCssElement(out, element, cssClass, {declarations}); });
}

} // namespace telvo
