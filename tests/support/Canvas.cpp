/*
 * Draws into a buffer of RGB bytes, three to a pixel and row after row, that can be read back by
 * pixel or written as a PNG. Outlines, fills and glyphs all end in blend(), which drops pixels
 * outside the picture. unit() takes a glyph from a pair of fonts shared by the process, has
 * FreeType render it at the cell's proportions, and holds one lock while it does so.
 */
#include "support/Canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "rt/Error.h"
#include "rt/String.h"

namespace testsupport {

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
// The font a unit the first lacks is drawn from (the ideographs of the Chinese texts); the
// collection's first face, WenQuanYi Micro Hei.
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The fonts, loaded once for the process.
class Font {
public:
    // Loaded on the first call; if the constructor throws, the static stays unmade and the next
    // call tries again.
    static Font& get() {
        static Font font;
        return font;
    }
    // The face holding the unit's glyph and the glyph's index in it: the first font's, else the
    // fallback's; index 0 when neither has one.
    std::pair<FT_Face, FT_UInt> glyph(char16_t u) const {
        // A surrogate is half of a code point and has no glyph of its own, so it goes straight to
        // index 0.
        if (u >= 0xD800 && u <= 0xDFFF) return {face_, 0};
        if (const FT_UInt i = FT_Get_Char_Index(face_, u); i != 0) return {face_, i};
        if (fallback_)
            if (const FT_UInt i = FT_Get_Char_Index(fallback_, u); i != 0) return {fallback_, i};
        return {face_, 0};
    }
    // The glyph's advance in ems (the face's widest advance for a glyph of none).
    static double advancePerEm(FT_Face face, FT_UInt index) {
        // A face that is not scalable has no units per em to divide by, so a fixed 0.6 stands in.
        if (face->units_per_EM <= 0) return 0.6;
        FT_Fixed units = 0;
        // FT_LOAD_NO_SCALE gives the advance in font units, whatever size was set last: 1233 units
        // in a face of 2048 per em make about 0.602.
        if (FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units) != 0 || units <= 0) units = face->max_advance_width;
        return units > 0 ? static_cast<double>(units) / face->units_per_EM : 0.6;
    }

private:
    Font() {
        const char* path = std::getenv("NAVAL_LOOK_FONT");
        // An empty variable counts as unset.
        if (!path || !*path) path = kDefaultFont;
        if (FT_Init_FreeType(&library_) != 0) throw rt::Error(u"FreeType does not start");
        if (FT_New_Face(library_, path, 0, &face_) != 0)
            throw rt::Error(u"no font at " + rt::String::fromUtf8(path) + u" (scripts/deps installs fonts-dejavu-core)");
        // The null marks the fallback as absent for glyph() and the destructor; the first font, in
        // contrast, is required.
        if (FT_New_Face(library_, kFallbackFont, 0, &fallback_) != 0) fallback_ = nullptr;  // units it lacks: boxes
    }
    ~Font() {
        // The faces belong to the library, so they go before it.
        if (fallback_) FT_Done_Face(fallback_);
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    FT_Face fallback_ = nullptr;
};

// A face has one current size and one glyph slot, and both are shared by all canvases. The lock
// must be held from setting the size until the last bitmap byte is read, or another thread's glyph
// would replace this one.
std::mutex& fontLock() {
    static std::mutex m;
    return m;
}

int floorPx(double v) { return static_cast<int>(std::floor(v)); }
int ceilPx(double v) { return static_cast<int>(std::ceil(v)); }

}  // namespace

Canvas::Canvas(int width, int height, std::uint32_t rgb)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      rgb_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3) {
    for (std::size_t i = 0; i < rgb_.size(); i += 3) {
        rgb_[i] = static_cast<std::uint8_t>(rgb >> 16);
        rgb_[i + 1] = static_cast<std::uint8_t>(rgb >> 8);
        rgb_[i + 2] = static_cast<std::uint8_t>(rgb);
    }
}

std::uint32_t Canvas::at(int x, int y) const {
    // Outside the picture the answer is 0, the same as a black pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return (std::uint32_t{rgb_[i]} << 16) | (std::uint32_t{rgb_[i + 1]} << 8) | rgb_[i + 2];
}

void Canvas::blend(int x, int y, std::uint32_t rgb, double opacity) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || opacity <= 0) return;
    opacity = std::min(1.0, opacity);
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    const std::uint8_t c[3] = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                               static_cast<std::uint8_t>(rgb)};
    // Each channel is mixed by itself and rounded: 200 under 100 at 0.5 gives 150. Mixing twice on
    // a pixel adds up, except at opacity 1, where outline()'s corners can be drawn twice without a
    // change.
    for (int k = 0; k < 3; ++k)
        rgb_[i + k] = static_cast<std::uint8_t>(std::lround(rgb_[i + k] * (1 - opacity) + c[k] * opacity));
}

void Canvas::outline(const Area& a, std::uint32_t rgb, bool dashed) {
    // Written as a negation so that a NaN coordinate is turned away along with an empty area.
    if (!(a.x1 > a.x0 && a.y1 > a.y0)) return;
    // Rounds outward to whole pixels, the far edge being exclusive: 10 to 106 covers pixels 10 to
    // 105.
    const int x0 = floorPx(a.x0), y0 = floorPx(a.y0), x1 = ceilPx(a.x1) - 1, y1 = ceilPx(a.y1) - 1;
    // Dashes count from the area's own corner, so opposite sides match: offsets 0, 1, 2 are on, 3
    // and 4 off, 5 on again.
    const auto on = [&](int k) { return !dashed || k % 5 < 3; };
    for (int x = x0; x <= x1; ++x)
        if (on(x - x0)) {
            blend(x, y0, rgb, 1);
            blend(x, y1, rgb, 1);
        }
    for (int y = y0; y <= y1; ++y)
        if (on(y - y0)) {
            blend(x0, y, rgb, 1);
            blend(x1, y, rgb, 1);
        }
}

void Canvas::fill(const Area& a, std::uint32_t rgb, double opacity) {
    // The loops are cut to the picture first, so a huge area costs no more than its visible
    // pixels. A partly covered pixel gets the full opacity.
    for (int y = std::max(0, floorPx(a.y0)); y < std::min(height_, ceilPx(a.y1)); ++y)
        for (int x = std::max(0, floorPx(a.x0)); x < std::min(width_, ceilPx(a.x1)); ++x) blend(x, y, rgb, opacity);
}

void Canvas::unit(char16_t u, double x, double baseline, double advance, double size, const Area& clip, std::uint32_t rgb) {
    if (u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || advance <= 0 || size <= 0) return;
    // The clip rounds inward, unlike outline() and fill(), so no pixel that lies partly outside it
    // is touched: 10.2 to 20.8 lets through 11 to 19.
    const int cx0 = std::max(0, ceilPx(clip.x0)), cy0 = std::max(0, ceilPx(clip.y0));
    const int cx1 = std::min(width_, floorPx(clip.x1)), cy1 = std::min(height_, floorPx(clip.y1));
    if (cx0 >= cx1 || cy0 >= cy1) return;
    const auto plot = [&](int px, int py, double opacity) {
        if (px >= cx0 && px < cx1 && py >= cy0 && py < cy1) blend(px, py, rgb, opacity);
    };
    std::lock_guard<std::mutex> lock(fontLock());
    const auto [face, index] = Font::get().glyph(u);
    if (index == 0) {  // no glyph: a hollow box of the cell
        // Leaves a pixel free at either side, so neighbouring boxes stay apart: x 10 and advance
        // 12 give columns 11 to 20.
        const int bx0 = floorPx(x + 1), bx1 = ceilPx(x + advance - 1) - 1;
        const int by0 = floorPx(baseline - size * 0.8), by1 = floorPx(baseline) - 1;
        for (int px = bx0; px <= bx1; ++px) {
            plot(px, by0, 0.7);
            plot(px, by1, 0.7);
        }
        for (int py = by0; py <= by1; ++py) {
            plot(bx0, py, 0.7);
            plot(bx1, py, 0.7);
        }
        return;
    }
    // The em that makes the glyph's advance the cell's, and a height that leaves the descender
    // inside the line's descent (a quarter of the size).
    const double emAcross = advance / Font::advancePerEm(face, index), emUp = size * 0.9;
    if (FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(emAcross * 64)), static_cast<FT_F26Dot6>(std::lround(emUp * 64)),
                         72, 72) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0)
        return;
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& b = g->bitmap;
    // The rendered advance, also in 1/64 pixel, can differ from the cell's after rounding; half
    // the difference goes to each side.
    const double penX = x + (advance - g->advance.x / 64.0) / 2;
    const int left = static_cast<int>(std::lround(penX)) + g->bitmap_left;
    // bitmap_top counts upward from the baseline while the picture's y grows downward, so it is
    // subtracted.
    const int top = static_cast<int>(std::lround(baseline)) - g->bitmap_top;
    for (unsigned row = 0; row < b.rows; ++row)
        for (unsigned col = 0; col < b.width; ++col) {
            // Rows lie pitch bytes apart, which can be more than the width. Each byte is the
            // pixel's coverage, 0 to 255, used as the opacity.
            const std::uint8_t v = b.buffer[row * static_cast<unsigned>(std::abs(b.pitch)) + col];
            if (v) plot(left + static_cast<int>(col), top + static_cast<int>(row), v / 255.0);
        }
}

void Canvas::writePng(const std::string& path) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGB;
    // The stride of 0 tells libpng that rows follow each other without padding, as rgb_ holds
    // them. On failure libpng leaves its reason in image.message.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb_.data(), 0, nullptr))
        throw rt::Error(u"the picture " + rt::String::fromUtf8(path) + u" cannot be written: " + rt::String::fromUtf8(image.message));
}

}  // namespace testsupport
