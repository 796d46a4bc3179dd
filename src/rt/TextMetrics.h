#pragma once
// The text metric model: the one place that decides how wide a code unit is, how tall a line
// is and where lines break. Text fields take every measure from here (textWidth, textHeight,
// numLines, scrolling, character boxes, line queries), and a renderer draws with the same.
//
// The model (deterministic, independent of installed fonts; bold and italic do not change it):
//   - advance of a code unit: size / 2 for a code <= 255, size for a code above, plus the
//     format's letterSpacing (a password field measures '*' for every unit);
//   - a line: ascent = size, descent = size / 4 (so 1.25 × size) of the largest size on the
//     line, plus the paragraph's leading; textHeight leaves the last line's leading out;
//   - a 2-pixel gutter on each side of the box (an auto-sized box is text + 4 pixels);
//   - paragraphs end at "\r" or "\n"; with wordWrap, a line breaks after the last space that
//     fits, or between two CJK units, or, in a word longer than the line, before the unit that
//     does not fit (a line holds at least one unit). Spaces at a wrap hang past the edge and
//     do not count in the line's width;
//   - margins, blockIndent and indent (first line of a paragraph) narrow the line; alignment
//     places it within what is left.
#include <cstdint>
#include <vector>

#include "rt/TextFormat.h"

namespace rt {

namespace textmetrics {
inline constexpr double kGutter = 2;
inline constexpr double kAscentPerSize = 1.0;
inline constexpr double kDescentPerSize = 0.25;
// The advance of one unit without letter spacing.
inline double advance(char16_t unit, double size) { return unit <= 255 ? size / 2 : size; }
inline bool isParagraphEnd(char16_t u) { return u == u'\r' || u == u'\n'; }
// Units between which a wrapped line may break without a space (ideographs, kana, hangul,
// full-width forms).
inline bool isCjk(char16_t u) { return u >= 0x2E80 && !(u >= 0xD800 && u <= 0xDFFF); }
}  // namespace textmetrics

struct TextLine {
    std::uint32_t begin = 0;       // first unit
    std::uint32_t end = 0;         // one past the last unit, the paragraph's terminator included
    std::uint32_t contentEnd = 0;  // one past the last measured unit
    double x = 0;                  // where the text starts, field coordinates, unscrolled
    double y = 0;                  // top of the line, field coordinates, unscrolled
    double width = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;
    double height() const { return ascent + descent + leading; }
};

struct TextLayout {
    std::vector<TextLine> lines;       // at least one
    std::vector<double> unitX;         // left edge of each unit (field coordinates, unscrolled)
    std::vector<double> unitAdvance;   // 0 for paragraph terminators
    double textWidth = 0;
    double textHeight = 0;
    // The line holding unit i (i == length: the last line).
    std::size_t lineOfUnit(std::size_t i) const;
};

struct LayoutOptions {
    double boxWidth = 100;
    bool wordWrap = false;
    bool password = false;
};

// Lays out text; an empty text has one empty line in emptyFormat (textWidth and textHeight 0).
TextLayout layoutText(const StyledText& text, const FormatSpec& emptyFormat,
                      const LayoutOptions& options);

// Moves the lines of an unwrapped layout (options.wordWrap false) to where layoutText would
// place them in a box of another width: without wrapping the width changes only where each
// line starts, so an auto-sized field need not measure its text twice.
void placeInBox(TextLayout& layout, const StyledText& text, const FormatSpec& emptyFormat,
                double boxWidth);

}  // namespace rt
