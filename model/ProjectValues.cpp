// SPDX-License-Identifier: MIT
#include "model/ProjectValues.h"

#include "model/ValueCodecs.h"

namespace telvo::projectfile {

// Checks one text at a time: each function pairs a codec with a ValueShape holding the kind and
// its limits, and fieldProblem turns the two into a message or nothing. No state is kept between
// calls, so their order is free.
std::optional<std::string> integerProblem(std::string_view place, std::string_view key, std::string_view text,
                                          std::int32_t minimum, std::int32_t maximum, bool orAuto)
{
    const ValueShape shape{orAuto ? ValueKind::IntegerOrAuto : ValueKind::Integer, minimum, maximum};
    // The codec is a template argument, so the run-time flag must choose between two
    // instantiations; the kind set in shape has to match the one taken.
    if (orAuto)
        return fieldProblem<IntegerOrAutoCodec>(place, key, shape, text);
    return fieldProblem<IntegerCodec>(place, key, shape, text);
}

std::optional<std::string> markupProblem(std::string_view place, std::string_view key, std::string_view text)
{
    return fieldProblem<MarkupCodec>(place, key, {ValueKind::Markup}, text);
}

std::optional<std::string> languageProblem(std::string_view place, std::string_view key, std::string_view text)
{
    return fieldProblem<LanguageCodec>(place, key, {ValueKind::Language}, text);
}

std::optional<std::string> colourProblem(std::string_view place, std::string_view key, std::string_view text,
                                         TColour *colour)
{
    return fieldProblem<ColourCodec>(place, key, {ValueKind::Colour}, text, colour);
}

std::optional<std::string> textProblem(std::string_view place, std::string_view key, TextKind kind,
                                       std::string_view text)
{
    // The zeros fill minimum and maximum, so that kind lands in the fourth member.
    return fieldProblem<TextCodec>(place, key, {ValueKind::Text, 0, 0, kind}, text);
}

} // namespace telvo::projectfile
