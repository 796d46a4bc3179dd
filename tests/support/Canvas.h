#pragma once
// A picture the tests draw and keep as a PNG file: outlined boxes, faint fills and text units,
// each unit's glyph (DejaVu Sans Mono, through FreeType; a unit it lacks, such as an ideograph,
// from WenQuanYi Micro Hei) squeezed into the cell the text metric model gives it
// (src/rt/TextMetrics.h: its advance across, its size from the baseline up), so a text's
// wrapping and cut read as the runtime lays them out. A unit neither font has a glyph for is
// drawn as a hollow box of its cell. Coordinates are the picture's pixels.
//
//   testsupport::Canvas c(400, 300);
//   c.outline({10, 10, 106, 42}, 0x2060D0);
//   c.unit(u'O', 14, 30, 6, 12, {10, 10, 106, 42}, 0x000000);
//   c.writePng("/tmp/a.png");
//
// The font file: NAVAL_LOOK_FONT, else the one scripts/deps installs (fonts-dejavu-core); a
// missing font or a file that cannot be written is an rt::Error. The second font is the one
// fonts-wqy-microhei installs; without it the units the first lacks stay boxes.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class Canvas {
public:
    struct Area {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    Canvas(int width, int height, std::uint32_t rgb = 0xFFFFFF);

    int width() const { return width_; }
    int height() const { return height_; }
    // The colour of a pixel (0xRRGGBB); for checks.
    std::uint32_t at(int x, int y) const;

    // A one-pixel outline of the area's pixels (a dashed one: three on, two off).
    void outline(const Area& a, std::uint32_t rgb, bool dashed = false);
    // The area's pixels mixed with the colour at the opacity.
    void fill(const Area& a, std::uint32_t rgb, double opacity);
    // One text unit: its glyph in a cell `advance` wide, standing on the baseline, `size` high
    // above it, drawn only inside clip.
    void unit(char16_t u, double x, double baseline, double advance, double size, const Area& clip, std::uint32_t rgb);

    void writePng(const std::string& path) const;

private:
    void blend(int x, int y, std::uint32_t rgb, double opacity);

    int width_, height_;
    std::vector<std::uint8_t> rgb_;
};

}  // namespace testsupport
