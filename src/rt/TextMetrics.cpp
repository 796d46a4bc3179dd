/*
 * Breaks styled text into lines and gives each line and unit its position in a box. layoutText
 * first measures the units, then walks the paragraphs, wrapping each at the available width if
 * asked, and finishes the lines from top to bottom, since each takes its y from the height of
 * those before. placeInBox reuses an unwrapped layout for another box width by moving lines
 * sideways without measuring again.
 */
#include "rt/TextMetrics.h"

#include <algorithm>

#include "rt/TextFormatAlign.h"

namespace rt {

using namespace textmetrics;

std::size_t TextLayout::lineOfUnit(std::size_t i) const {
    auto it = std::upper_bound(lines.begin(), lines.end(), i,
                               [](std::size_t v, const TextLine& l) { return v < l.begin; });
    if (it == lines.begin()) return 0;
    return static_cast<std::size_t>(it - lines.begin()) - 1;
}

namespace {

// Holds a pointer to the format, not a copy, so the text's format table must not change while it
// is in use.
struct Para {
    const FormatSpec* f;
    double lead(bool first) const { return f->leftMargin + f->blockIndent + (first ? f->indent : 0); }
    double avail(double boxWidth, bool first) const {
        return boxWidth - 2 * kGutter - f->rightMargin - lead(first);
    }
};

void placeLine(TextLine& line, const Para& p, double boxWidth, bool first) {
    double base = kGutter + p.lead(first);
    // Needs line.width already set. Clamping at 0 makes a line wider than its box start at the
    // left edge instead of sticking out to the left. With 40 to spare, centring shifts by 20 and
    // right alignment by 40; other alignments do not shift.
    double room = std::max(0.0, p.avail(boxWidth, first) - line.width);
    const String& a = p.f->align;
    if (a == TextFormatAlign::CENTER) base += room / 2;
    else if (a == TextFormatAlign::RIGHT || a == TextFormatAlign::END) base += room;
    line.x = base;
}

}  // namespace

TextLayout layoutText(const StyledText& text, const FormatSpec& emptyFormat,
                      const LayoutOptions& opt) {
    TextLayout out;
    const std::u16string& u = text.units;
    const std::size_t n = u.size();
    out.unitX.assign(n, 0);
    out.unitAdvance.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        // A paragraph break keeps advance 0, so it adds nothing to a line's width.
        if (isParagraphEnd(u[i])) continue;
        const FormatSpec& f = text.formatAt(i);
        out.unitAdvance[i] = advance(opt.password ? u'*' : u[i], f.size) + f.letterSpacing;
    }

    double y = kGutter;
    auto finishLine = [&](TextLine line, const Para& p, bool first, const FormatSpec& sizeFrom) {
        double w = 0;
        // Stops at contentEnd, so spaces trimmed at a wrap do not affect the width or the
        // alignment; the loop setting unitX runs to line.end and still places them.
        for (std::size_t i = line.begin; i < line.contentEnd; ++i) w += out.unitAdvance[i];
        line.width = w;
        double size = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) size = std::max(size, text.formatAt(i).size);
        // A line with no units has no size of its own and takes the one passed in.
        if (size <= 0) size = sizeFrom.size;
        line.ascent = size * kAscentPerSize;
        line.descent = size * kDescentPerSize;
        line.leading = p.f->leading;
        line.y = y;
        y += line.height();
        placeLine(line, p, opt.boxWidth, first);
        double x = line.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            out.unitX[i] = x;
            x += out.unitAdvance[i];
        }
        out.textWidth = std::max(out.textWidth, line.width);
        out.lines.push_back(line);
    };

    std::size_t pb = 0;
    while (true) {
        std::size_t pe = pb;
        while (pe < n && !isParagraphEnd(u[pe])) ++pe;
        const bool terminated = pe < n;
        // The paragraph's format: its first unit, or for an empty last paragraph the unit
        // before it (the terminator of the previous one), or the empty-text format.
        const FormatSpec& pf = pb < n ? text.formatAt(pb) : (n > 0 ? text.formatAt(n - 1) : emptyFormat);
        Para p{&pf};
        const std::size_t stop = terminated ? pe + 1 : pe;

        std::size_t start = pb;
        bool first = true;
        // The body runs at least once, so an empty paragraph still produces a line.
        do {
            TextLine line;
            line.begin = static_cast<std::uint32_t>(start);
            std::size_t lineEnd = pe;
            bool wrapped = false;
            if (opt.wordWrap) {
                const double avail = p.avail(opt.boxWidth, first);
                double w = 0;
                std::size_t lastBreak = start;  // a break position after start (start: none)
                for (std::size_t i = start; i < pe; ++i) {
                    const char16_t c = u[i];
                    const double a = out.unitAdvance[i];
                    // Spaces and tabs never start a new line: they may hang past the edge, and the
                    // break falls after them.
                    if (c == u' ' || c == u'\t') {
                        w += a;
                        lastBreak = i + 1;
                        continue;
                    }
                    if (isCjk(c) && i > start) lastBreak = i;
                    // Requiring i > start puts at least one unit on each line, so the loop
                    // advances even when the available width is zero or negative.
                    if (w + a > avail && i > start) {
                        // Without a break position the word is cut here. With advances of 10 and
                        // 45 available, "ab cdef" overflows at "d" and breaks after the space,
                        // while "abcdef" is cut after "abcd".
                        lineEnd = lastBreak > start ? lastBreak : i;
                        wrapped = true;
                        break;
                    }
                    w += a;
                    if (isCjk(c)) lastBreak = i + 1;
                }
            }
            if (wrapped) {
                line.end = static_cast<std::uint32_t>(lineEnd);
                std::size_t ce = lineEnd;
                while (ce > start && (u[ce - 1] == u' ' || u[ce - 1] == u'\t')) --ce;
                line.contentEnd = static_cast<std::uint32_t>(ce);
            } else {
                // The paragraph's last line also owns the break unit, but its content stops before
                // it.
                line.end = static_cast<std::uint32_t>(stop);
                line.contentEnd = static_cast<std::uint32_t>(pe);
            }
            finishLine(line, p, first, pf);
            first = false;
            start = line.end;
        } while (start < pe);

        if (!terminated) break;
        pb = pe + 1;
        if (pb == n) {
            // A text that ends with a paragraph break has an empty last line.
            TextLine line;
            line.begin = line.end = line.contentEnd = static_cast<std::uint32_t>(n);
            finishLine(line, p, true, pf);
            break;
        }
    }

    if (n == 0) {
        out.textWidth = 0;
        out.textHeight = 0;
    } else {
        // Leading below the last line is not counted: three lines of 14, each including a leading
        // of 2, measure 40.
        out.textHeight = y - kGutter - out.lines.back().leading;
    }
    return out;
}

// Expects a layout made without wordWrap: line breaks, y and the text measures are left as they
// are.
void placeInBox(TextLayout& layout, const StyledText& text, const FormatSpec& emptyFormat,
                double boxWidth) {
    const std::size_t n = text.units.size();
    for (TextLine& line : layout.lines) {
        // Unwrapped, every line is the first of its paragraph, formatted as layoutText does.
        const FormatSpec& pf = line.begin < n ? text.formatAt(line.begin) : (n > 0 ? text.formatAt(n - 1) : emptyFormat);
        const double before = line.x;
        placeLine(line, Para{&pf}, boxWidth, true);
        // A left-aligned line does not depend on the box width, so its units need no update.
        if (line.x == before) continue;
        // From the line's start, as layoutText places them (so the units land exactly where a
        // fresh layout in this box puts them, whatever box the layout was made in).
        double x = line.x;
        for (std::size_t i = line.begin; i < line.end && i < layout.unitX.size(); ++i) {
            layout.unitX[i] = x;
            x += layout.unitAdvance[i];
        }
    }
}

}  // namespace rt
