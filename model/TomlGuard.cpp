#include "model/TomlGuard.h"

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
                const Utf8Char character = decodeUtf8(text_, at_);
                fail(at_, "the character " + codePointName(character.value) +
                              " stands outside quotes; accepted: text in quotes (label = \"...\"), and ASCII "
                              "for keys, numbers and the rest of TOML");
                break;
            }
            if (lineStart) {
                lineStart = false;
                if (c == '[')
                    at_ += text_.substr(at_).starts_with("[[") ? 2 : 1;
                key();
                continue;
            }
            if (keyNext) {
                keyNext = false;
                if (c != '}') {
                    key();
                    continue;
                }
            }
            switch (c) {
            case '"':
            case '\'':
                skipString();
                break;
            case '[':
            case '{':
                if (open_.size() == MaxNesting) {
                    fail(at_, "arrays and inline tables stand more than " + std::to_string(MaxNesting) +
                                  " deep here; accepted: at most " + std::to_string(MaxNesting) +
                                  " inside each other");
                    break;
                }
                open_.push_back(c);
                keyNext = c == '{';
                ++at_;
                break;
            case ']':
            case '}':
                // A bracket that closes nothing is the parser's to report.
                if (!open_.empty())
                    open_.pop_back();
                ++at_;
                break;
            case ',':
                keyNext = !open_.empty() && open_.back() == '{';
                ++at_;
                break;
            default:
                ++at_;
                break;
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
                    at_ += 2;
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

    // Steps over the dotted key that starts here, counting its parts.
    void key()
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
                if (isAscii(c) && (parts > 0 || c == '.'))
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
