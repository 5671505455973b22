// SPDX-License-Identifier: MIT
#include "pictures/LabelDrawing.h"

#include "model/FileReading.h"
#include "model/FontNames.h"
#include "model/Utf8.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

namespace telvo {
namespace {

// 26.6 fixed point, FreeType's and HarfBuzz's unit of positions.
constexpr std::int64_t One = 64;

std::int64_t floorDiv(std::int64_t value, std::int64_t by)
{
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

struct FontFile {
    std::string path;
    int index = 0;
    std::string family; // the family fontconfig matched, empty for a file named by the project
};

struct PatternDeleter {
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
struct ConfigDeleter {
    void operator()(FcConfig *config) const { FcConfigDestroy(config); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The installed face of this family and weight, or a problem: fontconfig always offers some face, and one of
// another family would draw the pictures in a font the author did not ask for.
std::optional<FontFile> matchFamily(const LabelFont &font, std::vector<std::string> &problems)
{
    const std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) {
        problems.push_back("font '" + font.name + "': fontconfig could not read its configuration");
        return std::nullopt;
    }
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(font.name.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config.get(), pattern.get(), &result));

    FcChar8 *family = nullptr;
    bool sameFamily = false;
    std::string offered;
    for (int n = 0; match && FcPatternGetString(match.get(), FC_FAMILY, n, &family) == FcResultMatch; ++n) {
        if (n == 0)
            offered = reinterpret_cast<const char *>(family);
        if (FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8 *>(font.name.c_str())) == 0) {
            sameFamily = true;
            offered = reinterpret_cast<const char *>(family);
        }
    }
    FcChar8 *file = nullptr;
    if (!sameFamily || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        problems.push_back("font '" + font.name + "': no font of this family is installed" +
                           (offered.empty() ? std::string() : " (the nearest is '" + offered + "')") +
                           "; give an installed family (fc-list : family) or a font file");
        return std::nullopt;
    }
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return FontFile{reinterpret_cast<const char *>(file), index, offered};
}

std::optional<FontFile> findFont(const LabelFont &font, std::vector<std::string> &problems)
{
    if (!namesFontFile(font.name)) {
        // Reading fontconfig's configuration and cache takes longer than drawing a menu, and a run that measures
        // the auto widths draws the same labels again.
        static std::mutex guard;
        static std::map<std::pair<std::string, bool>, FontFile> found;
        const std::lock_guard lock(guard);
        const auto key = std::make_pair(font.name, font.bold);
        if (const auto known = found.find(key); known != found.end())
            return known->second;
        std::optional<FontFile> file = matchFamily(font, problems);
        if (file)
            found.emplace(key, *file);
        return file;
    }
    if (font.bold) {
        problems.push_back("font '" + font.name + "': bold = true picks the bold face of a family; for a font file, "
                                                  "name the bold file itself and leave bold false");
        return std::nullopt;
    }
    std::filesystem::path path(font.name);
    if (path.is_relative() && !font.folder.empty())
        path = std::filesystem::path(font.folder) / path;
    return FontFile{path.string(), 0, {}};
}

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct HbFontDeleter {
    void operator()(hb_font_t *font) const { hb_font_destroy(font); }
};
struct HbBufferDeleter {
    void operator()(hb_buffer_t *buffer) const { hb_buffer_destroy(buffer); }
};

std::string freetypeReason(FT_Error error)
{
    switch (error) {
    case FT_Err_Cannot_Open_Resource:
        return "no such file";
    // A file of another kind, or a font cut short, ends before the data a font would hold or starts otherwise.
    case FT_Err_Unknown_File_Format:
    case FT_Err_Invalid_Stream_Seek:
    case FT_Err_Invalid_Stream_Skip:
    case FT_Err_Invalid_Stream_Read:
    case FT_Err_Invalid_Stream_Operation:
    case FT_Err_Invalid_Frame_Operation:
    case FT_Err_Invalid_Frame_Read:
        return "it is not a font, or not a whole one; accepted: a TrueType, OpenType, Type 1 or WOFF font file";
    case FT_Err_Invalid_File_Format:
    case FT_Err_Invalid_Table:
    case FT_Err_Invalid_Offset:
    case FT_Err_Array_Too_Large:
        return "its font data is damaged";
    case FT_Err_Invalid_Argument:
        return "the file holds no face with this index";
    case FT_Err_Out_Of_Memory:
        return "out of memory";
    default:
        break;
    }
    const char *text = FT_Error_String(error);
    return text ? text : "FreeType error " + std::to_string(error);
}

// How a message names the character at a byte of a label: "'Ж' (U+0416)".
std::string characterAt(const std::string &label, std::uint32_t cluster)
{
    const Utf8Char c = decodeUtf8(label, cluster);
    return "'" + label.substr(cluster, std::max<std::size_t>(c.length, 1)) + "' (" + codePointName(c.value) + ")";
}

// One shaped label: its glyphs and where each goes, in 26.6 from the pen's start.
struct ShapedLabel {
    std::vector<hb_glyph_info_t> glyphs;
    std::vector<hb_glyph_position_t> positions;
    std::int64_t advance = 0;
};

class Drawer {
public:
    Drawer(const FontFile &file, std::int32_t pixels, std::vector<std::string> &problems)
    {
        FT_Library newLibrary = nullptr;
        if (const FT_Error error = FT_Init_FreeType(&newLibrary); error != 0) {
            problems.push_back("FreeType could not start: " + freetypeReason(error));
            return;
        }
        library.reset(newLibrary);
        // FreeType reads the font from memory: the file was read whole by the rules of every file the program reads,
        // so that a FIFO, a device or a folder named as the font never reaches it.
        FileReading reading = readWholeFile(file.path, FontFileKind);
        if (!reading.text) {
            problems.push_back("font file '" + file.path + "': " + reading.problem);
            return;
        }
        data = std::move(*reading.text);
        FT_Face newFace = nullptr;
        if (const FT_Error error = FT_New_Memory_Face(newLibrary, reinterpret_cast<const FT_Byte *>(data.data()),
                                                      static_cast<FT_Long>(data.size()), file.index, &newFace);
            error != 0) {
            problems.push_back("font file '" + file.path + "': cannot read it as a font: " + freetypeReason(error));
            return;
        }
        face.reset(newFace);
        if (!FT_IS_SCALABLE(newFace)) {
            problems.push_back("font file '" + file.path + "': it holds bitmaps only; a scalable font is needed");
            face.reset();
            return;
        }
        description = file.family.empty() ? std::string() : file.family + " ";
        description += "(" + file.path + ")";
        if (!setPixels(pixels, problems)) {
            face.reset();
            return;
        }
        font.reset(hb_ft_font_create_referenced(newFace));
        // Advances without hinting scale with the size, so a picture at scale 2 holds the same text as at scale 1.
        hb_ft_font_set_load_flags(font.get(), FT_LOAD_NO_HINTING);
    }

    [[nodiscard]] bool ready() const { return face != nullptr; }
    [[nodiscard]] const std::string &name() const { return description; }

    // Sets the size the glyphs are drawn at; false, with the problem added, when the font refuses it.
    bool setPixels(std::int32_t pixels, std::vector<std::string> &problems)
    {
        if (const FT_Error error = FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixels)); error != 0) {
            problems.push_back("font " + description + ": cannot be drawn at " + std::to_string(pixels) +
                               " pixels: " + freetypeReason(error));
            return false;
        }
        if (font)
            hb_ft_font_changed(font.get());
        return true;
    }

    // The label's glyphs, or the characters the font lacks added to problems.
    std::optional<ShapedLabel> shape(const LabelJob &job, std::vector<std::string> &problems)
    {
        const std::unique_ptr<hb_buffer_t, HbBufferDeleter> buffer(hb_buffer_create());
        hb_buffer_add_utf8(buffer.get(), job.label.data(), static_cast<int>(job.label.size()), 0,
                           static_cast<int>(job.label.size()));
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(font.get(), buffer.get(), nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        ShapedLabel shaped{{infos, infos + count}, {positions, positions + count}, 0};

        bool complete = true;
        std::vector<std::uint32_t> reported;
        for (const hb_glyph_info_t &info : shaped.glyphs) {
            if (info.codepoint != 0 || std::ranges::find(reported, info.cluster) != reported.end())
                continue;
            reported.push_back(info.cluster);
            problems.push_back(job.place + " '" + job.label + "': the character " +
                               characterAt(job.label, info.cluster) + " is not in the font " + description);
            complete = false;
        }
        if (!complete)
            return std::nullopt;
        for (const hb_glyph_position_t &position : shaped.positions)
            shaped.advance += position.x_advance;
        return shaped;
    }

    // The label's coverage in a picture of these drawn pixels, its pen starting at x (26.6); a glyph that the
    // font fails to give is a problem of the label, never a letter left out.
    Coverage render(const LabelJob &job, const ShapedLabel &shaped, std::int32_t width, std::int32_t height,
                    std::int64_t x, std::vector<std::string> &problems)
    {
        Coverage coverage{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 0)};
        const FT_Size_Metrics &metrics = face->size->metrics;
        // The unrounded ascent and descent centre the line box, so descenders stay inside at small sizes.
        const std::int64_t ascent = FT_MulFix(face->ascender, metrics.y_scale);
        const std::int64_t descent = FT_MulFix(face->descender, metrics.y_scale);
        const std::int64_t baseline = floorDiv((height * One - (ascent - descent)) / 2 + ascent + One / 2, One);

        std::int64_t pen = x;
        for (std::size_t n = 0; n < shaped.glyphs.size(); ++n) {
            const hb_glyph_position_t &position = shaped.positions[n];
            const std::int64_t glyphX = pen + position.x_offset;
            const std::int64_t glyphY = position.y_offset;
            pen += position.x_advance;
            const std::int64_t pixelX = floorDiv(glyphX, One);
            const std::int64_t pixelY = floorDiv(glyphY, One);
            FT_Vector delta{static_cast<FT_Pos>(glyphX - pixelX * One), static_cast<FT_Pos>(glyphY - pixelY * One)};
            FT_Set_Transform(face.get(), nullptr, &delta);
            // Light hinting moves outlines only up and down: crisp rows, and the advances HarfBuzz gave.
            const FT_Int32 flags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;
            FT_Error error = FT_Load_Glyph(face.get(), shaped.glyphs[n].codepoint, flags);
            if (error == 0)
                error = FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
            if (error != 0) {
                problems.push_back(job.place + " '" + job.label + "': the character " +
                                   characterAt(job.label, shaped.glyphs[n].cluster) + " cannot be drawn in the font " +
                                   description + ": " + freetypeReason(error));
                continue;
            }
            const FT_Bitmap &bitmap = face->glyph->bitmap;
            const std::int64_t left = pixelX + face->glyph->bitmap_left;
            const std::int64_t top = baseline - pixelY - face->glyph->bitmap_top;
            for (std::int64_t row = 0; row < bitmap.rows; ++row) {
                const std::int64_t y = top + row;
                if (y < 0 || y >= height)
                    continue;
                for (std::int64_t column = 0; column < bitmap.width; ++column) {
                    const std::int64_t px = left + column;
                    if (px < 0 || px >= width)
                        continue;
                    const unsigned ink = bitmap.buffer[row * bitmap.pitch + column];
                    std::uint8_t &cell = coverage.alpha[static_cast<std::size_t>(y * width + px)];
                    // Overlapping glyphs cover a pixel as two layers of ink would.
                    cell = static_cast<std::uint8_t>(cell + (ink * (255u - cell) + 127u) / 255u);
                }
            }
        }
        FT_Set_Transform(face.get(), nullptr, nullptr);
        return coverage;
    }

private:
    std::string data; // the font file, which the face reads from for as long as it lives
    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library;
    std::unique_ptr<FT_FaceRec_, FaceDeleter> face;
    std::unique_ptr<hb_font_t, HbFontDeleter> font;
    std::string description;
};

std::int32_t ceilPixels(std::int64_t value)
{
    return static_cast<std::int32_t>(floorDiv(value + One - 1, One));
}

} // namespace

DrawingResult drawLabels(const DrawingJob &job)
{
    DrawingResult result;
    const std::optional<FontFile> file = findFont(job.font, result.problems);
    if (!file)
        return result;
    Drawer drawer(*file, job.font.size, result.problems);
    if (!drawer.ready())
        return result;
    result.fontDescription = drawer.name();

    std::vector<ShapedLabel> shaped;
    for (std::size_t n = 0; n < job.labels.size(); ++n) {
        const LabelJob &label = job.labels[n];
        std::optional<ShapedLabel> glyphs = drawer.shape(label, result.problems);
        if (!glyphs) {
            result.failedLabels.push_back(n);
            continue;
        }
        const std::int32_t needed = job.paddingLeft + ceilPixels(glyphs->advance);
        result.neededWidths.push_back(needed);
        if (label.width != 0 && needed > label.width) {
            result.failedLabels.push_back(n);
            result.problems.push_back(label.place + " '" + label.label + "': the label needs a width of " +
                                      std::to_string(needed) + " (" + std::to_string(job.paddingLeft) +
                                      " padding and " + std::to_string(needed - job.paddingLeft) +
                                      " of text in " + drawer.name() + "); the width is " +
                                      std::to_string(label.width));
        }
        shaped.push_back(std::move(*glyphs));
    }
    if (!result.problems.empty() || !job.draw)
        return result;

    if (job.scale != 1 && !drawer.setPixels(job.font.size * job.scale, result.problems))
        return result;
    for (std::size_t n = 0; n < job.labels.size(); ++n) {
        const LabelJob &label = job.labels[n];
        if (job.scale != 1) {
            std::vector<std::string> ignored;
            shaped[n] = drawer.shape(label, ignored).value_or(ShapedLabel{});
        }
        const std::int32_t width = label.width != 0 ? label.width : autoWidth(result.neededWidths[n], job.paddingLeft);
        const std::size_t problemsBefore = result.problems.size();
        result.pictures.push_back(drawer.render(label, shaped[n], width * job.scale, label.height * job.scale,
                                                std::int64_t{job.paddingLeft} * job.scale * One, result.problems));
        if (result.problems.size() != problemsBefore)
            result.failedLabels.push_back(n);
    }
    if (!result.problems.empty())
        result.pictures.clear();
    return result;
}

} // namespace telvo
