// SPDX-License-Identifier: MIT
#pragma once

#include "pictures/LabelDrawing.h"

#include "model/Error.h"

// The drawing module opened on demand: the program links none of the font libraries, and only a run that draws
// or measures labels loads them.
namespace telvo {

/// Labels could not be drawn: the module is missing or of another build, or the job has problems (one a line).
class DrawingError : public Error {
public:
    using Error::Error;
};

/// The file name of the drawing module.
inline constexpr const char *DrawingModuleName = "telvo-drawing.so";

/// drawLabels() of the drawing module, loaded the first time; throws DrawingError with the result's problems.
[[nodiscard]] DrawingResult drawLabelsOnDemand(const DrawingJob &job);

} // namespace telvo
