/*
 * Lays out a text with FreeType and paints it on a fresh page. The path runs through set: it
 * scales the face, breaks the text into lines, measures them to size the page, and stamps the
 * outlines and then the ink. Measuring and stamping depend on the size set on the shared face, so
 * set must come first and one Typesetter serves one thread at a time, though set is const.
 */
#include "engine/host/Typesetter.h"

#include "engine/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <bit>

namespace plombix {

namespace {

// Measuring and drawing use the same flags, so the widths agree; bitmaps are refused because the
// stroker needs outlines.
constexpr int Unhinted = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

// Shares of the em. The baseline sits so that a line of mixed letters looks centred.
constexpr float LineHeight = 1.25f;
constexpr float Baseline = 0.96f;

FT_Library openLibrary() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return library;
}

// The leading ones of a byte tell its role: C3 has two and starts a letter with 3, A9 has one and
// adds six bits, which makes E9. Plain ASCII has none and passes unchanged.
std::u32string decode(const std::string& utf8) {
    std::u32string letters;
    for (const unsigned char byte : utf8) {
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !letters.empty())
            letters.back() = letters.back() << 6 | (byte & 0x3f);
        else
            letters += byte & (0x7f >> leadingOnes);
    }
    return letters;
}

void blend(Bitmap& page, const FT_Bitmap& coverage, glm::ivec2 corner, Color color) {
    // A glyph that hangs over the page is clipped to it, and a blank one has no pixels to visit.
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + glm::ivec2(coverage.width, coverage.rows), page.size);
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) {
            const float alpha = color.a * coverage.buffer[(y - corner.y) * coverage.pitch + x - corner.x] / 255;
            // Mixing towards the opaque colour keeps the page premultiplied: white at alpha 0.5 on
            // a clear pixel gives 128 in all four channels.
            page.at(x, y) = Bitmap::Pixel(glm::mix(Color(page.at(x, y)), Color(Vec3(color), 1) * 255.f, alpha) + 0.5f);
        }
}

} // namespace

Typesetter::Typesetter() : library_(openLibrary(), FT_Done_FreeType) {
    const std::filesystem::path font = assetFile("lettering.ttf");
    if (FT_New_Face(library_.get(), font.c_str(), 0, &face_) != 0) {
        face_ = nullptr;
        reportDamaged(font);
    }
}

Bitmap Typesetter::set(const Lettering& lettering) const {
    if (!face_) // without letters every text is blank
        return Bitmap(glm::ivec2(1));
    const float em = lettering.size * ArtScale;
    const float outline = lettering.outlineWidth * ArtScale;
    // FreeType counts in 64ths of a point, and at 72 dpi a point is a pixel, so an em of 32 pixels
    // is passed as 2048.
    FT_Set_Char_Size(face_, 0, std::lround(em * 64), 72, 72);
    const std::vector<std::u32string> lines = breakIntoLines(lettering);
    int width = static_cast<int>(lettering.wrapWidth * ArtScale);
    for (const auto& line : lines)
        width = std::max(width, widthOf(line));

    // Room for the outline and for letters that reach past their advance: an em of 40 with an
    // outline of 3 gives 8 pixels on each side.
    const int margin = static_cast<int>(outline + em / 10) + 1;
    Bitmap page(glm::ivec2(width, lines.size() * LineHeight * em) + 2 * margin);
    const auto stampLines = [&](Color color, float thickening) {
        for (size_t row = 0; row < lines.size(); ++row) {
            // With 60 pixels to spare, align values of 0, 1 and 2 indent by 0, 30 and 60.
            const int indent = (width - widthOf(lines[row])) * static_cast<int>(lettering.align) / 2;
            stamp(page, lines[row], glm::ivec2(indent, (row * LineHeight + Baseline) * em) + margin, color, thickening);
        }
    };
    // Outlines of all lines go down before any ink, so that no line's outline covers a neighbour's
    // letters.
    if (outline > 0)
        stampLines(lettering.outline, outline);
    stampLines(lettering.ink, 0);
    return page;
}

int Typesetter::widthOf(const std::u32string& line) const {
    FT_Fixed width = 0;
    for (const char32_t letter : line) {
        FT_Fixed advance = 0;
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, letter), Unhinted, &advance);
        width += advance;
    }
    // Advances are 16.16 fixed point; the fraction is dropped only from the sum.
    return static_cast<int>(width >> 16);
}

std::vector<std::u32string> Typesetter::breakIntoLines(const Lettering& lettering) const {
    std::vector<std::u32string> lines(1);
    for (const char32_t letter : decode(lettering.text)) {
        if (letter == '\n') {
            lines.emplace_back();
            continue;
        }
        std::u32string& line = lines.back() += letter;
        const size_t gap = line.rfind(' ');
        // The line breaks at its last space once a letter makes it too wide, and that space is
        // dropped. A single word wider than the limit stays whole.
        if (lettering.wrapWidth > 0 && gap != line.npos && widthOf(line) > lettering.wrapWidth * ArtScale) {
            std::u32string lastWord = line.substr(gap + 1);
            line.resize(gap);
            // This may move the lines in memory, so line must not be used after it.
            lines.push_back(std::move(lastWord));
        }
    }
    return lines;
}

void Typesetter::stamp(Bitmap& page, const std::u32string& line, glm::ivec2 pen, Color color, float thickening) const {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library_.get(), &stroker);
    FT_Stroker_Set(stroker, std::lround(thickening * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Vector origin{0, 0};
    for (const char32_t letter : line) {
        FT_Glyph glyph = nullptr;
        // A letter that cannot be loaded is skipped and takes no width.
        if (FT_Load_Char(face_, letter, Unhinted) != 0 || FT_Get_Glyph(face_->glyph, &glyph) != 0)
            continue;
        if (thickening > 0)
            FT_Glyph_Stroke(&glyph, stroker, true);
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
            const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
            // top counts upwards from the baseline while page rows count downwards, hence the
            // minus sign.
            blend(page, drawn->bitmap, pen + glm::ivec2(drawn->left, -drawn->top), color);
        }
        FT_Done_Glyph(glyph);
        origin.x += face_->glyph->advance.x;
    }
    FT_Stroker_Done(stroker);
}

} // namespace plombix
