/*
 * Moves queued texts across a masked window, one at a time. showTextGo starts the phase leftFlag
 * selects: false slides the front text in, true scrolls it out. The slide-in's end sets the flag
 * and arms the rest timer, which calls showTextGo again; the scroll-out's end drops the front text
 * and starts the next. A set _removeTextGoTween marks the marquee as busy, also during the rest,
 * and _goStatus is false while the pointer holds the text.
 */
#include "game/module/gameUI/chatnew/textGo/TextGo.h"

#include <cmath>
#include <utility>
#include <limits>

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "rt/EventLoop.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"
#include "rt/Shape.h"
#include "rt/Stage.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI::chatnew::textGo {

RT_DEFINE_CLASS(TextGo, "game.module.gameUI.chatnew.textGo.TextGo") {
    c.implements<ITextGo>()
        .var(u"textGoBG", &TextGo::textGoBG)
        .var(u"_textGo", &TextGo::_textGo).var(u"leftFlag", &TextGo::leftFlag).constructible();
}

namespace {

// int() of a layout number: a value out of the integer range (or not a number) counts as 0.
int toInt(double v) {
    // Tested before the cast, which is undefined for values outside the int range. The lower bound
    // lies one further out because the cast cuts toward zero: -2147483648.5 still fits.
    if (!std::isfinite(v) || v >= 2147483648.0 || v <= -2147483649.0) return 0;
    return static_cast<int>(v);
}

}  // namespace

TextGo::TextGo() {
    setName(u"textGo");
    _textGoShape = rt::make<rt::Shape>();
    _textGoShape->setName(u"textGoShape");
    _layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/textGo");
    _layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    if (ui::Layout::missing(_textGo)) {
        // A layout without the text still gives a marquee that works.
        _textGo = rt::make<display::GameTextField>();
        _textGo->setName(u"_textGo");
        addChild(_textGo);
    }
    _textGo->setTextType(u"htmlText");
    _layout.place(_textGoShape, u"textGoShape", *this);
    _textGo->setMask(_textGoShape);
    auto g = _textGoShape->graphics();
    g->beginFill(0xFFCC00, 1);
    g->drawRect(0, 0, layout(u"width"), layout(u"height"));
    g->endFill();
    initShape();
    // Needs the mask placed first, since startX adds distance to the mask's x: 100 and 400 give
    // 500.
    _textGo->setX(startX());
    setMouseEnabled(false);
    setMouseChildren(false);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &TextGo::stageChange);
    _listeners.on(*this, rt::Event::ADDED_TO_STAGE, this, &TextGo::stageChange);
    textGoBG->setVisible(false);
}

double TextGo::layout(const rt::String& key) const {
    const rt::String text = _layout.entry(u"textGoConfig").key(key);
    if (text.isEmpty()) return 0;
    const double v = rt::toNumber(rt::Value(text));
    // An entry that does not read as a finite number also counts as 0.
    return std::isfinite(v) ? v : 0;
}

double TextGo::startX() const { return _textGoShape->x() + toInt(layout(u"distance")); }

void TextGo::initShape() {
    _textGoShape->setWidth(layout(u"width"));
    _textGoShape->setHeight(layout(u"height"));
}

void TextGo::addTextGo(const rt::String& value) {
    // A text that arrives at an empty queue must begin with the slide-in.
    if (_textGoArray.empty()) leftFlag = false;
    if (!value.isNull() && !value.isEmpty()) {
        // More than 9 entries means the showing text plus 9 waiting; index 1 is the oldest
        // waiting, and index 0 stays because it is on screen.
        if (_textGoArray.size() > MAX_WAITING) _textGoArray.erase(_textGoArray.begin() + 1);
        _textGoArray.push_back(value);
    }
    if (!_removeTextGoTween) textGoEvent();
}

void TextGo::textGoEvent() {
    if (!_textGoArray.empty()) showTextGo();
}

void TextGo::showTextGo() {
    if (_textGoArray.empty()) return;
    const rt::String text = _textGoArray.front() + SPACE_TEXTGO;
    // Covers the first text shown; later ones find x put back by onTextGoComplete.
    if (_textGo->htmlText().isEmpty()) {
        _textGo->setHtmlText(text);
        _textGo->setX(startX());
    }
    _textGo->setHtmlText(text);
    initShape();
    textGoBG->setVisible(true);
    _textGo->setVisible(true);
    // While held, the text and strip are set but no movement starts; mouseOutHandler calls again
    // once the pointer leaves.
    if (!_goStatus) return;
    using rt::tween::TweenMax;
    if (leftFlag) {
        // The scroll-out's speed is endTime units a second; it lasts at least a second (also
        // for an endTime of 0, which gives no speed).
        const int speed = toInt(layout(u"endTime"));
        // A text 950 wide at 100 units a second takes 9 seconds; one 50 wide gives 0, which is
        // raised to 1 below.
        const int seconds = speed > 0 ? toInt(_textGo->textWidth() / speed) : 0;
        _removeTextGoTween = TweenMax::to(_textGo, std::max(seconds, 1),
                                          {{u"x", -_textGo->width()},
                                           {u"ease", rt::tween::Linear::easeNone},
                                           {u"onComplete", rt::weakly(this, &TextGo::onTextGoComplete)}});
    } else {
        _removeTextGoTween = TweenMax::to(_textGo, layout(u"rollTime"),
                                          {{u"x", toInt(layout(u"leftStop"))},
                                           {u"ease", rt::tween::Linear::easeNone},
                                           {u"onComplete", rt::weakly(this, &TextGo::onTextGoToStageLeft)}});
    }
}

void TextGo::onTextGoToStageLeft() {
    if (!_goStatus) return;
    _timers.cancel(_textStopTimeId);
    // Set before the rest begins, so that whatever calls showTextGo next starts the scroll-out.
    leftFlag = true;
    _textStopTimeId = _timers.after(toInt(layout(u"stopTime")) * 1000.0, this, [this] {
        // The timer has fired, so its id is dropped and a later cancel has nothing to aim at.
        _textStopTimeId = 0;
        if (!_textGoArray.empty()) showTextGo();
    });
}

void TextGo::onTextGoComplete() {
    if (!_goStatus) return;
    // The front text leaves the queue only now, so the front entry is the one on screen throughout
    // both phases.
    if (!_textGoArray.empty()) _textGoArray.erase(_textGoArray.begin());
    leftFlag = false;
    // Hidden for the case of an empty queue; showTextGo shows it again when another text follows.
    textGoBG->setVisible(false);
    if (!_textGoArray.empty()) textGoEvent();
    else _removeTextGoTween = nullptr;
    _textGo->setX(startX());
}

void TextGo::onStageMove(rt::MouseEvent& e) {
    const auto stage = this->stage();
    if (!stage) return;
    const rt::Rectangle window = _textGoShape->getBounds(stage.get());
    const bool over = visible() && textGoBG->visible() && window.contains(e.stageX, e.stageY);
    // Testing _goStatus as well makes the handlers run when the pointer crosses the edge, not on
    // every move.
    if (over && _goStatus) mouseOverHandler();
    else if (!over && !_goStatus) mouseOutHandler();
}

// The text is held by making its present x the tween's target. The tween still runs to its end,
// which is why both completion handlers return early while _goStatus is false.
void TextGo::mouseOverHandler() {
    _goStatus = false;
    // The line's tween exists while a line runs.
    if (_removeTextGoTween) _removeTextGoTween->updateTo({{u"x", _textGo->x()}}, false);
}

void TextGo::mouseOutHandler() {
    _goStatus = true;
    if (!_textGoArray.empty()) textGoEvent();
}

void TextGo::cancelMovement() {
    _removeTextGoTween.kill();
    _removeTextGoTween = nullptr;
    _timers.cancel(std::exchange(_textStopTimeId, 0));
}

void TextGo::stageChange(rt::Event& e) {
    if (e.target() != this) return;
    if (e.type() == rt::Event::REMOVED_FROM_STAGE) {
        // The listener sits on the stage, so it has to be dropped when the marquee leaves.
        _stageListeners.clear();
        cancelMovement();
        return;
    }
    if (const auto stage = this->stage()) _stageListeners.on(*stage, rt::MouseEvent::MOUSE_MOVE, this, &TextGo::onStageMove);
    if (!_removeTextGoTween && !_textGoArray.empty()) {
        // No pointer moves were followed off the stage, so an old hold is lifted before the phase
        // selected by leftFlag restarts.
        _goStatus = true;
        textGoEvent();
    }
}

}  // namespace game::module::gameUI::chatnew::textGo
