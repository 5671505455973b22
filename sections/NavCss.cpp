// SPDX-License-Identifier: MIT
#include "sections/NavCss.h"

#include "html/TextPieces.h"
#include "model/FontNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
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

// A colour as the sheet writes it, "#rrggbb".
auto hexColour(const TColour &colour)
{
    static constexpr std::string_view digits = "0123456789abcdef";
    return parts('#', digits[colour.red >> 4], digits[colour.red & 15], digits[colour.green >> 4],
                 digits[colour.green & 15], digits[colour.blue >> 4], digits[colour.blue & 15]);
}

// The decimals that a remainder of pixels by 16 adds to the whole 16-pixel units, the point included: exact, as
// sixteenths have at most four decimals, trailing zeros left out, and none without a remainder. Worked out when
// the program is built for every remainder, the negative ones of negative pixels too.
struct Decimals {
    std::array<char, 5> chars{};
    std::size_t size = 0;
};
constexpr std::int32_t MostRemainder = 15;
constexpr auto remainderDecimals = [] {
    std::array<Decimals, 2 * MostRemainder + 1> table{};
    for (std::int32_t sixteenths = -MostRemainder; sixteenths <= MostRemainder; ++sixteenths) {
        if (sixteenths == 0)
            continue;
        Decimals &decimals = table[static_cast<std::size_t>(sixteenths + MostRemainder)];
        std::int32_t tenThousandths = sixteenths * 625;
        decimals.chars[0] = '.';
        for (std::size_t place = 4; place >= 1; --place) {
            decimals.chars[place] = static_cast<char>('0' + tenThousandths % 10);
            tenThousandths /= 10;
        }
        decimals.size = 5;
        while (decimals.chars[decimals.size - 1] == '0')
            --decimals.size;
    }
    return table;
}();

// Pixels at the usual 16-pixel size as a number of 16-pixel units.
auto sixteenths(std::int32_t pixels)
{
    const Decimals &decimals = remainderDecimals[static_cast<std::size_t>(pixels % 16 + MostRemainder)];
    return parts(Decimal{pixels / 16}, std::string_view(decimals.chars.data(), decimals.size));
}

void appendFontFamily(TextOut &out, std::string_view font)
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

// One custom property of the menu's root.
template <FixedText Name, typename Value>
void property(TextOut &out, const Value &value)
{
    out.append(fixed<"  --telvo-nav-">, fixed<Name>, fixed<": ">, value, fixed<";\n">);
}

// One custom property of the menu's root, pixels at the usual 16-pixel root size as rem.
template <FixedText Name>
void remProperty(TextOut &out, std::int32_t pixels)
{
    out.append(fixed<"  --telvo-nav-">, fixed<Name>, fixed<": ">, sixteenths(pixels), fixed<"rem;\n">);
}

// The text and background colour of one state, State being the level and the state: "main", "main-over".
template <FixedText State>
void stateProperties(TextOut &out, const TStateColours &colours)
{
    const TStateColours shown = readable(colours);
    out.append(fixed<"  --telvo-nav-">, fixed<State>, fixed<"-text: ">, hexColour(shown.text),
               fixed<";\n  --telvo-nav-">, fixed<State>, fixed<"-background: ">, hexColour(shown.background),
               fixed<";\n">);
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
    std::string text;
    {
        // The rules, the properties and the media query in less than 1,800 bytes, and the font's name escaped.
        TextOut out(text, rules.size() + 1792 + 2 * style.font.size());
        out += "/* The site menu in the nav markup. Every look is a custom property of .telvo-nav:\n"
               "   set any of them in a rule of your own after this sheet. */\n.telvo-nav {\n";
        out += "  --telvo-nav-font-family: ";
        appendFontFamily(out, style.font);
        out += ";\n";
        remProperty<"font-size">(out, style.fontSize);
        property<"font-weight">(out, std::string_view(style.bold ? "bold" : "normal"));
        remProperty<"padding">(out, style.paddingLeft);
        property<"indent">(out, fixed<"1rem">);
        remProperty<"item-height">(out, std::max(s.ItemHeight, LeastTargetHeight));
        remProperty<"sub-item-height">(out, std::max(s.SubItemHeight, LeastTargetHeight));
        remProperty<"item-gap">(out, s.ItemSpacing);
        remProperty<"sub-item-gap">(out, s.SubItemSpacing);
        remProperty<"sub2-gap">(out, s.Sub2ItemSpacing);
        remProperty<"end-gap">(out, s.EndItemSpacing);
        stateProperties<"main">(out, style.main.closed);
        stateProperties<"main-over">(out, style.main.over);
        stateProperties<"main-open">(out, style.main.open);
        stateProperties<"sub">(out, style.sub.closed);
        stateProperties<"sub-over">(out, style.sub.over);
        stateProperties<"sub-open">(out, style.sub.open);
        // The sub2 links stand on the page as text links, in the sub items' colour.
        stateProperties<"link">(out, {style.sub.closed.background, White});
        stateProperties<"link-over">(out, style.sub.over);
        stateProperties<"link-current">(out, style.sub.open);
        property<"focus">(out, fixed<"#000000">);
        out += rules;
        // From the fold width up the menu stands open and its control is not shown; a closed fold's list shows all
        // the same. Media queries count em at the browser's 16-pixel start size, whatever the page's own.
        out.append(fixed<"/* From this width up the menu stands open, without its control. */\n@media (min-width: ">,
                   sixteenths(content.foldWidth.value_or(NavFoldWidth)),
                   fixed<"em) {\n"
                         "  .telvo-nav-fold > summary {\n"
                         "    display: none;\n"
                         "  }\n"
                         "  .telvo-nav-fold::details-content {\n"
                         "    content-visibility: visible;\n"
                         "  }\n"
                         "}\n">);
    }
    return text;
}

} // namespace telvo
