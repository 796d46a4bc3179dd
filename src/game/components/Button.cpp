/*
 * Draws a push button from four stacked skins with a masked label over them and turns mouse events
 * into changes of skin. After construction the visible skin changes through switchState, which
 * hides _nowState and shows the next one. Changes of size or padding end in updateLabel, which
 * redraws the mask and the hit area and places the label again. CLICK listeners are kept apart in
 * _click, so that a disabled button can answer a click with its tooltip text instead of running
 * them. The press handler listens on the stage for the release, which may happen outside the
 * button.
 */
#include "game/components/Button.h"

#include "game/net/ResultManager.h"
#include "game/utils/Initialization.h"
#include "game/utils/ToolTipUtil.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Reflection.h"
#include "rt/Stage.h"
#include "rt/tween/TweenLite.h"

namespace game::components {

RT_DEFINE_CLASS(Button, "game.components.Button") {
    c.var(u"effDuration", &Button::effDuration)
        .var(u"detail", &Button::detail)
        .accessor(u"enabled", &Button::enabled, &Button::setEnabled)
        .accessor(u"autoWidth", &Button::autoWidth, &Button::setAutoWidth)
        .accessor(u"label", &Button::label, &Button::setLabel)
        .setter(u"size", &Button::setSize)
        .setter(u"maxWidth", &Button::setMaxWidth)
        .setter(u"padding", &Button::setPadding)
        .setter(u"paddingUp", &Button::setPaddingUp)
        .setter(u"paddingDown", &Button::setPaddingDown)
        .setter(u"paddingLeft", &Button::setPaddingLeft)
        .setter(u"paddingRight", &Button::setPaddingRight)
        .constructible();
}

namespace {

using rt::tween::TweenLite;

// A style value that counts (truthy), or undefined.
rt::Value key(const rt::Ref<rt::DynObject>& style, const char16_t* name) {
    // Without a style object every lookup is undefined, and the constructor then leaves the fields
    // at their defaults.
    if (!style) return rt::undefined;
    rt::Value v = style->get(name);
    return rt::toBoolean(v) ? v : rt::undefined;
}

}  // namespace

// Skins come first, then the label and its mask, then the listeners. A skin name passed as an
// argument wins over the style's entry, which is read just for an empty name.
Button::Button(const rt::Value& style, const rt::String& label, const rt::String& upSkin,
               const rt::String& overSkin, const rt::String& downSkin, const rt::String& disabledSkin) {
    _states = rt::make<rt::Sprite>();
    _states->setName(u"states");
    _states->setMouseChildren(false);
    addChild(_states);
    _hit = rt::make<rt::Sprite>();
    _hit->setName(u"hitArea");
    addChild(_hit);
    setHitArea(_hit);

    rt::String up = upSkin, over = overSkin, down = downSkin, disabled = disabledSkin;
    auto s = style.as<rt::DynObject>();
    if (s) {
        auto skin = [&s](rt::String& name, const char16_t* k) {
            if (name.isEmpty())
                if (rt::Value v = key(s, k); !v.isUndefined()) name = rt::toString(v);
        };
        skin(up, u"upSkin");
        skin(over, u"overSkin");
        skin(down, u"downSkin");
        skin(disabled, u"disabledSkin");
        auto integer = [&s](std::int32_t& field, const char16_t* k) {
            if (rt::Value v = key(s, k); !v.isUndefined()) field = rt::toInt32(v);
        };
        integer(_paddingTop, u"paddingTop");
        integer(_paddingBottom, u"paddingBottom");
        integer(_paddingLeft, u"paddingLeft");
        integer(_paddingRight, u"paddingRight");
        if (rt::Value v = key(s, u"hitAreaPadding"); !v.isUndefined()) _hitAreaPadding = v;
        if (rt::Value v = key(s, u"effDuration"); !v.isUndefined()) effDuration = rt::toNumber(v);
        if (rt::Value v = key(s, u"letterSpacing"); !v.isUndefined()) _letterSpacing = rt::toNumber(v);
        if (rt::Value v = key(s, u"textLinkY"); !v.isUndefined()) _textLinkY = rt::toNumber(v);
    }
    // The down and disabled states fall back to the up skin's class, each with an instance of its
    // own, because every state has its own alpha.
    _upState = makeSkin(up, u"upState");
    _overState = makeSkin(over, u"overState");
    _downState = makeSkin(down.isEmpty() ? up : down, u"downState");
    _disabledState = makeSkin(disabled.isEmpty() ? up : disabled, u"disabledState");
    for (auto* skin : {&_upState, &_overState, &_downState, &_disabledState}) _states->addChild(*skin);

    // Measured while the skins are the only content, so the label added later does not count
    // towards the button's size.
    _width = static_cast<std::int32_t>(width());
    _height = static_cast<std::int32_t>(height());
    _overState->setAlpha(0);
    _downState->setAlpha(0);
    _disabledState->setAlpha(0);
    _nowState = _upState;

    if (rt::Value v = key(s, u"labelWidth"); !v.isUndefined()) {
        _textField = rt::make<TextLink>(false, style, rt::toInt32(v));
    } else {
        _textField = rt::make<TextLink>(false, style, -1);
        // Makes the button itself the target of mouse events, which mouseUpHandler compares
        // against.
        setMouseChildren(false);
    }
    _textField->setName(u"textField");
    _textField->setLetterSpacing(_letterSpacing);
    _textField->setText(label);
    addChild(_textField);
    _mask = rt::make<rt::Shape>();
    _mask->setName(u"mask");
    _textField->setMask(_mask);
    addChild(_mask);
    // Needs the label, the mask and the hit area, so it comes after all three are made.
    updateLabel();

    on(rt::MouseEvent::MOUSE_OVER, this, &Button::mouseOverHandler);
    on(rt::MouseEvent::MOUSE_OUT, this, &Button::mouseOutHandler);
    // The press shows the down skin and nothing else: what acts on it listens besides.
    setPressLookListener(on(rt::MouseEvent::MOUSE_DOWN, this, &Button::mouseDownHandler));
    on(rt::Event::REMOVED_FROM_STAGE, this, &Button::removedFromStage);
    _labelListeners.add(*_textField, rt::Event::CHANGE, this, u"updateLabel", [this](rt::Event&) { updateLabel(); });

    // Read before autoWidth, because setAutoWidth already applies this lower limit.
    if (rt::Value v = key(s, u"minWidth"); !v.isUndefined()) _minWidth = rt::toInt32(v);
    if (rt::Value v = key(s, u"autoWidth"); !v.isUndefined()) setAutoWidth(rt::toBoolean(v));
    setButtonMode(true);
}

// The fades must end here: their completion callback holds a bare pointer to this button.
Button::~Button() { killFades(); }  // _stageListeners drops the release listener

void Button::killFades() {
    for (auto* skin : {&_upState, &_overState, &_downState, &_disabledState})
        if (*skin) TweenLite::killTweensOf(*skin);
}

// Gives an empty sprite for an empty name or a class that yields no display object, so the four
// states can be used without null checks.
rt::Ref<rt::DisplayObject> Button::makeSkin(const rt::String& className, const char16_t* name) {
    rt::Ref<rt::DisplayObject> skin;
    if (!className.isEmpty()) skin = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(className));
    if (!skin) skin = rt::make<rt::Sprite>();
    skin->setName(name);
    return skin;
}

// A CLICK listener goes to _click, which is given clickHandler as the function to run on the
// event; other types go straight to the sprite. This lets clickHandler decide by _enabled at the
// moment of the click.
rt::ListenerId Button::addEventListener(const rt::String& type, const rt::ListenerId& id, Handler fn,
                                        bool useCapture, int priority, bool useWeak) {
    if (type != rt::MouseEvent::CLICK)
        return rt::Sprite::addEventListener(type, id, std::move(fn), useCapture, priority, useWeak);
    return _click.add(*this, id, std::move(fn), [this](rt::Event& e) { clickHandler(e); }, useCapture, priority);
}

void Button::removeEventListener(const rt::String& type, const rt::ListenerId& id, bool useCapture) {
    if (type == rt::MouseEvent::CLICK)
        _click.remove(*this, useCapture);
    else
        rt::Sprite::removeEventListener(type, id, useCapture);
}

// Enabled, it runs the stored listener. Disabled, it passes the button's tooltip text to
// ResultManager, or does nothing when that text is empty.
void Button::clickHandler(rt::Event& e) {
    if (_enabled) {
        if (auto fn = _click.listener()) fn(e);
        return;
    }
    auto me = self<rt::DisplayObject>();
    if (!me) return;
    rt::String tip = utils::ToolTipUtil::getInstance(me)->toolTip();
    if (!tip.isEmpty()) net::ResultManager::getInstance()->addSingleData(rt::String(u"3@@") + tip, u"");
}

// Resizes the four skins and not the sprite as a whole, so the label is not stretched. Fractions
// are dropped: 80.9 becomes 80.
void Button::setWidth(double w) {
    _width = static_cast<std::int32_t>(w);
    for (auto* skin : {&_upState, &_overState, &_downState, &_disabledState}) (*skin)->setWidth(_width);
    updateLabel();
}

void Button::setHeight(double h) {
    _height = static_cast<std::int32_t>(h);
    for (auto* skin : {&_upState, &_overState, &_downState, &_disabledState}) (*skin)->setHeight(_height);
    updateLabel();
}

void Button::setSize(std::int32_t value) { _textField->setSize(value); }

// _enabled is set first because switchState uses it for the button mode. Once setMaxWidth has set
// a limit, the label is no longer told of the change.
void Button::setEnabled(bool value) {
    _enabled = value;
    if (_maxWidth == -1) _textField->setEnabled(value);
    switchState(value ? _upState : _disabledState);
    setButtonMode(value);
}

// Limits the label, not the button: 120 with paddings of 10 and 10 gives the label a width of 100.
// It also lets the mouse reach the children.
void Button::setMaxWidth(std::int32_t value) {
    setMouseChildren(true);
    _textField->setWidth(value - _paddingLeft - _paddingRight);
    _maxWidth = value;
}

// Changes the skin without a mouse event and without telling the label. A pressed button keeps its
// down skin.
void Button::takeMouseOver() {
    if (_enabled && _nowState != _downState) switchState(_overState);
}

void Button::takeMouseOut() {
    if (_enabled && _nowState != _downState) switchState(_upState);
}

void Button::setPaddingUp(std::int32_t v) {
    _paddingTop = v;
    updateLabel();
}
void Button::setPaddingDown(std::int32_t v) {
    _paddingBottom = v;
    updateLabel();
}
void Button::setPaddingLeft(std::int32_t v) {
    _paddingLeft = v;
    updateLabel();
}
void Button::setPaddingRight(std::int32_t v) {
    _paddingRight = v;
    updateLabel();
}
void Button::setPadding(std::int32_t v) {
    _paddingTop = _paddingBottom = _paddingLeft = _paddingRight = v;
    updateLabel();
}

// Centres the label in the padded area. With a width of 100 and side paddings of 10 the area is
// 80, so a label of 50 gets x = 10 + 30 / 2 = 25, and one of 100 gets x = 0 and is cut equally on
// both sides by the mask. A textLinkY other than 0 replaces the centred y.
void Button::updateLabel() {
    const double maskW = _width - _paddingLeft - _paddingRight;
    const double maskH = _height - _paddingTop - _paddingBottom;
    auto g = _mask->graphics();
    g->clear();
    g->beginFill(0, 1);
    g->drawRect(_paddingLeft, _paddingTop, maskW, maskH);
    g->endFill();
    auto h = _hit->graphics();
    h->clear();
    // Fully transparent, so the hit area is not seen but still defines where the mouse counts.
    h->beginFill(0, 0);
    // Insets are measured from the whole button, not from the padded area. Negative ones enlarge
    // it: -5 left and right on a width of 100 gives 110, starting at -5.
    if (auto insets = _hitAreaPadding.as<rt::DynObject>()) {
        const double l = rt::toNumber(insets->get(u"left")), t = rt::toNumber(insets->get(u"top"));
        const double r = rt::toNumber(insets->get(u"right")), b = rt::toNumber(insets->get(u"bottom"));
        h->drawRect(l, t, _width - l - r, _height - t - b);
    } else {
        h->drawRect(_paddingLeft, _paddingTop, maskW, maskH);
    }
    h->endFill();
    _textField->setX(_paddingLeft + (maskW - labelWidth()) / 2);
    _textField->setY(_textLinkY != 0 ? _textLinkY : _paddingTop + (maskH - _textField->textHeight()) / 2);
}

// The field's own width: the bounds would be cut by the label's mask.
double Button::labelWidth() const { return _textField->boxWidth() * _textField->scaleX(); }

// Repeats just the horizontal part of updateLabel; the mask, the hit area and the label's y stay
// as they are.
void Button::autoSetPosition() {
    const double maskW = _width - _paddingLeft - _paddingRight;
    _textField->setX(_paddingLeft + (maskW - labelWidth()) / 2);
}

// Fits the width at once whatever value is; value decides whether setLabel fits it again later. A
// label of 63.5 with paddings of 10 and 10 gives 83, raised to _minWidth if that is larger.
void Button::setAutoWidth(bool value) {
    _autoWidth = value;
    auto w = static_cast<std::int32_t>(labelWidth() + _paddingLeft + _paddingRight);
    if (w < _minWidth) w = _minWidth;
    setWidth(w);
}

rt::String Button::label() const { return _textField->text(); }

void Button::setLabel(const rt::String& value) {
    _textField->setText(value);
    updateLabel();
    if (_autoWidth) setAutoWidth(true);
}

// With a duration the two skins cross-fade, and _nowState already names the new one while the fade
// runs. Without one the change is immediate and running fades are stopped first, so they cannot
// alter the alphas afterwards.
void Button::switchState(const rt::Ref<rt::DisplayObject>& next) {
    rt::Ref<rt::DisplayObject> previous = _nowState;
    if (effDuration > 0) {
        TweenLite::to(previous, effDuration, {{u"alpha", 0}});
        TweenLite::to(next, effDuration,
                      {{u"alpha", 1},
                       {u"onComplete", rt::tween::Callback([this, previous] { switchStateComplete(previous); })}});
    } else {
        killFades();
        // Hidden before next is shown, so that a switch to the skin already in use ends with it
        // visible.
        previous->setAlpha(0);
        next->setAlpha(1);
    }
    _nowState = next;
    // Raised above the other skins so that the new state is drawn on top during the fade.
    if (auto holder = next->parent()) holder->setChildIndex(next, holder->numChildren() - 1);
    setButtonMode(_enabled);
    if (effDuration <= 0) switchStateComplete(previous);
}

// A fade may finish after the button has gone back to the skin it was leaving, as in up, over, up.
// That skin is then current again and must stay visible.
void Button::switchStateComplete(const rt::Ref<rt::DisplayObject>& previous) {
    if (previous != _nowState) previous->setAlpha(0);
}

// Ignored while a mouse button is held, so dragging across does not change the skin.
// mouseOutHandler does the same, which keeps the down skin on until the release.
void Button::mouseOverHandler(rt::MouseEvent& e) {
    if (!_enabled || e.buttonDown) return;
    switchState(_overState);
    _textField->mouseOver();
}

void Button::mouseOutHandler(rt::MouseEvent& e) {
    if (!_enabled || e.buttonDown) return;
    switchState(_upState);
    _textField->mouseOut();
}

void Button::mouseDownHandler(rt::MouseEvent&) {
    if (!_enabled) return;
    // Cleared first so that a second press does not leave two release listeners on the stage.
    _stageListeners.clear();
    if (auto st = stage()) _stageListeners.on(*st, rt::MouseEvent::MOUSE_UP, this, &Button::mouseUpHandler);
    switchState(_downState);
    _textField->mouseDown();
}

// A release on the button returns to the over skin, one elsewhere to the up skin; the stage
// listener is dropped in both cases.
void Button::mouseUpHandler(rt::MouseEvent& e) {
    if (!_enabled) return;
    _stageListeners.clear();
    if (e.target() == this) {
        switchState(_overState);
        _textField->mouseOver();
    } else {
        switchState(_upState);
        _textField->mouseOut();
    }
}

// The release listener sits on the stage and would otherwise outlast the button's time there. The
// target check leaves it in place when the event concerns another object.
void Button::removedFromStage(rt::Event& e) {
    if (e.target() == this) _stageListeners.clear();
}

}  // namespace game::components
