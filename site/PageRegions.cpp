// SPDX-License-Identifier: MIT
#include "site/PageRegions.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <utility>

namespace telvo {
namespace {

// The markup is read only as far as a marker needs: comments, tags with their quoted attributes, and the elements
// whose text is not markup (where "<!--" is no comment). A tree builder would add nothing that a marker's place
// depends on, and would decode the page, where this keeps every byte as it stands.

struct Marker {
    std::string_view text;
    RegionKind kind;
    bool opening;
};

constexpr std::array<Marker, 4> markers{{
    {MenuMarker, RegionKind::Menu, true},
    {MenuEndMarker, RegionKind::Menu, false},
    {HeadMarker, RegionKind::Head, true},
    {HeadEndMarker, RegionKind::Head, false},
}};

// The elements whose content is text up to their end tag, as the markup reads them.
constexpr std::array<std::string_view, 9> textElements{"script", "style",    "title",    "textarea", "xmp",
                                                        "iframe", "noembed", "noframes", "noscript"};

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithNoCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) { return lower(a) == lower(b); });
}

std::string_view kindName(RegionKind kind)
{
    return kind == RegionKind::Menu ? "menu" : "head";
}

std::string_view openingOf(RegionKind kind)
{
    return kind == RegionKind::Menu ? MenuMarker : HeadMarker;
}

class Scanner {
public:
    Scanner(std::string_view page, RegionMarkers markersRule) : page_(page), rule_(markersRule) {}

    PageRegions scan()
    {
        std::size_t at = 0;
        while (!found_.problem && at < page_.size()) {
            const std::size_t tag = page_.find('<', at);
            if (tag == std::string_view::npos)
                break;
            at = step(tag);
        }
        if (!found_.problem)
            finish();
        return std::move(found_);
    }

private:
    // Reads the piece of markup that starts with the '<' at `at`; gives where the next piece may start.
    std::size_t step(std::size_t at)
    {
        const std::string_view rest = page_.substr(at);
        if (rest.starts_with("<!--"))
            return comment(at);
        if (rest.starts_with("<!") || rest.starts_with("<?"))
            return bogusComment(at);
        if (rest.size() > 2 && rest[1] == '/' && isAsciiLetter(rest[2]))
            return tag(at + 2, false);
        if (rest.size() > 1 && isAsciiLetter(rest[1]))
            return tag(at + 1, true);
        return at + 1;
    }

    std::size_t comment(std::size_t at)
    {
        // "<!-->" and "<!--->" end where they start; otherwise "-->" or "--!>" ends the comment, or the page does.
        std::size_t end = page_.size();
        if (page_.substr(at + 4).starts_with(">")) {
            end = at + 5;
        } else if (page_.substr(at + 4).starts_with("->")) {
            end = at + 6;
        } else {
            const std::size_t dashes = page_.find("-->", at + 4);
            // Only a "--!>" before the first "-->" ends the comment, so it is looked for no further: a page of
            // many comments is read once, not once for each.
            const std::size_t bang = page_.substr(0, dashes).find("--!>", at + 4);
            if (bang != std::string_view::npos)
                end = bang + 4;
            else if (dashes != std::string_view::npos)
                end = dashes + 3;
        }
        const std::string_view text = page_.substr(at, end - at);
        for (const Marker &marker : markers) {
            if (text == marker.text) {
                mark(marker, at, end);
                return end;
            }
        }
        if (text == TitleMarker || text == RootMarker)
            return end;
        if (const std::size_t inner = findMarkerText(text, 1); inner != std::string_view::npos) {
            fail(at + inner, "a marker inside the comment that starts at " + placeOf(at) +
                                 "; a marker must be a comment of its own");
            return end;
        }
        refuseFillMarker(at + 1, end, [&] { return "the comment that starts at " + placeOf(at); });
        if (found_.problem)
            return end;
        if (const std::optional<Marker> marker = looseMarker(text)) {
            fail(at, "a marker written otherwise than " + std::string(marker->text) + "; write it exactly so");
        }
        return end;
    }

    std::size_t bogusComment(std::size_t at)
    {
        const std::size_t close = page_.find('>', at);
        const std::size_t end = close == std::string_view::npos ? page_.size() : close + 1;
        refuseMarkerText(at, end, "a declaration or processing instruction");
        refuseFillMarker(at, end, "a declaration or processing instruction");
        return end;
    }

    // A start or end tag whose name starts at `name`; a start tag of an element holding text reads
    // that text to its end tag.
    std::size_t tag(std::size_t name, bool start)
    {
        std::size_t here = name;
        while (here < page_.size() && !isSpace(page_[here]) && page_[here] != '/' && page_[here] != '>')
            ++here;
        std::string tagName;
        for (const char c : page_.substr(name, here - name))
            tagName += lower(c);
        // Attributes: a name, then perhaps '=' and a value, quoted or not.
        const auto tagText = [&tagName, start] {
            return std::string("the tag ") + (start ? "<" : "</") + tagName + ">";
        };
        std::size_t unquoted = name; // where the part of the tag outside its quoted values goes on
        while (here < page_.size() && page_[here] != '>') {
            const char c = page_[here];
            if (c == '"' || c == '\'') {
                refuseFillMarker(unquoted, here, tagText);
                const std::size_t close = page_.find(c, here + 1);
                const std::size_t end = close == std::string_view::npos ? page_.size() : close + 1;
                refuseMarkerText(here, end, "an attribute's value");
                if (found_.problem)
                    return end;
                here = end;
                unquoted = end;
            } else if (c == '=') {
                ++here;
                while (here < page_.size() && isSpace(page_[here]))
                    ++here;
                if (here < page_.size() && page_[here] != '"' && page_[here] != '\'') {
                    const std::size_t begin = here;
                    while (here < page_.size() && !isSpace(page_[here]) && page_[here] != '>')
                        ++here;
                    refuseMarkerText(begin, here, "an attribute's value");
                }
            } else {
                ++here;
            }
        }
        const std::size_t end = here < page_.size() ? here + 1 : page_.size();
        // Between the attributes a marker is no comment either: the tag goes on to its '>'.
        refuseFillMarker(unquoted, end, tagText);
        if (!found_.problem)
            refuseMarkerText(name, end, tagText);
        if (found_.problem)
            return end;
        if (!start || std::find(textElements.begin(), textElements.end(), tagName) == textElements.end())
            return end;
        const std::size_t close = endTagOf(tagName, end);
        refuseMarkerText(end, close, [&tagName] { return "the text of a <" + tagName + "> element"; });
        return close;
    }

    // Where the end tag of this element starts, from `from` on; the page's end when it has none.
    std::size_t endTagOf(std::string_view name, std::size_t from) const
    {
        for (std::size_t at = page_.find("</", from); at != std::string_view::npos; at = page_.find("</", at + 2)) {
            const std::string_view rest = page_.substr(at + 2);
            if (startsWithNoCase(rest, name) &&
                (rest.size() == name.size() || isSpace(rest[name.size()]) || rest[name.size()] == '/' ||
                 rest[name.size()] == '>'))
                return at;
        }
        return page_.size();
    }

    // Where in a text the text of a region's marker starts, from `from` on.
    static std::size_t findMarkerText(std::string_view text, std::size_t from)
    {
        // A title or root marker is text that a template fills wherever it stands.
        return firstOf(text, from, [](std::string_view rest) {
            return std::ranges::any_of(markers, [rest](const Marker &marker) { return rest.starts_with(marker.text); });
        });
    }

    // Where in text, from `from` on, the first '<' stands that starts what `starts` takes: each '<' is looked at
    // once, whatever the number of texts looked for.
    template <typename Starts>
    static std::size_t firstOf(std::string_view text, std::size_t from, const Starts &starts)
    {
        for (std::size_t at = text.find('<', from); at != std::string_view::npos; at = text.find('<', at + 1)) {
            if (starts(text.substr(at)))
                return at;
        }
        return std::string_view::npos;
    }

    // A comment that says a marker's word with other blanks: "<!--telvo-menu-->".
    static std::optional<Marker> looseMarker(std::string_view comment)
    {
        std::string_view inner = comment.substr(4);
        if (inner.ends_with("-->"))
            inner.remove_suffix(3);
        while (!inner.empty() && isSpace(inner.front()))
            inner.remove_prefix(1);
        while (!inner.empty() && isSpace(inner.back()))
            inner.remove_suffix(1);
        for (const Marker &marker : markers) {
            if (inner == marker.text.substr(5, marker.text.size() - 9))
                return marker;
        }
        return std::nullopt;
    }

    // A marker between begin and end, which is no comment there. `where` names what holds the text, here and in
    // refuseFillMarker: a text, or a function that gives it, so that a message is made only for a problem found.
    template <typename Where>
    void refuseMarkerText(std::size_t begin, std::size_t end, const Where &where)
    {
        const std::size_t inner = findMarkerText(page_.substr(begin, end - begin), 0);
        if (inner != std::string_view::npos)
            fail(begin + inner,
                 "a marker inside " + named(where) + "; a marker must be a comment of the page's markup");
    }

    // In a template, a title or root marker between begin and end, where its "-->" or '>' would end what began
    // before it.
    template <typename Where>
    void refuseFillMarker(std::size_t begin, std::size_t end, const Where &where)
    {
        if (found_.problem || rule_ != RegionMarkers::OpeningMayStandAlone || end <= begin)
            return;
        const std::string_view text = page_.substr(begin, end - begin);
        const std::size_t inner = firstOf(text, 0, [](std::string_view rest) {
            return rest.starts_with(TitleMarker) || rest.starts_with(RootMarker);
        });
        if (inner != std::string_view::npos) {
            fail(begin + inner, "a title or root marker inside " + named(where) +
                                    ", which its \"-->\" would end there; accepted: a title or root marker as a "
                                    "comment of its own, in a quoted attribute's value, or in the text of a script, "
                                    "style sheet or title");
        }
    }

    static std::string named(std::string_view where) { return std::string(where); }
    template <std::invocable Name>
    static std::string named(const Name &where)
    {
        return where();
    }

    void mark(const Marker &marker, std::size_t begin, std::size_t end)
    {
        if (open_) {
            if (!marker.opening && marker.kind == open_->kind) {
                open_->innerEnd = begin;
                open_->end = end;
                open_->closed = true;
                found_.regions.push_back(*open_);
                open_.reset();
                return;
            }
            if (rule_ == RegionMarkers::OpeningMayStandAlone) {
                closeAlone();
            } else {
                fail(begin, std::string(marker.text) + " inside the " + std::string(kindName(open_->kind)) +
                                " region opened at " + placeOf(open_->begin) + ", which " +
                                std::string(closingOf(open_->kind)) + " must close first");
                return;
            }
        }
        if (!marker.opening) {
            fail(begin, std::string(marker.text) + " without " + std::string(openingOf(marker.kind)) +
                            " before it; a region opens with its marker and closes with this one");
            return;
        }
        if (const PageRegion *before = found_.find(marker.kind)) {
            fail(begin, "a second " + std::string(marker.text) + "; the page holds its " +
                            std::string(kindName(marker.kind)) + " region at " + placeOf(before->begin) +
                            " already, and a page holds each region once");
            return;
        }
        open_ = PageRegion{marker.kind, begin, end, end, end, false};
    }

    void closeAlone()
    {
        found_.regions.push_back(*open_);
        open_.reset();
    }

    void finish()
    {
        if (!open_)
            return;
        if (rule_ == RegionMarkers::OpeningMayStandAlone) {
            closeAlone();
            return;
        }
        fail(open_->begin, std::string(openingOf(open_->kind)) + " without " +
                               std::string(closingOf(open_->kind)) + " after it; the region must be closed");
    }

    std::string placeOf(std::size_t at) const
    {
        const auto [line, column] = lineAndColumn(at);
        return std::to_string(line) + ":" + std::to_string(column);
    }

    std::pair<std::size_t, std::size_t> lineAndColumn(std::size_t at) const
    {
        const std::string_view before = page_.substr(0, at);
        const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
        const std::size_t lineStart = before.rfind('\n');
        if (lineStart != std::string_view::npos)
            return {line, at - lineStart};
        // An editor shows no column for the byte order mark.
        const std::size_t mark = page_.starts_with("\xEF\xBB\xBF") && at >= 3 ? 3 : 0;
        return {line, at + 1 - mark};
    }

    void fail(std::size_t at, std::string what)
    {
        if (found_.problem)
            return;
        const auto [line, column] = lineAndColumn(at);
        found_.problem = PageProblem{line, column, std::move(what)};
    }

    std::string_view page_;
    RegionMarkers rule_;
    PageRegions found_;
    std::optional<PageRegion> open_;
};

} // namespace

const PageRegion *PageRegions::find(RegionKind kind) const
{
    const auto at = std::find_if(regions.begin(), regions.end(), [kind](const PageRegion &r) { return r.kind == kind; });
    return at == regions.end() ? nullptr : &*at;
}

PageRegions findRegions(std::string_view page, RegionMarkers markersRule)
{
    return Scanner(page, markersRule).scan();
}

} // namespace telvo
