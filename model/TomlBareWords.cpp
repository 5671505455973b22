// SPDX-License-Identifier: MIT
#include "model/TomlBareWords.h"

#include <cstddef>

namespace telvo {
namespace {

// Checks a word against the shapes of TOML's numbers, dates and times by taking pieces from left
// to right. Each check starts a WordSteps at the front of the word and accepts only if done()
// finds nothing left over. Only the digit pattern counts, not the range: 9999-99-99 passes as a
// date.
bool isDecimal(char c)
{
    return c >= '0' && c <= '9';
}

bool isHex(char c)
{
    return isDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

bool isBinary(char c)
{
    return c == '0' || c == '1';
}

// Steps through one word; each step takes what it names and says whether it was there.
class WordSteps {
public:
    explicit WordSteps(std::string_view word) : word_(word) {}

    [[nodiscard]] bool done() const { return at_ == word_.size(); }
    [[nodiscard]] bool next(char c) const { return at_ < word_.size() && word_[at_] == c; }

    bool take(char c)
    {
        if (!next(c))
            return false;
        ++at_;
        return true;
    }

    bool takeOneOf(std::string_view characters)
    {
        if (at_ >= word_.size() || characters.find(word_[at_]) == std::string_view::npos)
            return false;
        ++at_;
        return true;
    }

    // An empty remainder is fine here: at_ never passes word_.size(), so substr cannot throw.
    bool take(std::string_view text)
    {
        if (!word_.substr(at_).starts_with(text))
            return false;
        at_ += text.size();
        return true;
    }

    // Digits of one kind, an underscore only between two of them.
    bool digits(bool (*is)(char))
    {
        if (at_ >= word_.size() || !is(word_[at_]))
            return false;
        ++at_;
        while (at_ < word_.size()) {
            if (is(word_[at_]))
                ++at_;
            else if (word_[at_] == '_' && at_ + 1 < word_.size() && is(word_[at_ + 1]))
                at_ += 2;
            else
                break;
        }
        return true;
    }

    // One decimal digit or more, no underscore.
    bool plainDigits()
    {
        const std::size_t start = at_;
        while (at_ < word_.size() && isDecimal(word_[at_]))
            ++at_;
        return at_ > start;
    }

    // Exactly count decimal digits.
    bool fixed(std::size_t count)
    {
        for (std::size_t n = 0; n < count; ++n) {
            if (at_ >= word_.size() || !isDecimal(word_[at_]))
                return false;
            ++at_;
        }
        return true;
    }

private:
    // A view only: the word's characters must outlive the steps.
    std::string_view word_;
    std::size_t at_ = 0;
};

bool isNumber(std::string_view word)
{
    WordSteps steps(word);
    // The prefixes come before the sign, so +0x1 is refused: after + and 0, the x fits nothing
    // below.
    if (steps.take("0x"))
        return steps.digits(isHex) && steps.done();
    if (steps.take("0o"))
        return steps.digits(isOctal) && steps.done();
    if (steps.take("0b"))
        return steps.digits(isBinary) && steps.done();
    steps.takeOneOf("+-");
    if (steps.take("inf") || steps.take("nan"))
        return steps.done();
    // The whole part: 0, or digits without a leading 0.
    if (steps.next('0')) {
        // Takes a single 0, so 012 leaves 12, which is neither a fraction nor an exponent, and
        // fails at the end.
        steps.take('0');
    } else if (!steps.digits(isDecimal)) {
        return false;
    }
    if (steps.done())
        return true;
    bool fraction = false;
    if (steps.take('.')) {
        // A dot needs a digit after it: 1. and 1.e5 are refused.
        if (!steps.digits(isDecimal))
            return false;
        fraction = true;
    }
    if (steps.takeOneOf("eE")) {
        steps.takeOneOf("+-");
        // Unlike the whole part, an exponent may start with 0, as in 1e06.
        return steps.digits(isDecimal) && steps.done();
    }
    return fraction && steps.done();
}

bool takeTime(WordSteps &steps)
{
    if (!(steps.fixed(2) && steps.take(':') && steps.fixed(2) && steps.take(':') && steps.fixed(2)))
        return false;
    if (steps.take('.'))
        return steps.plainDigits();
    return true;
}

bool takeDate(WordSteps &steps)
{
    return steps.fixed(4) && steps.take('-') && steps.fixed(2) && steps.take('-') && steps.fixed(2);
}

bool isDateOrTime(std::string_view word)
{
    WordSteps time(word);
    if (takeTime(time) && time.done())
        return true;
    // Starts afresh, because the failed try for a time has already moved: on 1979-05-27 it took 19
    // before it missed the colon.
    WordSteps steps(word);
    if (!takeDate(steps))
        return false;
    if (steps.done())
        return true;
    if (!steps.takeOneOf("Tt ") || !takeTime(steps))
        return false;
    // An offset is taken only after a date and a time; 07:32:00Z fails, since the Z is left over
    // above.
    if (steps.takeOneOf("Zz"))
        return steps.done();
    if (steps.takeOneOf("+-"))
        return steps.fixed(2) && steps.take(':') && steps.fixed(2) && steps.done();
    return steps.done();
}

} // namespace

bool isTomlValue(std::string_view word)
{
    return isNumber(word) || isDateOrTime(word);
}

bool isTomlDate(std::string_view word)
{
    WordSteps steps(word);
    // Without done(), 1979-05-27T07:32:00 would count as a date alone.
    return takeDate(steps) && steps.done();
}

} // namespace telvo
