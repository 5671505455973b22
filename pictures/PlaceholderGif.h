// SPDX-License-Identifier: MIT
#pragma once

#include "menu/MenuGeometry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace telvo {

/// A GIF picture of this size in the colours of the state, the label written on it in a small font.
[[nodiscard]] std::string placeholderGif(std::int32_t width, std::int32_t height, std::string_view label,
                                         PictureState state);

} // namespace telvo
