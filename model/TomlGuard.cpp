// SPDX-License-Identifier: MIT
#include "model/TomlGuard.h"

#include "model/TomlBareWords.h"
#include "model/Utf8.h"

#include <vector>

namespace telvo {
namespace {

bool isBareKeyCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool isAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80U;
}

// Walks the text as TOML does, as far as strings, comments, keys and brackets go. Where the walk loses its way
// (a string that does not end), it stops and leaves the rest to the parser, which stops there too.
class Walk {
public:
    explicit Walk(std::string_view text) : text_(text) {}

    std::optional<TomlHazard> run()
    {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        if (text_.starts_with(byteOrderMark))
            at_ = byteOrderMark.size();
        bool lineStart = true; // at the top level, where a key or a table header may begin
        bool keyNext = false; // in an inline table, after { or ,
        char previous = '\n'; // the last character outside strings and comments that was not a blank
        while (at_ < text_.size() && !hazard_ && !lost_) {
            const char c = text_[at_];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++at_;
                continue;
            }
            if (c == '\n') {
                ++at_;
                lineStart = open_.empty();
                continue;
            }
            if (c == '#') {
                while (at_ < text_.size() && text_[at_] != '\n')
                    ++at_;
                continue;
            }
            if (!isAscii(c)) {
                outsideQuotes();
                break;
            }
            if (lineStart) {
                lineStart = false;
                const bool header = c == '[';
                if (header)
                    at_ += ahead("[[") ? 2 : 1;
                key(header);
                previous = 'k';
                continue;
            }
            if (keyNext) {
                keyNext = false;
                if (c != '}') {
                    key(false);
                    previous = 'k';
                    continue;
                }
            }
            // Where a value starts, a quote opens a string and a bracket an array or an inline table; anything
            // else starts a bare word (a number, a date, true), which the parser reads up to a blank, a bracket
            // that closes, a comma or a comment, quotes and opening brackets included: 7["x" is one word to it.
            const bool valueStart = std::string_view("=[,").find(previous) != std::string_view::npos;
            const char before = previous;
            previous = c;
            if (c == '=' && before == 'k') {
                ++at_;
            } else if (valueStart && (c == '"' || c == '\'')) {
                skipString();
            } else if (valueStart && (c == '[' || c == '{')) {
                if (open_.size() == MaxNesting) {
                    fail(at_, "arrays and inline tables stand more than " + std::to_string(MaxNesting) +
                                  " deep here; accepted: at most " + std::to_string(MaxNesting) +
                                  " inside each other");
                    break;
                }
                open_.push_back(c);
                keyNext = c == '{';
                ++at_;
            } else if (c == ']' || c == '}') {
                // The parser takes a } in an array for the start of a value. A ] at the top level ends a table
                // header; one that closes nothing is the parser's to report.
                const char opening = c == ']' ? '[' : '{';
                if (!open_.empty() && open_.back() != opening) {
                    fail(at_, std::string("the bracket ") + c + " closes " +
                                  (open_.back() == '[' ? "an array" : "an inline table") + "; accepted: " +
                                  (open_.back() == '[' ? "]" : "}") + " there");
                    break;
                }
                if (!open_.empty())
                    open_.pop_back();
                ++at_;
            } else if (c == ',') {
                keyNext = !open_.empty() && open_.back() == '{';
                ++at_;
            } else {
                bareWord(valueStart);
            }
        }
        return hazard_;
    }

private:
    void fail(std::size_t offset, std::string message)
    {
        if (!hazard_)
            hazard_ = TomlHazard{offset, std::move(message)};
    }

    bool ahead(std::string_view what) const { return at_ <= text_.size() && text_.substr(at_).starts_with(what); }

    void blanks()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t'))
            ++at_;
    }

    // Steps over a bare word, which must be ASCII. Where a value starts with a digit or a sign, it must be a
    // number, a date or a time of TOML 1.0: the parser's paths for such words that are none (0300-07-24t"x,
    // 1979-05-27 5) assume what they do not check. Other words it reports well itself.
    void bareWord(bool value)
    {
        const std::size_t start = at_;
        const char first = text_[at_];
        if (!wordEnd() || !value || !((first >= '0' && first <= '9') || first == '+' || first == '-'))
            return;
        // A date, a blank and a digit: the parser reads the word after the blank as the value's time.
        if (isTomlDate(text_.substr(start, at_ - start)) && at_ + 1 < text_.size() && text_[at_] == ' ' &&
            text_[at_ + 1] >= '0' && text_[at_ + 1] <= '9') {
            ++at_;
            if (!wordEnd())
                return;
        }
        const std::string_view word = text_.substr(start, at_ - start);
        if (!isTomlValue(word)) {
            const std::string shown = word.size() > 40 ? std::string(word.substr(0, 40)) + "..." : std::string(word);
            fail(start, "the value " + shown + " is none that TOML knows; accepted: text in quotes, a number, true "
                        "or false, a date or a time (1979-05-27 07:32:00), an array [...] or an inline table {...}");
        }
    }

    // Steps to the end of a word; false when a character outside ASCII stands in it.
    bool wordEnd()
    {
        constexpr std::string_view ends = " \t\r\n]},#";
        while (at_ < text_.size() && ends.find(text_[at_]) == std::string_view::npos) {
            if (!isAscii(text_[at_])) {
                outsideQuotes();
                return false;
            }
            ++at_;
        }
        return true;
    }

    void outsideQuotes()
    {
        const Utf8Char character = decodeUtf8(text_, at_);
        fail(at_, "the character " + codePointName(character.value) +
                      " stands outside quotes; accepted: text in quotes (label = \"...\"), and ASCII for keys, "
                      "numbers and the rest of TOML");
    }

    // Steps over a backslash of a multi-line basic string and what it escapes. The parser asks whether the
    // character after it, or the first one after a line-ending backslash, is a blank, and for most characters
    // outside ASCII it cannot answer.
    void multiLineEscape()
    {
        ++at_;
        if (at_ >= text_.size())
            return;
        if (!isAscii(text_[at_])) {
            fail(at_, "a backslash stands before the character " + codePointName(decodeUtf8(text_, at_).value) +
                          " in a multi-line string; accepted: the escapes \\b \\t \\n \\f \\r \\\" \\\\ "
                          "\\uXXXX \\UXXXXXXXX, or a backslash at the end of a line");
            return;
        }
        if (std::string_view(" \t\r\n").find(text_[at_]) == std::string_view::npos) {
            ++at_;
            return;
        }
        while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
            ++at_;
        if (at_ < text_.size() && !isAscii(text_[at_]))
            fail(at_, "the character " + codePointName(decodeUtf8(text_, at_).value) +
                          " follows a line-ending backslash, which this program's TOML reader cannot take; "
                          "accepted: an ASCII character there, or the text without the backslash");
    }

    // Steps over the string that starts here; a string without its end leaves the walk lost.
    void skipString()
    {
        const char quote = text_[at_];
        const bool escapes = quote == '"';
        const std::string_view three = escapes ? "\"\"\"" : "'''";
        if (ahead(three)) {
            at_ += three.size();
            while (at_ < text_.size()) {
                if (escapes && text_[at_] == '\\') {
                    multiLineEscape();
                    if (hazard_)
                        return;
                    continue;
                }
                if (ahead(three)) {
                    at_ += three.size();
                    // Up to two more quotes belong to the text: """a""""" ends in a"".
                    for (int more = 0; more < 2 && at_ < text_.size() && text_[at_] == quote; ++more)
                        ++at_;
                    return;
                }
                ++at_;
            }
            lost_ = true;
            return;
        }
        ++at_;
        while (at_ < text_.size() && text_[at_] != '\n') {
            if (escapes && text_[at_] == '\\') {
                if (at_ + 1 >= text_.size() || text_[at_ + 1] == '\n')
                    break;
                at_ += 2;
                continue;
            }
            if (text_[at_] == quote) {
                ++at_;
                return;
            }
            ++at_;
        }
        lost_ = true;
    }

    // Steps over the dotted key that starts here, counting its parts; a table header must have one.
    void key(bool header)
    {
        std::size_t parts = 0;
        for (;;) {
            blanks();
            const std::size_t start = at_;
            const char c = at_ < text_.size() ? text_[at_] : '\n';
            if (c == '"' || c == '\'') {
                skipString();
                if (lost_)
                    return;
            } else if (isBareKeyCharacter(c)) {
                while (at_ < text_.size() && isBareKeyCharacter(text_[at_]))
                    ++at_;
            } else {
                // No part where one must stand; a character outside ASCII is reported as such, and where no key
                // started at all, the parser says what it expected.
                if (header && parts == 0 && c != '.' && isAscii(c))
                    fail(start, "a table header has no key; accepted: a header such as [layout] or [[item]]");
                else if (isAscii(c) && (parts > 0 || c == '.'))
                    fail(start, "a key has an empty part (a dot at its start or its end, or two dots in a row); "
                                "accepted: keys such as item.sub-item.link, each part a bare word or in quotes");
                return;
            }
            if (++parts > MaxKeyParts) {
                fail(start, "a key has more than " + std::to_string(MaxKeyParts) + " parts; accepted: at most " +
                                std::to_string(MaxKeyParts) + ", such as item.sub-item.link");
                return;
            }
            blanks();
            if (!ahead("."))
                return;
            ++at_;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<char> open_;
    std::optional<TomlHazard> hazard_;
    bool lost_ = false;
};

} // namespace

std::optional<TomlHazard> findTomlHazard(std::string_view text)
{
    return Walk(text).run();
}

} // namespace telvo
