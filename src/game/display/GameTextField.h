#pragma once
// The system's text field: nearly every label, value and title of the client.
//
// Format. Font, colour, bold, size, alignment, underline, leading and letter spacing are kept
// here and re-applied as the default format (showCurrentText) whenever one of them changes;
// setStyle sets several from a layout style ("font", "color", "size", "align", "leading" when
// truthy; "bold", "underline" when present, so a style can switch them off but cannot set
// colour, size or leading 0). A new field carries the configured "gameTextField" style (none:
// the defaults below).
//
// Fitting. With a width (single line) or a width and a height (multi-line) set before the
// text, a text that does not fit is grown character by character until it overflows, then cut
// back from the end of the overflowing prefix and ended with moreText ("..."); at most
// moreText's length plus one characters are removed, the last attempt staying on screen. A
// text exactly as wide (high) as the limit fits while growing but not while cutting. A cut text
// becomes the field's tool tip (unless defaultToolTip), escaped, so the tip shows the characters
// the field shows; a toolTipID gives the language text instead. The pass is bounded: after 1000 steps it writes a trace and stops.
// After the text the set width (and height) comes back, the box growing from its left edge, so
// the text stays where the fit put it; a field auto-sized from its left edge keeps that box
// through format changes too (a link's pointer states), so a tap that pressed it releases on it. A field auto-sized from its centre or right edge goes back
// to that fitted box before its next text or format, so its text's centre (right edge) stays put
// however often it changes; a width set later is the box the next text is anchored in.
//
// Markup. The field renders its text the way it was last set: setHtmlText as markup, setText
// as plain text unless textType is "htmlText" (which makes every later setText render markup
// and re-sets the present text that way). Every later redraw (a format change, the fitting
// pass, superText) keeps that way until the next setText or setHtmlText, so a link set as
// markup and coloured afterwards is still a link. The markup given is rendered as given: a
// caller composing it from player or server values escapes them (MyStringUtils::escapeHtml).
// The fitting pass measures markup by its visible characters: a text that fits is shown as
// given; a cut keeps the tags before it, puts moreText right after the last character kept
// (inside the innermost element open there) and closes every element still open
// (utils::MixHtmlText::cut); the tip of a cut markup text shows its whole visible text.
//
// text() reads the whole text as last set (an input field: what is typed); showText() what is
// shown; superText() the whole text with its markup resolved.
#include <cstdint>

#include "game/components/IToolTip.h"
#include "rt/TextField.h"

namespace game::display {

class GameTextField : public rt::TextField, public components::IToolTip {
    RT_CLASS(GameTextField, rt::TextField)
public:
    explicit GameTextField(std::uint32_t color = 0, bool selectable = false, bool multiline = false,
                           const rt::String& autoSize = u"left");

    // Public flags: executeTest is not consulted by the pipeline; ellipsis lets the fitting
    // pass run (false once the field is an input field); defaultToolTip keeps the tip an owner
    // set when the text changes.
    bool executeTest = false;
    bool ellipsis = true;
    bool defaultToolTip = false;

    // ---- text ----
    void setText(const rt::String& value) override;
    rt::String text() const { return currentText(); }
    void setHtmlText(const rt::String& value) override;
    rt::String htmlText() const { return currentText(); }
    rt::String currentText() const;
    const rt::String& showText() const { return _showText; }
    rt::String superText();
    const rt::String& textType() const { return _textType; }
    void setTextType(const rt::String& value);
    // Re-applies the format and the shown text.
    void showCurrentText();

    // ---- box ----
    void setWidth(double w) override;
    void setHeight(double h) override;
    void setMultiline(bool v) override;
    void setType(const rt::String& t) override;

    // ---- format ----
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t value);
    const rt::String& font() const { return _font; }
    void setFont(const rt::String& value);
    bool bold() const { return _bold; }
    void setBold(bool value);
    std::int32_t size() const { return _size; }
    virtual void setSize(std::int32_t value);
    std::int32_t leading() const { return _leading; }
    void setLeading(std::int32_t value);
    const rt::String& align() const { return _align; }
    void setAlign(const rt::String& value);
    bool underline() const { return _underline; }
    void setUnderline(bool value);
    double letterSpacing() const { return _letterSpacing; }
    void setLetterSpacing(double value) { _letterSpacing = value; }
    const rt::String& moreText() const { return _moreText; }
    void setMoreText(const rt::String& value) { _moreText = value; }
    // A layout style object or a text format (read by name); anything that is not an object
    // changes nothing.
    virtual void setStyle(const rt::Value& style);
    // The single outline filter of that colour.
    void setStroke(std::uint32_t color);

    // ---- tool tip ----
    void setToolTip(const rt::String& value) override;
    rt::String toolTip() const override { return _toolTip; }
    void setToolTipStyle(const rt::String& value) override { _toolTipStyle = value; }
    rt::String toolTipStyle() const override { return _toolTipStyle; }
    void setToolTipID(const rt::String& value) override { _toolTipID = value; }
    const rt::String& toolTipID() const { return _toolTipID; }
    TipFunction functionTip() const override { return _functionTip; }
    void setFunctionTip(TipFunction value) override;
    rt::EventDispatcher& tipDispatcher() override { return *this; }

    // The bound of the fitting pass.
    static constexpr int kMaxFitSteps = 1000;

private:
    // The text pipeline of setText (also run by setHtmlText and setTextType, whatever a
    // subclass makes of setText); markup: the text is rendered as markup until the next one.
    void pipeline(const rt::String& value, bool markup);
    void fit();
    void fitMarkup();
    bool overflowsBox();
    bool fitsBox();
    void countFitStep(int& steps);
    // Assigns to the runtime text, as markup or plain as the text was set (not the overriding
    // setters).
    void assignShown(const rt::String& value);
    // Auto-sized from the centre or the right edge on one line: the runtime moves the field to
    // keep that anchor when it fits the box.
    bool anchoredOffLeft() const;
    void returnToFittedBox();
    // The set width and height again, over the runtime's fit to the text just shown.
    void restoreSetBox();

    rt::String _moreText = u"...";
    rt::String _align = u"left";
    rt::String _showText = u"";
    rt::String _font = u"";
    bool _ellipsis = false;
    std::int32_t _height = 0;
    bool _underline = false;
    std::int32_t _width = 0;
    std::int32_t _leading = 3;
    std::int32_t _size = 12;
    std::uint32_t _color = 0;
    rt::String _textType = u"text";
    // The box width (unscaled) the last text was fitted to before the set width came back (an
    // anchored-off-left field only; 0: none): the next assignment starts from that box.
    double _fittedWidth = 0;
    bool _markup = false;  // the text now kept renders markup (how it was last set)
    bool _executeTest = true;
    bool _bold = false;
    rt::String _originalText = u"";
    double _letterSpacing = 0;
    rt::String _toolTipStyle;
    rt::String _toolTipID = u"";
    rt::String _toolTip;
    TipFunction _functionTip;
    // The format showCurrentText applies, kept between applications (refilled each time).
    rt::Ref<rt::TextFormat> _format;
};

}  // namespace game::display
