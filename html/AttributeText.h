// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// A value from a project file as it stands in a double-quoted attribute. The
// tag builders insert every text as given; the generators pass a site's own
// values through this first, so that an & or a quote in them stays text.
namespace telvo {

/// value with &, " and ' written as character references; a value without them is kept as it is, uncopied.
class AttributeText {
public:
    explicit AttributeText(std::string_view value) : view_(value)
    {
        if (value.find_first_of("&\"'") == std::string_view::npos)
            return;
        for (const char c : value) {
            if (c == '&')
                owned_ += "&amp;";
            else if (c == '"')
                owned_ += "&quot;";
            else if (c == '\'')
                owned_ += "&#39;";
            else
                owned_ += c;
        }
        view_ = owned_;
    }
    AttributeText(const AttributeText &) = delete;
    AttributeText &operator=(const AttributeText &) = delete;

    /// The text to write.
    [[nodiscard]] operator std::string_view() const noexcept { return view_; }
    /// The text to write.
    [[nodiscard]] std::string_view view() const noexcept { return view_; }

private:
    std::string owned_;
    std::string_view view_;
};

} // namespace telvo
