#pragma once
// A picture of a state the look check reads (tests/e2e/Look.h), for a maintainer to read a window
// without its art: each text drawn as shown (its size, its wrapping, its cut, the lines the
// runtime lays out, glyph by glyph at the metric model's advances, inside its box and the clips
// of what it lies in) and each control, picture, symbol's art and drawing as an outlined box of
// its shown size. The colours:
//   blue     a control (a button, a tab, a cell listening for a tap)
//   green    a picture (a bitmap, a loaded picture)
//   orange   a symbol's art (an asset library's clip or sprite lying in no control)
//   grey     a drawing (a fill or line: a window's back, a plate)
//   magenta  dashed: art at the catalogue's default 100 x 100 size, which says nothing of its size
//   pale     a text field's box
//   red      dashed: the frame the state is checked against; filled: a part a finding names
//
// The pictures are written only when NAVAL_LOOK_PICTURES names a folder (scripts/look-pictures
// sets it), one file per checked state, "<build>-<what>-<state>.png" with every character but
// letters, digits, '-' and '.' made '_' (a second state of the same name gets "-2", ...; which
// of two states of one name gets the number depends on which is written first).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "rt/Matrix.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/TextField.h"
#include "rt/TextMetrics.h"
#include "support/Canvas.h"

namespace look::picture {

// The folder the pictures go to; empty when none is asked for.
inline std::string folder() {
    const char* dir = std::getenv("NAVAL_LOOK_PICTURES");
    return dir ? std::string(dir) : std::string();
}

enum class Kind { frame, control, picture, art, drawing, standIn, textBox, finding };

// The file name of a state: "<build>-<what>-<state>" made safe (no number added; see reserve).
inline std::string fileName(const std::string& what, const std::string& state) {
    std::string name = std::string(game::common::AppConfig::isApp() ? "app" : "web") + "-" + what + "-" + state;
    for (char& c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.')) c = '_';
    std::string squeezed;
    for (const char c : name)
        if (!(c == '_' && !squeezed.empty() && squeezed.back() == '_')) squeezed += c;
    if (squeezed.size() > 180) squeezed.resize(180);
    return squeezed;
}

// Takes the first free file of a state's name in dir, "<name>.png", else "<name>-2.png", ...: a
// state of a name already written in this run (by this test process or another one writing into
// the same folder at once, scripts/look-pictures' shards) gets the next number. The file is made
// here, empty, so no other process takes it.
inline std::filesystem::path reserve(const std::filesystem::path& dir, const std::string& name) {
    for (int n = 1;; ++n) {
        const auto path = dir / (n == 1 ? name + ".png" : name + "-" + std::to_string(n) + ".png");
        if (std::FILE* f = std::fopen(path.string().c_str(), "wx")) {
            std::fclose(f);
            return path;
        }
        if (!std::filesystem::exists(path)) return path;  // not made for another reason: written over there
    }
}

// What a state shows, gathered as boxes and texts on the stage, then drawn.
class Sketch {
public:
    using Area = testsupport::Canvas::Area;

    void box(Kind kind, const Area& a) {
        if (a.x1 > a.x0 && a.y1 > a.y0) boxes_.push_back({kind, a});
    }
    // A field's shown lines, inside clip (its ancestors' masks and scroll rects on the stage).
    void text(const rt::TextField& field, const Area& clip) { texts_.push_back({&field, clip}); }

    // Draws the sketch, the frame and what lies past it, into folder()/fileName(what, state).
    void write(const Area& frame, const std::string& what, const std::string& state) const {
        const std::string dir = folder();
        if (dir.empty()) return;
        Area all = frame;
        const auto grow = [&](const Area& a) {
            all = {std::min(all.x0, a.x0), std::min(all.y0, a.y0), std::max(all.x1, a.x1), std::max(all.y1, a.y1)};
        };
        for (const auto& b : boxes_) grow(b.area);
        // What lies far off the frame (a stage-wide backdrop around a window) is cut at a margin.
        const double margin = 40;
        all = {std::max(all.x0, frame.x0 - margin), std::max(all.y0, frame.y0 - margin), std::min(all.x1, frame.x1 + margin),
               std::min(all.y1, frame.y1 + margin)};
        const double ox = std::floor(all.x0) - 4, oy = std::floor(all.y0) - 4;
        testsupport::Canvas canvas(static_cast<int>(std::ceil(all.x1 - ox)) + 4, static_cast<int>(std::ceil(all.y1 - oy)) + 4);
        const auto place = [&](const Area& a) { return Area{a.x0 - ox, a.y0 - oy, a.x1 - ox, a.y1 - oy}; };
        for (const auto& b : boxes_)
            if (b.kind == Kind::finding) canvas.fill(place(b.area), 0xE02020, 0.18);
        for (const auto& b : boxes_) canvas.outline(place(b.area), colour(b.kind), b.kind == Kind::standIn);
        for (const auto& t : texts_) drawText(canvas, *t.field, place(t.clip), ox, oy);
        canvas.outline(place(frame), colour(Kind::frame), true);
        std::filesystem::create_directories(dir);
        canvas.writePng(reserve(dir, fileName(what, state)).string());
    }

private:
    struct Mark {
        Kind kind;
        Area area;
    };
    struct Text {
        const rt::TextField* field;
        Area clip;
    };

    static std::uint32_t colour(Kind k) {
        switch (k) {
            case Kind::frame: return 0xD02020;
            case Kind::control: return 0x2060D0;
            case Kind::picture: return 0x20A040;
            case Kind::art: return 0xE08000;
            case Kind::drawing: return 0xB0B0B0;
            case Kind::standIn: return 0xC040C0;
            case Kind::textBox: return 0xC8DCF0;
            case Kind::finding: return 0xE02020;
        }
        return 0;
    }

    // The field's shown lines, unit by unit where the layout puts them, inside its box and clip.
    static void drawText(testsupport::Canvas& canvas, const rt::TextField& f, const Area& clip, double ox, double oy) {
        const rt::TextLayout& l = f.layout();
        const rt::Rectangle box = f.contentBounds();
        const rt::Matrix m = f.concatenatedMatrix();
        const auto at = [&](double x, double y) {
            const rt::Point p = m.transformPoint(rt::Point(x, y));
            return rt::Point(p.x - ox, p.y - oy);
        };
        const rt::Point b0 = at(box.x, box.y), b1 = at(box.x + box.width, box.y + box.height);
        const Area inBox{std::max(clip.x0, std::min(b0.x, b1.x)), std::max(clip.y0, std::min(b0.y, b1.y)),
                         std::min(clip.x1, std::max(b0.x, b1.x)), std::min(clip.y1, std::max(b0.y, b1.y))};
        const std::size_t top = static_cast<std::size_t>(f.scrollV() - 1);
        const double dy = l.lines[top].y - rt::textmetrics::kGutter, dx = f.scrollH();
        const std::u16string& units = f.styledText().units;
        const double across = std::hypot(m.a, m.b), up = std::hypot(m.c, m.d);
        for (std::size_t k = top; k < l.lines.size(); ++k) {
            const rt::TextLine& line = l.lines[k];
            if (line.y - dy >= box.height) break;
            for (std::uint32_t i = line.begin; i < line.contentEnd && i < units.size(); ++i) {
                const rt::Point p = at(l.unitX[i] - dx, line.y - dy + line.ascent);
                const double size = f.styledText().formatAt(i).size * up;
                const double advance = (l.unitAdvance[i] - f.styledText().formatAt(i).letterSpacing) * across;
                canvas.unit(f.displayAsPassword() ? u'*' : units[i], p.x, p.y, advance, size, inBox, 0x000000);
            }
        }
    }

    std::vector<Mark> boxes_;
    std::vector<Text> texts_;
};

}  // namespace look::picture
