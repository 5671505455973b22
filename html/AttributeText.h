// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuTexts.h"
#include "model/TextEscapes.h"

#include <string>
#include <string_view>

// A value from a project file as it stands in a double-quoted attribute. The
// tag builders insert every text as given; the generators pass a site's own
// values through this first, so that an & or a quote in them stays text.
namespace telvo {

/// value with &, " and ' written as character references (attributeEscapes); a value without them is kept as it
/// is, uncopied. Either way the value is read once.
class AttributeText {
public:
    explicit AttributeText(std::string_view value) : view_(value)
    {
        escape(value);
    }
    /// The same, taken as it is from formed when that was made from value.
    AttributeText(std::string_view value, const FormedText *formed) : view_(value)
    {
        if (const std::string *form = formOf(formed, value))
            view_ = *form;
        else
            escape(value);
    }
    AttributeText(const AttributeText &) = delete;
    AttributeText &operator=(const AttributeText &) = delete;

    /// The text to write.
    [[nodiscard]] operator std::string_view() const noexcept { return view_; }
    /// The text to write.
    [[nodiscard]] std::string_view view() const noexcept { return view_; }

private:
    void escape(std::string_view value)
    {
        const std::size_t first = attributeEscapes.firstReplaced(value);
        if (first == value.size())
            return;
        owned_.reserve(value.size() + value.size() / 2 + 8);
        owned_ += value.substr(0, first);
        attributeEscapes.append(owned_, value.substr(first));
        view_ = owned_;
    }

    std::string owned_;
    std::string_view view_;
};

} // namespace telvo
