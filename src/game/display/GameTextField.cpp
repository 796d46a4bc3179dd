#include "game/display/GameTextField.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "game/common/Lang.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IConfig.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/components/ToolTip.h"
#include "game/effects/ASStyle.h"
#include "game/utils/Log.h"
#include "game/utils/MixHtmlText.h"
#include "rt/DynObject.h"
#include "rt/Reflection.h"
#include "rt/GlowFilter.h"
#include "rt/TextFieldAutoSize.h"
#include "rt/TextFieldType.h"
#include "rt/TextFormat.h"
#include "rt/TextMetrics.h"

namespace game::display {

namespace {

const rt::String kHtmlText = u"htmlText";

std::int32_t truncated(double v) { return std::isfinite(v) ? static_cast<std::int32_t>(v) : 0; }

}  // namespace

RT_DEFINE_CLASS(GameTextField, "game.display.GameTextField") {
    c.implements<components::IToolTip>()
        .var(u"executeTest", &GameTextField::executeTest)
        .var(u"ellipsis", &GameTextField::ellipsis)
        .var(u"defaultToolTip", &GameTextField::defaultToolTip)
        .accessor(u"width", &rt::DisplayObject::width, &GameTextField::setWidth)
        .accessor(u"height", &rt::DisplayObject::height, &GameTextField::setHeight)
        .accessor(u"text", &GameTextField::text, &GameTextField::setText)
        .accessor(u"htmlText", &GameTextField::htmlText, &GameTextField::setHtmlText)
        .accessor(u"multiline", &rt::TextField::multiline, &GameTextField::setMultiline)
        .accessor(u"type", &rt::TextField::type, &GameTextField::setType)
        .setter(u"align", &GameTextField::setAlign)
        .accessor(u"leading", &GameTextField::leading, &GameTextField::setLeading)
        .accessor(u"size", &GameTextField::size, &GameTextField::setSize)
        .setter(u"bold", &GameTextField::setBold)
        .accessor(u"letterSpacing", &GameTextField::letterSpacing, &GameTextField::setLetterSpacing)
        .accessor(u"underline", &GameTextField::underline, &GameTextField::setUnderline)
        .accessor(u"toolTipStyle", &GameTextField::toolTipStyle, &GameTextField::setToolTipStyle)
        .setter(u"textType", &GameTextField::setTextType)
        .accessor(u"font", &GameTextField::font, &GameTextField::setFont)
        .accessor(u"moreText", &GameTextField::moreText, &GameTextField::setMoreText)
        .getter(u"showText", &GameTextField::showText)
        .accessor(u"color", &GameTextField::color, &GameTextField::setColor)
        .setter(u"style", &GameTextField::setStyle)
        .declaredAs(u"Object")
        .setter(u"stroke", &GameTextField::setStroke)
        .getter(u"currentText", &GameTextField::currentText)
        .accessor(u"toolTip", &GameTextField::toolTip, &GameTextField::setToolTip)
        .setter(u"toolTipID", &GameTextField::setToolTipID)
        .constructible();
}

namespace {

// The texts every new field starts with, made once (copies share a text's buffer).
struct FirstTexts {
    rt::String moreText = u"...";
    rt::String align = u"left";
    rt::String textType = u"text";
    rt::String blendMode = u"layer";
    rt::String style = u"gameTextField";
};

const FirstTexts& firstTexts() {
    static const FirstTexts texts;
    return texts;
}

}  // namespace

GameTextField::GameTextField(std::uint32_t color, bool selectable, bool multiline, const rt::String& autoSize)
    : _moreText(firstTexts().moreText), _align(firstTexts().align), _textType(firstTexts().textType) {
    setBlendMode(firstTexts().blendMode);
    setSelectable(selectable);
    setMultiline(multiline);
    setAutoSize(autoSize);
    setColor(color);
    setStyle(common::style(firstTexts().style));
}

// ---- format ----------------------------------------------------------------------------

void GameTextField::showCurrentText() {
    applyFormat();
    keepSetBox();
}

void GameTextField::keepSetBox() {
    if (_width > 0) {
        const double fitted = boxWidth();
        rt::TextField::setWidth(_width);
        _fittedWidth = anchoredOffLeft() ? fitted : 0;
    }
    if (_height > 0) rt::TextField::setHeight(_height);
}

void GameTextField::applyFormat() {
    returnToFittedBox();  // an empty text is fitted again by its format
    try {
        if (!_format) _format = rt::make<rt::TextFormat>();
        rt::TextFormat& format = *_format;
        format.color = _color;
        format.bold = _bold;
        format.size = _size;
        format.align = _align;
        format.underline = _underline;
        format.leading = _leading;
        format.letterSpacing = _letterSpacing;
        format.font = rt::String();  // unset: the field keeps its font
        if (!_font.isEmpty()) {
            format.font = _font;
            utils::Log::print(this, u"=============================", _font);
        }
        setDefaultTextFormat(_format);
    } catch (const std::exception& e) {
        utils::Log::print(this, this, e);
    }
    assignShown(_showText);
}

bool GameTextField::anchoredOffLeft() const {
    return !wordWrap() && (autoSize() == rt::TextFieldAutoSize::CENTER || autoSize() == rt::TextFieldAutoSize::RIGHT);
}

// The set width grew the box from its left edge: the runtime's next fit would keep that box's
// centre (right edge), so the box goes back to the one the text was fitted to first.
void GameTextField::returnToFittedBox() {
    if (_fittedWidth > 0 && anchoredOffLeft()) rt::TextField::setWidth(_fittedWidth * std::fabs(scaleX()));
    _fittedWidth = 0;
}

void GameTextField::assignShown(const rt::String& value) {
    returnToFittedBox();
    if (_markup)
        rt::TextField::setHtmlText(value);
    else
        rt::TextField::setText(value);
}

void GameTextField::setColor(std::uint32_t value) {
    _color = value;
    showCurrentText();
}

void GameTextField::setFont(const rt::String& value) {
    _font = value.isNull() ? rt::String(u"") : value;
    showCurrentText();
}

void GameTextField::setBold(bool value) {
    _bold = value;
    showCurrentText();
}

void GameTextField::setSize(std::int32_t value) {
    _size = value;
    showCurrentText();
}

void GameTextField::setLeading(std::int32_t value) {
    _leading = value;
    showCurrentText();
}

void GameTextField::setAlign(const rt::String& value) {
    _align = value;
    showCurrentText();
}

void GameTextField::setUnderline(bool value) {
    _underline = value;
    showCurrentText();
}

void GameTextField::setStyle(const rt::Value& style) {
    // A layout style object or a text format: anything read by name.
    auto s = style.as<rt::Object>();
    if (!s) return;  // a missing style keeps the format as it is
    auto get = [&](const char16_t* key) {
        return rt::hasProperty(*s, key) ? rt::getProperty(*s, key) : rt::Value(rt::undefined);
    };
    if (rt::Value v = get(u"font"); rt::toBoolean(v)) _font = rt::toString(v);
    if (rt::Value v = get(u"color"); rt::toBoolean(v)) _color = rt::toUint32(v);
    if (rt::Value v = get(u"bold"); !v.isNullish()) _bold = rt::toBoolean(v);
    if (rt::Value v = get(u"size"); rt::toBoolean(v)) _size = rt::toInt32(v);
    if (rt::Value v = get(u"align"); rt::toBoolean(v)) _align = rt::toString(v);
    if (rt::Value v = get(u"underline"); !v.isNullish()) _underline = rt::toBoolean(v);
    if (rt::Value v = get(u"leading"); rt::toBoolean(v)) _leading = rt::toInt32(v);
    showCurrentText();
}

void GameTextField::setStroke(std::uint32_t color) {
    setFilterList({rt::Ref<rt::BitmapFilter>(effects::ASStyle::getStrokeFilter(color))});
}

// ---- box -------------------------------------------------------------------------------

void GameTextField::setWidth(double w) {
    rt::TextField::setWidth(w);
    _width = truncated(w);
    _fittedWidth = 0;  // the next text is anchored in this box
}

void GameTextField::setHeight(double h) {
    rt::TextField::setHeight(h);
    _height = truncated(h);
}

void GameTextField::setMultiline(bool v) {
    rt::TextField::setMultiline(v);
    setWordWrap(v);
}

void GameTextField::setType(const rt::String& t) {
    rt::TextField::setType(t);
    if (t == rt::TextFieldType::INPUT) ellipsis = false;
}

// ---- text ------------------------------------------------------------------------------

rt::String GameTextField::currentText() const {
    return type() == rt::TextFieldType::INPUT ? rt::TextField::text() : _originalText;
}

rt::String GameTextField::superText() {
    assignShown(_originalText);
    rt::String plain = rt::TextField::text();
    showCurrentText();
    return plain;
}

void GameTextField::setTextType(const rt::String& value) {
    _textType = value;
    pipeline(currentText(), _textType == kHtmlText);
}

void GameTextField::setHtmlText(const rt::String& value) { pipeline(value, true); }

void GameTextField::setText(const rt::String& value) { pipeline(value, _textType == kHtmlText); }

void GameTextField::pipeline(const rt::String& value, bool markup) {
    if (value.isNull() || value == u"NaN") return pipeline(u"", markup);
    _markup = markup;
    _executeTest = true;
    _originalText = value;
    _showText = value;
    applyFormat();
    // What a tip shows of a cut text: the whole text as the field shows it (in markup its
    // visible characters); the tip takes it escaped, its markup being the tip's own.
    const rt::String whole = _markup ? rt::TextField::text() : _originalText;
    fit();
    keepSetBox();
    if (defaultToolTip) return;
    if (_ellipsis || !_toolTipID.isEmpty()) {
        if (_toolTipID.isEmpty()) {
            setToolTip(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(whole));
        } else {
            setToolTip(common::lang(_toolTipID));
        }
    } else {
        setToolTip(u"");
    }
}

// The pass only changes the text: the format was applied by the assignment that started it.
// The shown text is larger than what the box shows of it (its height when multi-line, else its
// width): the box keeps a 2-px gutter on each side, so a text as wide as the box itself would lose
// its last letter to the edge.
bool GameTextField::overflowsBox() {
    return multiline() ? textHeight() > _height - 2 * rt::textmetrics::kGutter : textWidth() > _width - 2 * rt::textmetrics::kGutter;
}

// The shown text lies inside what the box shows and ends with the marker.
bool GameTextField::fitsBox() {
    const bool inside = multiline() ? textHeight() < _height - 2 * rt::textmetrics::kGutter : textWidth() < _width - 2 * rt::textmetrics::kGutter;
    return inside && rt::TextField::text().contains(_moreText);
}

// One more step of a fitting pass; past the bound the pass is reported and ends.
void GameTextField::countFitStep(int& steps) {
    if (steps > kMaxFitSteps) {
        for (int i = 0; i < 3; ++i) utils::Log::trace(u"GameTextField set text 死循环 请检查！！！" + _originalText);
        utils::Log::trace(u"=========================！！！");
        _executeTest = false;
    }
    ++steps;
}

void GameTextField::fit() {
    if (_width == 0 || (multiline() && _height == 0) || !ellipsis) _executeTest = false;
    _ellipsis = false;
    if (_executeTest && _markup) return fitMarkup();
    rt::String grown = u"";
    rt::String prefix = u"";
    std::size_t charIndex = 0;
    std::size_t removals = 0;
    int steps = 0;
    while (_executeTest) {
        countFitStep(steps);
        if (_ellipsis) {
            ++removals;
            const double end = static_cast<double>(prefix.length()) - static_cast<double>(removals);
            _showText = prefix.slice(0, end) + _moreText;
            assignShown(_showText);
            if (fitsBox()) {
                _executeTest = false;
            } else if (removals > _moreText.length()) {
                break;
            }
        } else {
            grown = grown + _originalText.charAt(static_cast<double>(charIndex));
            _showText = grown;
            assignShown(_showText);
        }
        if (overflowsBox()) _ellipsis = true;
        if (_ellipsis && prefix.isEmpty()) prefix = grown;
        if (!_ellipsis) {
            ++charIndex;
            if (charIndex >= _originalText.length()) _executeTest = false;
        }
    }
}

// Markup: the same pass over the visible characters (a character reference is one), each
// attempt written with the tags before the cut and every element open there closed after it.
// The pipeline has shown the whole text: one that fits stays as it is.
void GameTextField::fitMarkup() {
    if (!overflowsBox()) {
        _executeTest = false;
        return;
    }
    const utils::MixHtmlText markup(_originalText);
    const std::int32_t count = markup.visibleLength();
    std::int32_t grown = 0;
    std::int32_t prefix = -1;  // the visible length at the first overflow
    std::int32_t removals = 0;
    int steps = 0;
    while (_executeTest) {
        countFitStep(steps);
        if (_ellipsis) {
            ++removals;
            // As the plain pass slices: an end below 0 counts from the end of the prefix.
            std::int32_t end = prefix - removals;
            if (end < 0) end = std::max(0, prefix + end);
            _showText = markup.cut(end, _moreText);
            assignShown(_showText);
            if (fitsBox()) {
                _executeTest = false;
            } else if (removals > static_cast<std::int32_t>(_moreText.length())) {
                break;
            }
        } else {
            ++grown;
            _showText = markup.cut(grown, u"");
            assignShown(_showText);
        }
        if (overflowsBox()) _ellipsis = true;
        if (_ellipsis && prefix < 0) prefix = grown;
        if (!_ellipsis && grown >= count) _executeTest = false;
    }
}

// ---- tool tip --------------------------------------------------------------------------

void GameTextField::setToolTip(const rt::String& value) {
    _toolTip = value;
    components::ToolTip::addTarget(*this);
}

void GameTextField::setFunctionTip(TipFunction value) {
    _functionTip = std::move(value);
    components::ToolTip::addTarget(*this);
}

}  // namespace game::display
