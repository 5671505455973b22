// SPDX-License-Identifier: MIT
#include "model/ProjectValues.h"

#include "model/IntegerText.h"
#include "model/ProjectReader.h"

#include <utility>

namespace telvo::projectfile {
namespace {

/// The first problem that reading one key of a table gives.
template <typename Read>
std::optional<std::string> firstProblem(toml::table table, Read read)
{
    Reader reader("");
    read(reader, table);
    if (reader.clean())
        return std::nullopt;
    return std::move(std::move(reader).problems().front().message);
}

} // namespace

std::optional<std::string> integerProblem(std::string_view place, std::string_view key, std::string_view text,
                                          std::int32_t minimum, std::int32_t maximum, bool orAuto)
{
    toml::table table;
    if (orAuto && text == "auto") {
        table.insert(key, std::string(text));
        return firstProblem(std::move(table), [&](Reader &reader, const toml::table &t) {
            (void)readIntegerOrAuto(reader, t, key, minimum, maximum, place, true);
        });
    }
    try {
        table.insert(key, static_cast<std::int64_t>(toInt32(text)));
    } catch (const ConversionError &) {
        table.insert(key, std::string(text));
    }
    return firstProblem(std::move(table), [&](Reader &reader, const toml::table &t) {
        if (orAuto)
            (void)readIntegerOrAuto(reader, t, key, minimum, maximum, place, true);
        else
            (void)readInteger(reader, t, key, minimum, maximum, place, true);
    });
}

std::optional<std::string> markupProblem(std::string_view place, std::string_view key, std::string_view text)
{
    toml::table table;
    table.insert(key, std::string(text));
    return firstProblem(std::move(table), [&](Reader &reader, const toml::table &t) {
        (void)readMarkup(reader, t, key, place);
    });
}

std::optional<std::string> languageProblem(std::string_view place, std::string_view key, std::string_view text)
{
    toml::table table;
    table.insert(key, std::string(text));
    return firstProblem(std::move(table), [&](Reader &reader, const toml::table &t) {
        (void)readLanguage(reader, t, key, place);
    });
}

std::optional<std::string> colourProblem(std::string_view place, std::string_view key, std::string_view text,
                                         TColour *colour)
{
    toml::table table;
    table.insert(key, std::string(text));
    return firstProblem(std::move(table), [&](Reader &reader, const toml::table &t) {
        if (const auto value = readColour(reader, t, key, place, true); value && colour != nullptr)
            *colour = *value;
    });
}

std::optional<std::string> textProblem(std::string_view place, std::string_view key, TextKind kind,
                                       std::string_view text)
{
    toml::table table;
    table.insert(key, std::string(text));
    return firstProblem(std::move(table), [&](Reader &reader, const toml::table &t) {
        (void)readText(reader, t, key, kind, place, true);
    });
}

} // namespace telvo::projectfile
