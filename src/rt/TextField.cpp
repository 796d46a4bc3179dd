/*
 * Holds formatted text in a box, lays it out on demand and edits it from keyboard and mouse
 * events. Each text unit has an index into a table of formats, and text changes end in
 * textChanged(), which marks the layout stale, clamps the selection, refits the box and adds
 * needed listeners. Readers go through layout(), which first settles a fit still owed by
 * auto-sizing and then rebuilds the lines if they are stale. Setters that change the box, the
 * wrapping or the sizing mode must settle that fit before they store the new value.
 */
#include "rt/TextField.h"

#include <algorithm>
#include <cmath>

#include "rt/HtmlText.h"
#include "rt/KeyboardEvent.h"
#include "rt/MouseEvent.h"
#include "rt/TextEvent.h"
#include "rt/TextFieldAutoSize.h"
#include "rt/TextFieldType.h"
#include "rt/TextLineMetrics.h"

namespace rt {

RT_DEFINE_CLASS(TextLineMetrics, "flash.text.TextLineMetrics") {
    c.var(u"x", &TextLineMetrics::x)
        .var(u"width", &TextLineMetrics::width)
        .var(u"height", &TextLineMetrics::height)
        .var(u"ascent", &TextLineMetrics::ascent)
        .var(u"descent", &TextLineMetrics::descent)
        .var(u"leading", &TextLineMetrics::leading)
        .constructible();
}

// width and height pair the base class getters with this class's setters, so a write resizes the
// box instead of the scale. Entries made with getter() have no setter and are read-only.
RT_DEFINE_CLASS(TextField, "flash.text.TextField") {
    c.accessor(u"width", &DisplayObject::width, &TextField::setWidth)
        .accessor(u"height", &DisplayObject::height, &TextField::setHeight)
        .accessor(u"text", &TextField::text, &TextField::setText)
        .accessor(u"htmlText", &TextField::htmlText, &TextField::setHtmlText)
        .accessor(u"defaultTextFormat", &TextField::defaultTextFormat,
                  &TextField::setDefaultTextFormat)
        .accessor(u"textColor", &TextField::textColor, &TextField::setTextColor)
        .accessor(u"autoSize", &TextField::autoSize, &TextField::setAutoSize)
        .accessor(u"wordWrap", &TextField::wordWrap, &TextField::setWordWrap)
        .accessor(u"multiline", &TextField::multiline, &TextField::setMultiline)
        .accessor(u"selectable", &TextField::selectable, &TextField::setSelectable)
        .accessor(u"type", &TextField::type, &TextField::setType)
        .accessor(u"restrict", &TextField::restrict, &TextField::setRestrict)
        .accessor(u"maxChars", &TextField::maxChars, &TextField::setMaxChars)
        .accessor(u"displayAsPassword", &TextField::displayAsPassword,
                  &TextField::setDisplayAsPassword)
        .accessor(u"border", &TextField::border, &TextField::setBorder)
        .accessor(u"borderColor", &TextField::borderColor, &TextField::setBorderColor)
        .accessor(u"background", &TextField::background, &TextField::setBackground)
        .accessor(u"backgroundColor", &TextField::backgroundColor, &TextField::setBackgroundColor)
        .accessor(u"embedFonts", &TextField::embedFonts, &TextField::setEmbedFonts)
        .accessor(u"antiAliasType", &TextField::antiAliasType, &TextField::setAntiAliasType)
        .accessor(u"mouseWheelEnabled", &TextField::mouseWheelEnabled,
                  &TextField::setMouseWheelEnabled)
        .accessor(u"scrollV", &TextField::scrollV, &TextField::setScrollV)
        .accessor(u"scrollH", &TextField::scrollH, &TextField::setScrollH)
        .getter(u"length", &TextField::length)
        .getter(u"textWidth", &TextField::textWidth)
        .getter(u"textHeight", &TextField::textHeight)
        .getter(u"numLines", &TextField::numLines)
        .getter(u"maxScrollV", &TextField::maxScrollV)
        .getter(u"bottomScrollV", &TextField::bottomScrollV)
        .getter(u"maxScrollH", &TextField::maxScrollH)
        .getter(u"caretIndex", &TextField::caretIndex)
        .getter(u"selectionBeginIndex", &TextField::selectionBeginIndex)
        .getter(u"selectionEndIndex", &TextField::selectionEndIndex)
        .constructible();
}

namespace {

constexpr std::uint32_t kHome = 36;
constexpr std::uint32_t kEnd = 35;

[[noreturn]] void throwNullParameter(const char16_t* name) {
    throw TypeError(String(u"Error #2007: Parameter ") + String(name) + String(u" must be non-null."),
                    2007);
}
[[noreturn]] void throwOutOfBounds() {
    throw RangeError(u"Error #2006: The supplied index is out of bounds.", 2006);
}
[[noreturn]] void throwBadValue(const char16_t* name) {
    throw ArgumentError(String(u"Error #2008: Parameter ") + String(name) +
                            String(u" must be one of the accepted values."),
                        2008);
}

// "\r\n" and "\n" become "\r".
std::u16string normaliseBreaks(std::u16string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        // Steps onto the "\n" of a pair while c still holds the "\r", so "a\r\nb" yields a single
        // "\r"; a lone "\r" passes through unchanged.
        if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') ++i;
        out.push_back(c == u'\n' ? u'\r' : c);
    }
    return out;
}

// A character above U+FFFF takes two units, a lead followed by a trail; typing limits, Backspace
// and Delete use these tests so that they do not cut such a pair in half.
bool isLead(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isTrail(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Asks whether a property is set, not what it holds: an indent of 0 still counts, since it may
// replace another value.
bool hasParagraphProperties(const TextFormat& f) {
    return !f.align.isNull() || f.leading || f.indent || f.blockIndent || f.leftMargin ||
           f.rightMargin || f.bullet;
}

// Serves the units that share a paragraph with a formatted range but lie outside it: they take the
// paragraph's new layout and keep their own font, size and colour.
void applyParagraphOnly(const TextFormat& f, FormatSpec& to) {
    if (!f.align.isNull()) to.align = f.align;
    if (f.leading) to.leading = *f.leading;
    if (f.indent) to.indent = *f.indent;
    if (f.blockIndent) to.blockIndent = *f.blockIndent;
    if (f.leftMargin) to.leftMargin = *f.leftMargin;
    if (f.rightMargin) to.rightMargin = *f.rightMargin;
    if (f.bullet) to.bullet = *f.bullet;
}

}  // namespace

namespace {

// What a new field starts with, made once: copies share the texts' buffers.
struct FirstState {
    FormatSpec format;
    String autoSize = TextFieldAutoSize::NONE;
    String type = TextFieldType::DYNAMIC;
    String antiAliasType = u"normal";
};

// Built at the first call rather than at program start, so it does not depend on the order in
// which statics of other source files are initialised.
const FirstState& firstState() {
    static const FirstState state;
    return state;
}

}  // namespace

TextField::TextField()
    : default_(firstState().format),
      autoSize_(firstState().autoSize),
      type_(firstState().type),
      antiAliasType_(firstState().antiAliasType) {}

// ---- text ------------------------------------------------------------------------------

String TextField::text() const { return String(text_.units); }

// The new text takes default_ throughout, so formats set on the old text do not carry over. The
// selection is not reset, only clamped to the new length.
void TextField::setText(const String& t) {
    if (t.isNull()) throwNullParameter(u"text");
    text_.clear();
    text_.append(normaliseBreaks(t.view()), default_);
    textChanged();
}

String TextField::htmlText() const { return HtmlText::write(text_, default_); }

void TextField::setHtmlText(const String& html) {
    if (html.isNull()) throwNullParameter(u"htmlText");
    text_ = HtmlText::parse(html, default_);
    textChanged();
}

void TextField::appendText(const String& t) {
    if (t.isNull()) throwNullParameter(u"newText");
    text_.append(normaliseBreaks(t.view()), default_);
    textChanged();
}

void TextField::replaceText(std::int32_t beginIndex, std::int32_t endIndex, const String& t) {
    if (t.isNull()) throwNullParameter(u"newText");
    std::int32_t len = length();
    std::int32_t b = std::clamp(beginIndex, 0, len);
    // The end is clamped to begin or later, so a reversed range becomes an insertion: in a text of
    // 5 units, (3, 1) inserts at 3. Unlike replaceRange(), this does not move the caret behind the
    // new text.
    std::int32_t e = std::clamp(endIndex, b, len);
    text_.replace(static_cast<std::size_t>(b), static_cast<std::size_t>(e),
                  normaliseBreaks(t.view()), default_);
    textChanged();
}

void TextField::replaceSelectedText(const String& t) {
    if (t.isNull()) throwNullParameter(u"value");
    replaceRange(static_cast<std::size_t>(selBegin_), static_cast<std::size_t>(selEnd_),
                 normaliseBreaks(t.view()));
}

// Needs b <= e <= length, which callers get from clampSelection(). The selection collapses behind
// the inserted text: replacing 2..5 with two units leaves the caret at 4. It is set after the
// replacement but before textChanged(), whose clamping then works on the new length.
void TextField::replaceRange(std::size_t b, std::size_t e, std::u16string_view s) {
    text_.replace(b, e, s, default_);
    selBegin_ = selEnd_ = caret_ = static_cast<std::int32_t>(b + s.size());
    textChanged();
}

// The order matters: fitting the box reads the layout, so that is marked stale first, and
// updateListeners() needs hasLinks_ up to date. The scan covers the format table, not the units,
// so an entry that no unit uses counts as a link too; onClick() still looks at the unit that was
// hit.
void TextField::textChanged() {
    layoutDirty_ = true;
    hasLinks_ = false;
    for (const FormatSpec& f : text_.formats)
        if (!f.url.isEmpty()) hasLinks_ = true;
    clampSelection();
    applyAutoSize();
    updateListeners();
}

// Keeps 0 <= selBegin_ <= selEnd_ <= length. The begin must be clamped first because it is the
// lower limit for the end.
void TextField::clampSelection() {
    std::int32_t len = length();
    selBegin_ = std::clamp(selBegin_, 0, len);
    selEnd_ = std::clamp(selEnd_, selBegin_, len);
    caret_ = std::clamp(caret_, 0, len);
}

void TextField::applyAutoSize() {
    if (autoSize_ == TextFieldAutoSize::NONE) return;
    if (autoSize_ == TextFieldAutoSize::LEFT) {
        fitOwed_ = true;  // the left edge stays: nothing but the box depends on the fit
        return;
    }
    // CENTER and RIGHT also move x, which can be read without passing through layout() or
    // settleBox(), so their fit cannot wait.
    fitOwed_ = false;
    fitBox();
}

void TextField::payFit() {
    // Cleared before fitting because fitBox() calls layout(), which itself settles any fit still
    // owed; with the flag set, that would lead back here.
    fitOwed_ = false;
    fitBox();
}

// With wrapping on, the width is given and only the height follows the text. Otherwise both do,
// and x shifts to hold the anchor: a box shrinking from 100 to 60 at scale 1 has dx = 40, so
// CENTER moves it right by 20 and RIGHT by 40.
void TextField::fitBox() {
    const TextLayout& l = layout();
    double newH = l.textHeight + 2 * textmetrics::kGutter;
    if (!wordWrap_) {
        double newW = l.textWidth + 2 * textmetrics::kGutter;
        double dx = boxW_ - newW;
        if (dx != 0) {
            if (autoSize_ == TextFieldAutoSize::CENTER) setX(x() + dx / 2 * scaleX());
            else if (autoSize_ == TextFieldAutoSize::RIGHT) setX(x() + dx * scaleX());
            // Without wrapping the width does not decide where lines break, so it is enough to
            // place the existing lines again instead of laying out the text anew.
            boxW_ = newW;
            placeInBox(layout_, text_, default_, boxW_);  // where the lines start depends on the box
        }
    }
    boxH_ = newH;
}

// Listeners are added at most once, guarded by the two flags, and are not taken off here when
// links vanish or the type goes back to DYNAMIC. The handlers therefore check the type or the link
// again at each event.
void TextField::updateListeners() {
    if (hasLinks_ && !clickListening_) {
        clickListening_ = true;
        addEventListener(MouseEvent::CLICK, ListenerId::key(this, u"rt.TextField.link"),
                         [this](Event& e) { onClick(e); });
    }
    if (type_ == TextFieldType::INPUT && !inputListening_) {
        inputListening_ = true;
        addEventListener(KeyboardEvent::KEY_DOWN, ListenerId::key(this, u"rt.TextField.keys"),
                         [this](Event& e) { onKeyDown(e); });
        addEventListener(MouseEvent::MOUSE_DOWN, ListenerId::key(this, u"rt.TextField.caret"),
                         [this](Event& e) { onMouseDown(e); });
    }
}

// ---- formats ---------------------------------------------------------------------------

Ref<TextFormat> TextField::defaultTextFormat() const { return TextFormat::fromSpec(default_); }

void TextField::setDefaultTextFormat(const Ref<TextFormat>& f) {
    if (!f) throwNullParameter(u"format");
    // Text already present keeps its formats, as its units point into the table of text_; only
    // text added later uses the new default.
    f->applyTo(default_);
    if (text_.units.empty()) textChanged();  // the empty text measures in the default format
}

// Turns the -1 defaults into a real range: both -1 mean the whole text, and -1 as the end alone
// means one unit. With length 5, (2, -1) gives 2..3 and (5, -1) gives the empty 5..5, while (-1,
// 3) and (6, -1) throw.
void TextField::checkRange(std::int32_t& begin, std::int32_t& end) const {
    std::int32_t len = length();
    if (begin == -1 && end == -1) {
        begin = 0;
        end = len;
        return;
    }
    if (begin < 0 || begin > len) throwOutOfBounds();
    if (end == -1) end = std::min(begin + 1, len);
    if (end < begin || end > len) throwOutOfBounds();
}

void TextField::setTextFormat(const Ref<TextFormat>& f, std::int32_t beginIndex,
                              std::int32_t endIndex) {
    if (!f) throwNullParameter(u"format");
    std::int32_t b = beginIndex, e = endIndex;
    checkRange(b, e);
    if (b >= e) return;
    std::size_t pb = static_cast<std::size_t>(b), pe = static_cast<std::size_t>(e);
    // Paragraph properties must hold for whole paragraphs, so the range grows to their edges. In
    // ab¶cd¶ef, with ¶ as paragraph end, 4..5 becomes 3..6: unit 4 takes the full format, units 3
    // and 5 only the paragraph part. A range that already ends behind a ¶ does not grow into the
    // next paragraph.
    if (hasParagraphProperties(*f)) {
        while (pb > 0 && !textmetrics::isParagraphEnd(text_.units[pb - 1])) --pb;
        while (pe < text_.units.size() && !textmetrics::isParagraphEnd(text_.units[pe - 1])) ++pe;
    }
    // Each distinct old format maps to one new one (inside the range, and paragraph-only
    // outside it).
    std::vector<int> full(text_.formats.size(), -1), para(text_.formats.size(), -1);
    for (std::size_t i = pb; i < pe; ++i) {
        std::uint16_t old = text_.fmt[i];
        bool inside = i >= static_cast<std::size_t>(b) && i < static_cast<std::size_t>(e);
        std::vector<int>& map = inside ? full : para;
        if (old >= map.size()) map.resize(old + 1, -1);
        if (map[old] < 0) {
            // Works on a copy: units outside the range may still use the old entry, and intern()
            // may change the table while the new format is being made.
            FormatSpec desc = text_.formats[old];
            if (inside) f->applyTo(desc);
            else applyParagraphOnly(*f, desc);
            map[old] = text_.intern(desc);
        }
        text_.fmt[i] = static_cast<std::uint16_t>(map[old]);
    }
    if (text_.formats.size() > 64) text_.compact();
    textChanged();
}

// Starts from the format of the first unit and clears each property in which another unit differs:
// sizes 12, 12, 14 leave size unset, while a colour shared by all three stays.
Ref<TextFormat> TextField::getTextFormat(std::int32_t beginIndex, std::int32_t endIndex) const {
    std::int32_t b = beginIndex, e = endIndex;
    checkRange(b, e);
    // An empty range has no units to compare, so it reports the format of the unit at that
    // position, or the default at the end of the text.
    if (b >= e) return TextFormat::fromSpec(b < length() ? text_.formatAt(static_cast<std::size_t>(b)) : default_);
    Ref<TextFormat> r = TextFormat::fromSpec(text_.formatAt(static_cast<std::size_t>(b)));
    const FormatSpec& first = text_.formatAt(static_cast<std::size_t>(b));
    std::vector<bool> seen(text_.formats.size(), false);
    for (std::int32_t i = b; i < e; ++i) {
        std::uint16_t k = text_.fmt[static_cast<std::size_t>(i)];
        // Units with the same index have the same format, so each table entry is compared only
        // once however long the range is.
        if (seen[k]) continue;
        seen[k] = true;
        const FormatSpec& o = text_.formats[k];
        if (o.font != first.font) r->font = String();
        if (o.size != first.size) r->size.reset();
        if (o.color != first.color) r->color.reset();
        if (o.bold != first.bold) r->bold.reset();
        if (o.italic != first.italic) r->italic.reset();
        if (o.underline != first.underline) r->underline.reset();
        if (o.url != first.url) r->url = String();
        if (o.target != first.target) r->target = String();
        if (o.align != first.align) r->align = String();
        if (o.leading != first.leading) r->leading.reset();
        if (o.letterSpacing != first.letterSpacing) r->letterSpacing.reset();
        if (o.indent != first.indent) r->indent.reset();
        if (o.blockIndent != first.blockIndent) r->blockIndent.reset();
        if (o.leftMargin != first.leftMargin) r->leftMargin.reset();
        if (o.rightMargin != first.rightMargin) r->rightMargin.reset();
        if (o.kerning != first.kerning) r->kerning.reset();
        if (o.bullet != first.bullet) r->bullet.reset();
    }
    return r;
}

// Reports the first unit's colour even if later units differ, and the default only for an empty
// text.
std::uint32_t TextField::textColor() const {
    return text_.units.empty() ? default_.color : text_.formatAt(0).color;
}

void TextField::setTextColor(std::uint32_t c) {
    // Drops the bits above 24-bit RGB: 0xFF336699 becomes 0x336699.
    c &= 0xFFFFFFu;
    default_.color = c;
    for (FormatSpec& f : text_.formats) f.color = c;
    // Formats that differed only by colour are now equal: merge them.
    std::vector<FormatSpec> formats = std::move(text_.formats);
    text_.formats.clear();
    // Each index still refers to the old table until it is overwritten here. If sizes 12, 12, 14
    // remain at 0, 1, 2 once the colours agree, units using them in that order end up with 0, 0,
    // 1.
    for (std::uint16_t& i : text_.fmt) i = text_.intern(formats[i]);
    textChanged();
}

// ---- box -------------------------------------------------------------------------------

void TextField::setWidth(double w) {
    if (std::isnan(w)) return;
    settleBox();  // the fit owed to an earlier text comes before this width
    double s = std::fabs(scaleX());
    // The box is stored unscaled: width 200 at scaleX 2 keeps 100. The sign of the scale is
    // ignored, a scale of 0 stores w itself, and negative widths become 0.
    boxW_ = std::max(0.0, s > 0 ? w / s : w);
    layoutDirty_ = true;
    // Under wrapping a new width changes the line count, so the height has to be fitted again.
    // Without wrapping the width given here stands until the next fit, even in an auto-sizing
    // mode.
    if (wordWrap_) applyAutoSize();
}

void TextField::setHeight(double h) {
    if (std::isnan(h)) return;
    settleBox();
    double s = std::fabs(scaleY());
    // The layout stays valid, because height is not among its inputs; it only affects how many
    // lines are visible. An auto-sized field keeps this height until its next fit.
    boxH_ = std::max(0.0, s > 0 ? h / s : h);
}

void TextField::setAutoSize(const String& a) {
    // Checked before anything is stored, so a bad value leaves the old mode and the owed fit
    // untouched.
    if (a != TextFieldAutoSize::NONE && a != TextFieldAutoSize::LEFT &&
        a != TextFieldAutoSize::CENTER && a != TextFieldAutoSize::RIGHT)
        throwBadValue(u"autoSize");
    settleBox();  // owed under the old mode
    autoSize_ = a;
    applyAutoSize();
}

void TextField::setWordWrap(bool v) {
    if (wordWrap_ == v) return;
    settleBox();  // owed under the old wrapping
    wordWrap_ = v;
    layoutDirty_ = true;
    applyAutoSize();
}

void TextField::setSelectable(bool v) { selectable_ = v; }

void TextField::setType(const String& t) {
    if (t != TextFieldType::DYNAMIC && t != TextFieldType::INPUT) throwBadValue(u"type");
    type_ = t;
    updateListeners();
}

// The units themselves stay as they are, so text() still returns the real text; but the layout
// takes this flag as an input, so it must be rebuilt and the box refitted.
void TextField::setDisplayAsPassword(bool v) {
    if (password_ == v) return;
    password_ = v;
    textChanged();
}

// Compiles the pattern into ranges that each allow or refuse, with "^" flipping between the two.
// "a-z^q" gives a-z allowed, then q refused; a leading "^", as in "^0-9", starts from everything
// allowed. Null lifts the restriction, whereas an empty string gives no ranges and so allows
// nothing.
void TextField::setRestrict(const String& r) {
    restrict_ = r;
    restrictRanges_.clear();
    restrictStartsAllowed_ = false;
    if (r.isNull()) return;
    std::u16string_view s = r.view();
    std::size_t i = 0;
    bool include = true;
    if (!s.empty() && s[0] == u'^') {
        restrictStartsAllowed_ = true;
        include = false;
        i = 1;
    }
    // Reads one literal unit and advances k past it. A backslash makes the next unit literal, so
    // "\-" and "\^" stand for the signs themselves; a backslash at the very end stands for itself.
    auto unit = [&](std::size_t& k) -> char16_t {
        if (s[k] == u'\\' && k + 1 < s.size()) {
            k += 2;
            return s[k - 1];
        }
        return s[k++];
    };
    while (i < s.size()) {
        if (s[i] == u'^') {
            include = !include;
            ++i;
            continue;
        }
        char16_t lo = unit(i);
        char16_t hi = lo;
        // A "-" makes a range only if something follows it; in "a-" it is read as a literal on the
        // next pass.
        if (i + 1 < s.size() && s[i] == u'-') {
            ++i;
            hi = unit(i);
        }
        // Reversed bounds are accepted: "z-a" means the same as "a-z".
        if (hi < lo) std::swap(lo, hi);
        restrictRanges_.push_back({lo, hi, include});
    }
}

bool TextField::allowedByRestrict(char16_t c) const {
    if (restrict_.isNull()) return true;
    // The ranges are tried in order and the last one that contains c decides, so under "a-z^q" the
    // q is first allowed and then refused.
    bool allowed = restrictStartsAllowed_;
    for (const RestrictRange& r : restrictRanges_)
        if (c >= r.lo && c <= r.hi) allowed = r.include;
    return allowed;
}

// ---- measures --------------------------------------------------------------------------

const TextLayout& TextField::layout() const {
    settleBox();  // lines are placed in the fitted box
    if (layoutDirty_) {
        layout_ = layoutText(text_, default_, LayoutOptions{boxW_, wordWrap_, password_});
        layoutDirty_ = false;
    }
    return layout_;
}

double TextField::lineTop(std::size_t line) const {
    // Gives the distance to scroll so that this line comes to the top with the gutter still above
    // it. Adding it to a point's y turns a position in the box into one in the layout.
    return layout().lines[line].y - textmetrics::kGutter;
}

// Counts upward from the last line how many lines fit, leaving out the last one's leading. With 5
// lines of height 14, or 12 without leading, and 40 visible, the sums are 12, 26, 40 and then 54,
// so 3 fit and the result is 5 - 3 + 1 = 3. One line counts even if it is taller than the box.
std::int32_t TextField::maxScrollV() const {
    const TextLayout& l = layout();  // settles the box
    const double visible = boxH_ - 2 * textmetrics::kGutter;
    const std::size_t n = l.lines.size();
    double sum = 0;
    std::size_t fit = 0;
    for (std::size_t k = n; k-- > 0;) {
        const TextLine& line = l.lines[k];
        double h = k + 1 == n ? line.ascent + line.descent : line.height();
        if (fit > 0 && sum + h > visible) break;
        sum += h;
        ++fit;
    }
    return static_cast<std::int32_t>(n - fit + 1);
}

// Clamped on reading as well, because the text or the box may have changed since scrollV_ was
// stored.
std::int32_t TextField::scrollV() const { return std::clamp(scrollV_, 1, maxScrollV()); }

void TextField::setScrollV(std::int32_t v) { scrollV_ = std::clamp(v, 1, maxScrollV()); }

// A line counts as visible if it fits without its leading, though the leading does push down the
// lines after it. With the heights above and scrollV 2, the lower edges are 12, 26, 40 and 54
// against 40 visible, so the loop stops at index 4, which is also the 1-based number of the last
// visible line.
std::int32_t TextField::bottomScrollV() const {
    const TextLayout& l = layout();  // settles the box
    const double visible = boxH_ - 2 * textmetrics::kGutter;
    const std::size_t n = l.lines.size();
    std::size_t top = static_cast<std::size_t>(scrollV() - 1);
    double sum = 0;
    std::size_t k = top;
    for (; k < n; ++k) {
        const TextLine& line = l.lines[k];
        double h = line.ascent + line.descent;
        if (k > top && sum + h > visible) break;
        sum += line.height();
    }
    return static_cast<std::int32_t>(std::max(k, top + 1));
}

double TextField::maxScrollH() const {
    if (wordWrap_) return 0;
    const double w = textWidth();  // settles the box
    // The part of the text wider than the space between the gutters: a text of 150 in an inner
    // width of 100 can scroll by 50, and a narrower one by 0.
    return std::max(0.0, w - (boxW_ - 2 * textmetrics::kGutter));
}

double TextField::scrollH() const { return std::clamp(scrollH_, 0.0, maxScrollH()); }

void TextField::setScrollH(double v) {
    if (std::isnan(v)) return;
    scrollH_ = std::clamp(v, 0.0, maxScrollH());
}

// Gives null for an index out of range and for a paragraph end. The rectangle is in box
// coordinates with both scroll offsets taken off, so a character scrolled out of view gets a
// position outside the box.
Ref<Rectangle> TextField::getCharBoundaries(std::int32_t charIndex) const {
    if (charIndex < 0 || charIndex >= length()) return nullptr;
    std::size_t i = static_cast<std::size_t>(charIndex);
    if (textmetrics::isParagraphEnd(text_.units[i])) return nullptr;
    const TextLayout& l = layout();
    const TextLine& line = l.lines[l.lineOfUnit(i)];
    double dy = lineTop(static_cast<std::size_t>(scrollV() - 1));
    return make<Rectangle>(l.unitX[i] - scrollH(), line.y - dy, l.unitAdvance[i],
                           line.ascent + line.descent);
}

// Only y decides, so a point beside a short line still finds it. The upper edge belongs to a line
// and the lower one to the next, so adjoining lines do not both match.
std::int32_t TextField::getLineIndexAtPoint(double x, double y) const {
    (void)x;
    const TextLayout& l = layout();
    double uy = y + lineTop(static_cast<std::size_t>(scrollV() - 1));
    for (std::size_t k = 0; k < l.lines.size(); ++k) {
        const TextLine& line = l.lines[k];
        if (uy >= line.y && uy < line.y + line.height()) return static_cast<std::int32_t>(k);
    }
    return -1;
}

std::int32_t TextField::getCharIndexAtPoint(double x, double y) const {
    std::int32_t k = getLineIndexAtPoint(x, y);
    if (k < 0) return -1;
    const TextLayout& l = layout();
    const TextLine& line = l.lines[static_cast<std::size_t>(k)];
    double ux = x + scrollH();
    // Stops at contentEnd, so a click behind the line's last character finds nothing. A unit with
    // zero advance can never match.
    for (std::size_t i = line.begin; i < line.contentEnd; ++i)
        if (ux >= l.unitX[i] && ux < l.unitX[i] + l.unitAdvance[i]) return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t TextField::getLineIndexOfChar(std::int32_t charIndex) const {
    if (charIndex < 0 || charIndex >= length()) return -1;
    return static_cast<std::int32_t>(layout().lineOfUnit(static_cast<std::size_t>(charIndex)));
}

std::int32_t TextField::getLineOffset(std::int32_t lineIndex) const {
    if (lineIndex < 0 || lineIndex >= numLines()) throwOutOfBounds();
    return static_cast<std::int32_t>(layout().lines[static_cast<std::size_t>(lineIndex)].begin);
}

// Counts up to line.end, the same limit as getLineText(), and not to contentEnd as used for hit
// tests and the End key.
std::int32_t TextField::getLineLength(std::int32_t lineIndex) const {
    if (lineIndex < 0 || lineIndex >= numLines()) throwOutOfBounds();
    const TextLine& line = layout().lines[static_cast<std::size_t>(lineIndex)];
    return static_cast<std::int32_t>(line.end - line.begin);
}

String TextField::getLineText(std::int32_t lineIndex) const {
    if (lineIndex < 0 || lineIndex >= numLines()) throwOutOfBounds();
    const TextLine& line = layout().lines[static_cast<std::size_t>(lineIndex)];
    return String(std::u16string_view(text_.units).substr(line.begin, line.end - line.begin));
}

Ref<TextLineMetrics> TextField::getLineMetrics(std::int32_t lineIndex) const {
    if (lineIndex < 0 || lineIndex >= numLines()) throwOutOfBounds();
    const TextLine& line = layout().lines[static_cast<std::size_t>(lineIndex)];
    return make<TextLineMetrics>(line.x, line.width, line.height(), line.ascent, line.descent,
                                 line.leading);
}

// Only units before the index are tested, so a paragraph end belongs to the paragraph it closes:
// in ab¶cd, index 2 gives 0 and index 3 gives 3.
std::int32_t TextField::getFirstCharInParagraph(std::int32_t charIndex) const {
    if (charIndex < 0 || charIndex >= length()) return -1;
    std::size_t i = static_cast<std::size_t>(charIndex);
    while (i > 0 && !textmetrics::isParagraphEnd(text_.units[i - 1])) --i;
    return static_cast<std::int32_t>(i);
}

std::int32_t TextField::getParagraphLength(std::int32_t charIndex) const {
    std::int32_t first = getFirstCharInParagraph(charIndex);
    if (first < 0) return -1;
    std::size_t e = static_cast<std::size_t>(first);
    while (e < text_.units.size() && !textmetrics::isParagraphEnd(text_.units[e])) ++e;
    // The closing unit counts too, if there is one: in ab¶cd the first paragraph has length 3 and
    // the last 2.
    if (e < text_.units.size()) ++e;
    return static_cast<std::int32_t>(e) - first;
}

// ---- selection -------------------------------------------------------------------------

void TextField::setSelection(std::int32_t beginIndex, std::int32_t endIndex) {
    std::int32_t len = length();
    std::int32_t b = std::clamp(beginIndex, 0, len), e = std::clamp(endIndex, 0, len);
    // The caret goes to the end index as given, before any swap: (5, 2) selects 2..5 with the
    // caret at 2, as when selecting backwards.
    caret_ = e;
    if (b > e) std::swap(b, e);
    selBegin_ = b;
    selEnd_ = e;
}

// ---- links -----------------------------------------------------------------------------

String TextField::linkAt(std::int32_t charIndex) const {
    if (charIndex < 0 || charIndex >= length()) return String::empty();
    return text_.formatAt(static_cast<std::size_t>(charIndex)).url;
}

// Only "event:" links are handled: "event:buy" dispatches a LINK event with the text "buy". For
// other URLs, or none, it returns false and does nothing.
bool TextField::clickLinkAt(std::int32_t charIndex) {
    String url = linkAt(charIndex);
    static const String prefix = u"event:";
    if (!url.startsWith(prefix)) return false;
    // Holds a reference during the dispatch, because a listener may drop the last other one to
    // this field.
    Ref<Object> keep = self();
    dispatchEvent(make<TextEvent>(TextEvent::LINK, true, false, url.substring(prefix.length())));
    return true;
}

void TextField::onClick(Event& e) {
    if (e.target() != eventTarget()) return;
    auto* m = dynamic_cast<MouseEvent*>(&e);
    if (!m) return;
    std::int32_t i = getCharIndexAtPoint(m->localX, m->localY);
    if (i >= 0) clickLinkAt(i);
}

// ---- display object seams ----------------------------------------------------------------

Rectangle TextField::contentBounds() const {
    settleBox();
    return Rectangle(0, 0, boxW_, boxH_);
}

// The whole box counts as hit, including space without text; the right and bottom edges lie
// outside.
bool TextField::contentHit(double x, double y) const {
    settleBox();
    return x >= 0 && y >= 0 && x < boxW_ && y < boxH_;
}

bool TextField::acceptsMouseFocus() const { return type_ == TextFieldType::INPUT || selectable_; }

// ---- input -----------------------------------------------------------------------------

bool TextField::dispatchChange() {
    // Called after edits by typing, Backspace or Delete; setText() and the other program-side
    // changes do not announce themselves with it.
    return dispatchEvent(make<Event>(Event::CHANGE, true, false));
}

// Filters the input, cuts it to maxChars_, offers it to listeners and only then replaces the
// selection. Listeners thus see the text that would really go in, and nothing is sent if the
// filters leave nothing.
void TextField::acceptTypedText(const String& typed) {
    if (type_ != TextFieldType::INPUT || typed.isEmpty()) return;
    std::u16string s;
    for (char16_t c : normaliseBreaks(typed.view())) {
        if (c == u'\r') {
            // Breaks depend on multiline_ alone and do not go through the restrict ranges.
            if (multiline_) s.push_back(c);
            continue;
        }
        if (c < 0x20 && c != u'\t') continue;  // control units are keys, not text
        if (allowedByRestrict(c)) s.push_back(c);
    }
    if (maxChars_ > 0) {
        // The selection is about to be replaced, so its units are free again: with a limit of 10,
        // length 9 and 3 units selected, 10 - (9 - 3) = 4 may be typed. A limit of 0 or less means
        // none.
        std::int32_t room = maxChars_ - (length() - (selEnd_ - selBegin_));
        if (room <= 0) s.clear();
        else if (static_cast<std::size_t>(room) < s.size()) {
            s.resize(static_cast<std::size_t>(room));
            if (!s.empty() && isLead(s.back())) s.pop_back();  // never half a pair
        }
    }
    if (s.empty()) return;
    Ref<Object> keep = self();
    // Cancelling the event makes dispatchEvent() return false, and the text then stays as it was.
    if (!dispatchEvent(make<TextEvent>(TextEvent::TEXT_INPUT, true, true, String(s)))) return;
    // A listener may have changed the text or the selection meanwhile.
    clampSelection();
    replaceRange(static_cast<std::size_t>(selBegin_), static_cast<std::size_t>(selEnd_), s);
    dispatchChange();
}

void TextField::onKeyDown(Event& e) {
    if (e.target() != eventTarget() || type_ != TextFieldType::INPUT) return;
    auto* k = dynamic_cast<KeyboardEvent*>(&e);
    if (!k) return;
    clampSelection();
    const std::int32_t len = length();
    const std::u16string& u = text_.units;
    auto removeRange = [&](std::int32_t b, std::int32_t en) {
        Ref<Object> keep = self();
        replaceRange(static_cast<std::size_t>(b), static_cast<std::size_t>(en), u"");
        dispatchChange();
    };
    switch (k->keyCode) {
        case Keyboard::BACKSPACE:
            if (selBegin_ < selEnd_) {
                removeRange(selBegin_, selEnd_);
            } else if (caret_ > 0) {
                std::int32_t b = caret_ - 1;
                // Takes both halves of a surrogate pair: with the caret at 4 behind a pair at 2
                // and 3, b drops to 2 and 2..4 is removed.
                if (b > 0 && isTrail(u[static_cast<std::size_t>(b)]) &&
                    isLead(u[static_cast<std::size_t>(b - 1)]))
                    --b;
                removeRange(b, caret_);
            }
            break;
        case Keyboard::DELETE:
            if (selBegin_ < selEnd_) {
                removeRange(selBegin_, selEnd_);
            } else if (caret_ < len) {
                std::int32_t en = caret_ + 1;
                // The mirror of Backspace: a pair starting at the caret is removed as a whole.
                if (en < len && isLead(u[static_cast<std::size_t>(caret_)]) &&
                    isTrail(u[static_cast<std::size_t>(en)]))
                    ++en;
                removeRange(caret_, en);
            }
            break;
        case Keyboard::LEFT:
            setSelection(std::max(0, caret_ - 1), std::max(0, caret_ - 1));
            break;
        case Keyboard::RIGHT:
            setSelection(std::min(len, caret_ + 1), std::min(len, caret_ + 1));
            break;
        case kHome: {
            const TextLayout& l = layout();
            std::int32_t b = static_cast<std::int32_t>(
                l.lines[l.lineOfUnit(static_cast<std::size_t>(caret_))].begin);
            setSelection(b, b);
            break;
        }
        case kEnd: {
            const TextLayout& l = layout();
            std::int32_t en = static_cast<std::int32_t>(
                l.lines[l.lineOfUnit(static_cast<std::size_t>(caret_))].contentEnd);
            // contentEnd keeps the caret in front of a break that closes the line, so typing goes
            // on in the same line.
            setSelection(en, en);
            break;
        }
        default: break;
    }
}

void TextField::onMouseDown(Event& e) {
    if (e.target() != eventTarget() || type_ != TextFieldType::INPUT) return;
    auto* m = dynamic_cast<MouseEvent*>(&e);
    if (!m) return;
    std::int32_t i = getCharIndexAtPoint(m->localX, m->localY);
    if (i < 0) {
        // A press that hits no character puts the caret at the end of the whole text, not of the
        // nearest line.
        i = length();
    } else {
        const TextLayout& l = layout();
        std::size_t k = static_cast<std::size_t>(i);
        // The nearer edge wins: for a unit at 10 with advance 8, a press at 13 puts the caret
        // before it and one at 14 behind it.
        if (m->localX + scrollH() >= l.unitX[k] + l.unitAdvance[k] / 2) ++i;
    }
    setSelection(i, i);
}

}  // namespace rt
