#pragma once
// flash.text.TextField: a box of formatted text (headless: laid out by the metric model of
// rt/TextMetrics.h, never drawn here).
//
// Text. `text` is the plain text; paragraph breaks read back as "\r" (a "\n" or "\r\n" written
// becomes "\r"). Setting `text` gives the whole text the default format; appendText,
// replaceText, replaceSelectedText and typing insert in the default format too. setTextFormat
// changes the set properties of a range (paragraph properties apply to whole paragraphs).
// htmlText reads the subset of rt/HtmlText.h and reads back the normalised form.
//
// Box. The box is 100 x 100 until sized. width/height set the box (scaled: width reads back
// what was set). autoSize other than "none" fits the box to the text whenever the text or its
// formats change: height = textHeight + 4; without wordWrap also width = textWidth + 4, keeping
// the left edge ("left"), the centre ("center") or the right edge ("right") where it was.
// An empty text measures 0, so an auto-sized empty field is 4 x 4.
//
// Measuring is done on demand: the text is laid out when a measure, a line, a character box or
// the box is first read after a change of the text, its formats, the box or the wrapping, and
// that layout is kept until the next such change. A "left" (or "none") field fits its box at
// that first read too, so a text set several times before anyone looks is measured once; the
// result is the one fitting at every change would give. "center" and "right" move the field
// (its x) and so still fit at each change.
//
// Links. Clicking a unit inside <a href="event:KEY"> dispatches TextEvent.LINK (bubbling) with
// text "KEY" (clickLinkAt drives it from tests and the client's driver). Other hrefs are left
// alone (nothing is opened).
//
// Input. A field of type "input" takes the focus on a mouse press and edits under the keys the
// stage sends to its focus: typed text replaces the selection, after `restrict` and `maxChars`
// (user input only; code may set any text) and a cancelable TextEvent.TEXT_INPUT carrying the
// text to be inserted; then Event.CHANGE (bubbling). Backspace and Delete remove the selection
// or one unit and dispatch CHANGE; Left, Right, Home and End move the caret. A paragraph break
// is typed only into a multiline field.
#include <cstdint>
#include <vector>

#include "rt/InteractiveObject.h"
#include "rt/TextFormat.h"
#include "rt/TextMetrics.h"

namespace rt {

class TextLineMetrics;

class TextField : public InteractiveObject {
    RT_CLASS(TextField, InteractiveObject)
public:
    TextField();

    // ---- text ----
    String text() const;
    // Null: TypeError 2007. setText, setHtmlText, setMultiline and setType are virtual: a
    // subclass's text pipeline is reached from base-class callers and by-name sets alike.
    virtual void setText(const String& t);
    String htmlText() const;
    virtual void setHtmlText(const String& html);
    void appendText(const String& t);
    // Replaces [beginIndex, endIndex) (clamped to the text) by t.
    void replaceText(std::int32_t beginIndex, std::int32_t endIndex, const String& t);
    void replaceSelectedText(const String& t);
    std::int32_t length() const { return static_cast<std::int32_t>(text_.length()); }

    // ---- formats ----
    // A copy with every property set.
    Ref<TextFormat> defaultTextFormat() const;
    // The set properties of f replace those of the default format. Null: TypeError 2007.
    void setDefaultTextFormat(const Ref<TextFormat>& f);
    const FormatSpec& defaultFormatSpec() const { return default_; }
    // beginIndex -1: the whole text; endIndex -1: the one unit at beginIndex. An index outside
    // the text: RangeError 2006. Null format: TypeError 2007.
    void setTextFormat(const Ref<TextFormat>& f, std::int32_t beginIndex = -1,
                       std::int32_t endIndex = -1);
    // The properties shared by the whole range (others null); indexes as setTextFormat.
    Ref<TextFormat> getTextFormat(std::int32_t beginIndex = -1, std::int32_t endIndex = -1) const;
    // The colour of the first unit (the default format's for an empty text); setting it
    // colours the whole text and the default format.
    std::uint32_t textColor() const;
    void setTextColor(std::uint32_t c);

    // ---- box and appearance ----
    void setWidth(double w) override;
    void setHeight(double h) override;
    // The unscaled box.
    double boxWidth() const {
        settleBox();
        return boxW_;
    }
    double boxHeight() const {
        settleBox();
        return boxH_;
    }
    const String& autoSize() const { return autoSize_; }
    // One of TextFieldAutoSize; anything else: ArgumentError 2008.
    void setAutoSize(const String& a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    virtual void setMultiline(bool v) { multiline_ = v; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool v);
    const String& type() const { return type_; }
    // One of TextFieldType; anything else: ArgumentError 2008.
    virtual void setType(const String& t);
    // Null: any unit may be typed; "": none.
    const String& restrict() const { return restrict_; }
    void setRestrict(const String& r);
    // 0: no limit.
    std::int32_t maxChars() const { return maxChars_; }
    void setMaxChars(std::int32_t n) { maxChars_ = n < 0 ? 0 : n; }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool v);
    bool border() const { return border_; }
    void setBorder(bool v) { border_ = v; }
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t c) { borderColor_ = c & 0xFFFFFFu; }
    bool background() const { return background_; }
    void setBackground(bool v) { background_ = v; }
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t c) { backgroundColor_ = c & 0xFFFFFFu; }
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool v) { embedFonts_ = v; }
    const String& antiAliasType() const { return antiAliasType_; }
    void setAntiAliasType(const String& t) { antiAliasType_ = t; }
    bool mouseWheelEnabled() const { return mouseWheelEnabled_; }
    void setMouseWheelEnabled(bool v) { mouseWheelEnabled_ = v; }

    // ---- measures (from the metric model) ----
    double textWidth() const { return layout().textWidth; }
    double textHeight() const { return layout().textHeight; }
    std::int32_t numLines() const { return static_cast<std::int32_t>(layout().lines.size()); }
    // 1-based index of the top line shown; clamped to 1..maxScrollV.
    std::int32_t scrollV() const;
    void setScrollV(std::int32_t v);
    std::int32_t maxScrollV() const;
    // 1-based index of the last line shown in full (at least scrollV).
    std::int32_t bottomScrollV() const;
    double scrollH() const;
    void setScrollH(double v);
    double maxScrollH() const;

    // The box of a unit in field coordinates (scrolling applied); null for an index outside
    // the text or a paragraph break.
    Ref<Rectangle> getCharBoundaries(std::int32_t charIndex) const;
    // The unit under a point in field coordinates; -1 when none.
    std::int32_t getCharIndexAtPoint(double x, double y) const;
    std::int32_t getLineIndexAtPoint(double x, double y) const;
    // -1 for an index outside the text.
    std::int32_t getLineIndexOfChar(std::int32_t charIndex) const;
    // Line queries: an index outside 0..numLines-1 is RangeError 2006. A line's text and
    // length include its paragraph break.
    std::int32_t getLineOffset(std::int32_t lineIndex) const;
    std::int32_t getLineLength(std::int32_t lineIndex) const;
    String getLineText(std::int32_t lineIndex) const;
    Ref<TextLineMetrics> getLineMetrics(std::int32_t lineIndex) const;
    // The first unit of the paragraph holding charIndex; -1 outside the text.
    std::int32_t getFirstCharInParagraph(std::int32_t charIndex) const;
    std::int32_t getParagraphLength(std::int32_t charIndex) const;

    // ---- selection ----
    std::int32_t selectionBeginIndex() const { return selBegin_; }
    std::int32_t selectionEndIndex() const { return selEnd_; }
    std::int32_t caretIndex() const { return caret_; }
    // Clamped to the text; begin > end are swapped. The caret goes to endIndex.
    void setSelection(std::int32_t beginIndex, std::int32_t endIndex);

    // ---- links ----
    // Whether the text holds a link (the field then listens for its own clicks).
    bool hasLinks() const { return hasLinks_; }
    // The href of the link over a unit ("" when none).
    String linkAt(std::int32_t charIndex) const;
    // As a click on that unit: dispatches LINK for an "event:" link; false when there is none.
    bool clickLinkAt(std::int32_t charIndex);

    // ---- the model, for renderers and tests ----
    const StyledText& styledText() const { return text_; }
    const TextLayout& layout() const;

    // ---- display object seams ----
    Rectangle contentBounds() const override;
    bool contentHit(double x, double y) const override;
    bool acceptsMouseFocus() const override;
    void acceptTypedText(const String& typed) override;

private:
    void textChanged();
    // After a change the fit depends on: fits now ("center", "right": they move the field) or
    // leaves the fit owed to the next read ("left").
    void applyAutoSize();
    // Fits the box to the text (the auto-size rule above).
    void fitBox();
    // Pays an owed fit before the box is read or changed.
    void settleBox() const {
        if (fitOwed_) const_cast<TextField*>(this)->payFit();
    }
    void payFit();
    void updateListeners();
    void checkRange(std::int32_t& begin, std::int32_t& end) const;
    void clampSelection();
    bool allowedByRestrict(char16_t c) const;
    // Replaces [b, e) in the default format, moves the caret after it.
    void replaceRange(std::size_t b, std::size_t e, std::u16string_view s);
    void onKeyDown(Event& e);
    void onMouseDown(Event& e);
    void onClick(Event& e);
    double lineTop(std::size_t line) const;  // unscrolled top of a line, gutter excluded
    bool dispatchChange();

    struct RestrictRange {
        char16_t lo, hi;
        bool include;
    };

    StyledText text_;
    FormatSpec default_;
    mutable TextLayout layout_;
    mutable bool layoutDirty_ = true;
    bool fitOwed_ = false;  // a "left" field's fit to its changed text (see settleBox)
    double boxW_ = 100, boxH_ = 100;
    String autoSize_ = u"none";
    String type_ = u"dynamic";
    String restrict_;
    std::vector<RestrictRange> restrictRanges_;
    bool restrictStartsAllowed_ = false;
    String antiAliasType_ = u"normal";
    std::int32_t maxChars_ = 0;
    std::int32_t scrollV_ = 1;
    double scrollH_ = 0;
    std::int32_t selBegin_ = 0, selEnd_ = 0, caret_ = 0;
    std::uint32_t borderColor_ = 0x000000, backgroundColor_ = 0xFFFFFF;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool selectable_ = true;
    bool password_ = false;
    bool border_ = false;
    bool background_ = false;
    bool embedFonts_ = false;
    bool mouseWheelEnabled_ = true;
    bool hasLinks_ = false;
    bool clickListening_ = false;
    bool inputListening_ = false;
};

}  // namespace rt
