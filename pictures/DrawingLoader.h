// SPDX-License-Identifier: MIT
#pragma once

#include "pictures/LabelDrawing.h"

#include "model/Error.h"
#include "model/MenuStyle.h"

#include <string>

// The drawing module opened on demand: the program links none of the font libraries, and only a run that draws
// or measures labels loads them.
namespace telvo {

/// Labels could not be drawn: the module is missing or of another build, or the job has problems (one a line).
class DrawingError : public Error {
public:
    using Error::Error;
};

/// The labels or the font of a job could not be drawn or measured: problems of the project that names them, one a
/// line, each with its label's place or its font file.
class LabelProblems : public DrawingError {
public:
    using DrawingError::DrawingError;
};

/// The file name of the drawing module.
inline constexpr const char *DrawingModuleName = "telvo-drawing.so";

/// The font a style draws its labels in, a relative font file lying in fontFolder: the one place that reads a
/// style's font for the module.
[[nodiscard]] inline LabelFont labelFont(const TMenuStyle &style, const std::string &fontFolder)
{
    return {.name = style.font, .folder = fontFolder, .bold = style.bold, .size = style.fontSize};
}

/// drawLabels() of the drawing module, loaded the first time; throws DrawingError with the result's problems.
[[nodiscard]] DrawingResult drawLabelsOnDemand(const DrawingJob &job);

/// drawLabels() of the drawing module, loaded the first time, its problems left in the result; throws DrawingError
/// only when the module cannot be loaded.
[[nodiscard]] DrawingResult drawLabelsKeepingProblems(const DrawingJob &job);

/// The problems of a result as one message, a line each.
[[nodiscard]] std::string problemText(const DrawingResult &result);

} // namespace telvo
