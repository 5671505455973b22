// SPDX-License-Identifier: MIT
#include "sections/NavCss.h"

#include "model/FontNames.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace telvo {
namespace {

// Text below this ratio to its background is hard to read; guidelines ask for it at normal sizes.
constexpr double LeastContrast = 4.5;
// Every target at least this tall, in pixels at the browser's usual 16-pixel root size.
constexpr std::int32_t LeastTargetHeight = 24;
constexpr TColour Black{0, 0, 0};
constexpr TColour White{0xFF, 0xFF, 0xFF};

double luminance(const TColour &colour)
{
    // Each channel's share of light, worked out once for every value it can take.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (std::size_t value = 0; value < table.size(); ++value) {
            const double c = static_cast<double>(value) / 255.0;
            table[value] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[colour.red] + 0.7152 * linear[colour.green] + 0.0722 * linear[colour.blue];
}

// The state as given when its text is readable; else its text in black or white, whichever contrasts more.
TStateColours readable(TStateColours state)
{
    if (contrastRatio(state.text, state.background) < LeastContrast)
        state.text = contrastRatio(Black, state.background) >= contrastRatio(White, state.background) ? Black : White;
    return state;
}

void appendHex(std::string &out, const TColour &colour)
{
    static constexpr char digits[] = "0123456789abcdef";
    out += '#';
    for (const std::uint8_t value : {colour.red, colour.green, colour.blue}) {
        out += digits[value >> 4];
        out += digits[value & 15];
    }
}

// Pixels at the usual 16-pixel size as a number of 16-pixel units, exact: sixteenths have at most four decimals.
void appendSixteenths(std::string &out, std::int32_t pixels)
{
    const std::int32_t whole = pixels / 16;
    const std::int32_t sixteenths = pixels % 16;
    char digits[12];
    out.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, whole).ptr - digits));
    if (sixteenths != 0) {
        // four decimals, trailing zeros left out
        std::int32_t tenThousandths = sixteenths * 625;
        char decimals[4];
        for (int at = 3; at >= 0; --at) {
            decimals[at] = static_cast<char>('0' + tenThousandths % 10);
            tenThousandths /= 10;
        }
        std::size_t length = 4;
        while (decimals[length - 1] == '0')
            --length;
        out += '.';
        out.append(decimals, length);
    }
}

// Pixels at the usual 16-pixel root size as rem.
void appendRem(std::string &out, std::int32_t pixels)
{
    appendSixteenths(out, pixels);
    out += "rem";
}

void appendFontFamily(std::string &out, std::string_view font)
{
    // A font file is no family name for the browser: the sheet then names the generic family alone.
    if (!font.empty() && !namesFontFile(font)) {
        out += '"';
        for (const char c : font) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (byte < 0x20 || byte == 0x7f) {
                out += ' ';
            } else {
                out += c;
            }
        }
        out += "\", ";
    }
    out += "sans-serif";
}

// One custom property of the menu's root, its name written in parts.
void property(std::string &out, std::initializer_list<std::string_view> name, std::string_view value)
{
    out += "  --telvo-nav-";
    for (const std::string_view part : name)
        out += part;
    out += ": ";
    out += value;
    out += ";\n";
}

void remProperty(std::string &out, std::string_view name, std::int32_t pixels)
{
    out += "  --telvo-nav-";
    out += name;
    out += ": ";
    appendRem(out, pixels);
    out += ";\n";
}

void colourProperty(std::string &out, std::string_view level, std::string_view state, std::string_view which,
                    const TColour &colour)
{
    out += "  --telvo-nav-";
    out += level;
    if (!state.empty()) {
        out += '-';
        out += state;
    }
    out += which;
    out += ": ";
    appendHex(out, colour);
    out += ";\n";
}

void stateProperties(std::string &out, std::string_view level, std::string_view state, const TStateColours &colours)
{
    const TStateColours shown = readable(colours);
    colourProperty(out, level, state, "-text", shown.text);
    colourProperty(out, level, state, "-background", shown.background);
}

// The rules, the same for every look: they read only the custom properties.
constexpr std::string_view rules = R"(  display: block;
  margin-block-end: var(--telvo-nav-end-gap);
  font-family: var(--telvo-nav-font-family);
  font-size: var(--telvo-nav-font-size);
  font-weight: var(--telvo-nav-font-weight);
  line-height: 1.25;
}
.telvo-nav ul {
  list-style: none;
  margin: 0;
  padding: 0;
}
.telvo-nav-main > li {
  margin-block-end: var(--telvo-nav-item-gap);
}
.telvo-nav-sub,
.telvo-nav-sub2 {
  padding-inline-start: var(--telvo-nav-indent);
}
.telvo-nav-sub > li {
  margin-block-start: var(--telvo-nav-sub-item-gap);
}
.telvo-nav-sub2 {
  padding-block-end: var(--telvo-nav-sub2-gap);
}
.telvo-nav a,
.telvo-nav summary {
  box-sizing: border-box;
  min-block-size: var(--telvo-nav-item-height);
  padding: 0.25em var(--telvo-nav-padding);
  overflow-wrap: anywhere;
  text-decoration: none;
  cursor: pointer;
}
.telvo-nav a {
  display: block;
}
.telvo-nav summary {
  display: list-item;
}
.telvo-nav-sub > li > a,
.telvo-nav-sub > li > details > summary,
.telvo-nav-sub2 a {
  min-block-size: var(--telvo-nav-sub-item-height);
}
.telvo-nav-main > li > a,
.telvo-nav-main > li > details > summary {
  color: var(--telvo-nav-main-text);
  background: var(--telvo-nav-main-background);
}
.telvo-nav-main > li > a[aria-current],
.telvo-nav-main > li > details[open] > summary {
  color: var(--telvo-nav-main-open-text);
  background: var(--telvo-nav-main-open-background);
}
.telvo-nav-main > li > a:hover,
.telvo-nav-main > li > details > summary:hover {
  color: var(--telvo-nav-main-over-text);
  background: var(--telvo-nav-main-over-background);
}
.telvo-nav-sub > li > a,
.telvo-nav-sub > li > details > summary {
  color: var(--telvo-nav-sub-text);
  background: var(--telvo-nav-sub-background);
}
.telvo-nav-sub > li > a[aria-current],
.telvo-nav-sub > li > details[open] > summary {
  color: var(--telvo-nav-sub-open-text);
  background: var(--telvo-nav-sub-open-background);
}
.telvo-nav-sub > li > a:hover,
.telvo-nav-sub > li > details > summary:hover {
  color: var(--telvo-nav-sub-over-text);
  background: var(--telvo-nav-sub-over-background);
}
.telvo-nav-sub2 a {
  color: var(--telvo-nav-link-text);
  background: var(--telvo-nav-link-background);
}
.telvo-nav-sub2 a[aria-current] {
  color: var(--telvo-nav-link-current-text);
  background: var(--telvo-nav-link-current-background);
}
.telvo-nav-sub2 a:hover {
  color: var(--telvo-nav-link-over-text);
  background: var(--telvo-nav-link-over-background);
}
.telvo-nav a[aria-current] {
  text-decoration: underline;
}
.telvo-nav a:focus-visible,
.telvo-nav summary:focus-visible {
  outline: 0.1875rem solid var(--telvo-nav-focus);
  outline-offset: 0.0625rem;
}
.telvo-nav-fold > summary {
  color: var(--telvo-nav-main-text);
  background: var(--telvo-nav-main-background);
}
.telvo-nav-fold[open] > summary {
  margin-block-end: var(--telvo-nav-item-gap);
  color: var(--telvo-nav-main-open-text);
  background: var(--telvo-nav-main-open-background);
}
.telvo-nav-fold > summary:hover {
  color: var(--telvo-nav-main-over-text);
  background: var(--telvo-nav-main-over-background);
}
@media (forced-colors: active) {
  .telvo-nav a,
  .telvo-nav summary {
    border: 0.0625rem solid;
  }
  .telvo-nav a[aria-current] {
    border-width: 0.1875rem;
  }
  .telvo-nav a:focus-visible,
  .telvo-nav summary:focus-visible {
    outline-color: Highlight;
  }
}
)";

} // namespace

double contrastRatio(const TColour &a, const TColour &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

std::string navStyleSheet(const TMenuSettings &s, const TMenuContent &content)
{
    const TMenuStyle defaults;
    const TMenuStyle &style = content.style ? *content.style : defaults;
    std::string out;
    out.reserve(rules.size() + 2048 + style.font.size());
    out += "/* The site menu in the nav markup. Every look is a custom property of .telvo-nav:\n"
           "   set any of them in a rule of your own after this sheet. */\n.telvo-nav {\n";
    out += "  --telvo-nav-font-family: ";
    appendFontFamily(out, style.font);
    out += ";\n";
    remProperty(out, "font-size", style.fontSize);
    property(out, {"font-weight"}, style.bold ? "bold" : "normal");
    remProperty(out, "padding", style.paddingLeft);
    property(out, {"indent"}, "1rem");
    remProperty(out, "item-height", std::max(s.ItemHeight, LeastTargetHeight));
    remProperty(out, "sub-item-height", std::max(s.SubItemHeight, LeastTargetHeight));
    remProperty(out, "item-gap", s.ItemSpacing);
    remProperty(out, "sub-item-gap", s.SubItemSpacing);
    remProperty(out, "sub2-gap", s.Sub2ItemSpacing);
    remProperty(out, "end-gap", s.EndItemSpacing);
    stateProperties(out, "main", "", style.main.closed);
    stateProperties(out, "main", "over", style.main.over);
    stateProperties(out, "main", "open", style.main.open);
    stateProperties(out, "sub", "", style.sub.closed);
    stateProperties(out, "sub", "over", style.sub.over);
    stateProperties(out, "sub", "open", style.sub.open);
    // The sub2 links stand on the page as text links, in the sub items' colour.
    stateProperties(out, "link", "", {style.sub.closed.background, White});
    stateProperties(out, "link", "over", style.sub.over);
    stateProperties(out, "link", "current", style.sub.open);
    property(out, {"focus"}, "#000000");
    out += rules;
    // From the fold width up the menu stands open and its control is not shown; a closed fold's list shows all the
    // same. Media queries count em at the browser's 16-pixel start size, whatever the page's own.
    out += "/* From this width up the menu stands open, without its control. */\n@media (min-width: ";
    appendSixteenths(out, content.foldWidth.value_or(NavFoldWidth));
    out += "em) {\n"
           "  .telvo-nav-fold > summary {\n"
           "    display: none;\n"
           "  }\n"
           "  .telvo-nav-fold::details-content {\n"
           "    content-visibility: visible;\n"
           "  }\n"
           "}\n";
    return out;
}

} // namespace telvo
