// SPDX-License-Identifier: MIT
// The entry points of the drawing module, which the command line opens only when it draws or measures labels,
// so that the text sections never load the font libraries. Nothing thrown crosses back into the program.
#include "pictures/LabelDrawing.h"

#include <exception>
#include <new>

extern "C" {

/// The version of the records this module was built with.
__attribute__((visibility("default"))) std::int32_t telvo_drawing_interface() noexcept
{
    return telvo::DrawingInterfaceVersion;
}

/// Draws the job into the result; any failure becomes one of its problems.
__attribute__((visibility("default"))) void telvo_draw_labels(const telvo::DrawingJob *job,
                                                              telvo::DrawingResult *result) noexcept
{
    try {
        *result = telvo::drawLabels(*job);
    } catch (const std::bad_alloc &) {
        *result = {};
        result->problems.emplace_back("not enough memory to draw the pictures");
    } catch (const std::exception &e) {
        *result = {};
        result->problems.emplace_back(std::string("could not draw the pictures: ") + e.what());
    }
}

} // extern "C"
