// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuStyle.h"

#include <cstdint>
#include <span>
#include <string>

// The one place where pictures are written as GIF bytes, for the placeholders
// and the drawn labels alike. Only the pictures library includes this header.
namespace telvo {

/// The longest side of a GIF picture, in pixels.
inline constexpr std::int32_t MaxGifSide = 65535;

/// The GIF bytes of a picture of width x height palette indices, row after row, over palette (a power of two of
/// colours, at most 256; entry 0 is the background), with colourResolution as the screen descriptor records it.
/// Throws Error for a side past MaxGifSide, which the file cannot record, or pixels of another count.
[[nodiscard]] std::string encodeGif(std::int32_t width, std::int32_t height, std::span<const TColour> palette,
                                    std::span<const std::uint8_t> pixels, int colourResolution);

} // namespace telvo
