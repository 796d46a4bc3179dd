/*
 * Joins a skin button and a text label into one sprite that handles clicks, the enabled state and
 * tips for both. Click listeners go to a route holding a single listener, and a click passes
 * through clickHandler, which asks the wrapped button whether it is enabled before calling that
 * listener; other event types go straight to the sprite. The enabled state lives in the wrapped
 * button alone, and setEnabled adjusts the sprite's filters along with it. Setting a tip text or a
 * tip function also registers the sprite with ToolTip.
 */
#include "game/ui/GameButton.h"

#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/ToolTip.h"
#include "game/effects/ASStyle.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/Error.h"
#include "rt/MouseEvent.h"
#include "rt/Reflection.h"

namespace game::ui {

RT_DEFINE_CLASS(GameButton, "game.ui.GameButton") {
    c.implements<components::IToolTip>()
        .accessor(u"enabled", &GameButton::enabled, &GameButton::setEnabled)
        .accessor(u"toolTip", &GameButton::toolTip, &GameButton::setToolTip)
        .accessor(u"toolTipStyle", &GameButton::toolTipStyle, &GameButton::setToolTipStyle)
        .setter(u"text", &GameButton::setText)
        .setter(u"toolTipID", &GameButton::setToolTipID);
}

GameButton::GameButton(const rt::Ref<rt::SimpleButton>& button, const rt::Ref<display::GameTextField>& label)
    : _btn(button), _label(label) {
    // The other methods use both parts without a null test, so a missing one has to stop
    // construction here.
    if (!_btn || !_label) throw rt::Error(u"GameButton needs a button and a label");
    if (auto hitShape = _btn->hitTestState()) {
        // The hit sprite is a hidden child: off the display list it would be hit at the
        // stage's origin rather than where the button is.
        auto hit = rt::make<rt::Sprite>();
        hit->setName(u"hitArea");
        hit->addChild(hitShape);
        hit->setVisible(false);
        addChild(hit);
        setHitArea(hit);
    }
    // The label lies over the button, so with the mouse enabled it would become the target
    // wherever there is text.
    _label->setMouseEnabled(false);
    // A name the part already carries is kept.
    if (_btn->name().isEmpty()) _btn->setName(u"btn");
    if (_label->name().isEmpty()) _label->setName(u"label");
    addChild(_btn);
    addChild(_label);
    setButtonMode(true);
}

rt::ListenerId GameButton::addEventListener(const rt::String& type, const rt::ListenerId& id, Handler fn,
                                            bool useCapture, int priority, bool useWeak) {
    if (type != rt::MouseEvent::CLICK)
        return rt::Sprite::addEventListener(type, id, std::move(fn), useCapture, priority, useWeak);
    return _mouseClickListener.add(*this, id, std::move(fn), [this](rt::Event& e) { clickHandler(e); },
                                   useCapture, priority);
}

void GameButton::removeEventListener(const rt::String& type, const rt::ListenerId& id, bool useCapture) {
    if (type == rt::MouseEvent::CLICK)
        _mouseClickListener.remove(*this, useCapture);
    else
        rt::Sprite::removeEventListener(type, id, useCapture);
}

void GameButton::clickHandler(rt::Event& e) {
    if (!_btn->enabled()) return;
    if (auto fn = _mouseClickListener.listener()) fn(e);
}

void GameButton::setEnabled(bool value) {
    _btn->setEnabled(value);
    // The filter list is replaced as a whole, so a filter set on this sprite elsewhere is lost on
    // either branch.
    if (value)
        setFilterList({});
    else
        setFilterList({effects::ASStyle::GRAY_FILTER()});
}

void GameButton::setToolTip(const rt::String& value) {
    _toolTip = value;
    components::ToolTip::addTarget(*this);
}

void GameButton::setFunctionTip(TipFunction value) {
    _functionTip = std::move(value);
    components::ToolTip::addTarget(*this);
}

void GameButton::setToolTipID(const rt::String& id) {
    // The id is turned into text once, at this call; the id itself is not kept.
    setToolTip(common::lang(id));
}

}  // namespace game::ui
