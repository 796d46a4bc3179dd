#pragma once
// A skin button (a SimpleButton symbol) with a label on top, greyed out (ASStyle::GRAY_FILTER)
// while disabled, and a tip client of its own.
//
//   auto speed = rt::make<GameButton>(rt::as<rt::SimpleButton>(Initialization::getInstance(u"SpeedBtn")),
//                                     rt::make<display::GameTextField>());
//   speed->on(rt::MouseEvent::CLICK, this, &BattleView::onSpeed);
//
// Clicks are routed as Button's: one stored listener, called only while the wrapped button is
// enabled (a disabled one ignores clicks silently). The hit area is the button's hit-test shape
// in a sprite off the display list.
#include "game/components/ClickRoute.h"
#include "game/components/IToolTip.h"
#include "game/display/GameTextField.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"

namespace game::ui {

class GameButton : public rt::Sprite, public components::IToolTip {
    RT_CLASS(GameButton, rt::Sprite)
public:
    // Both are needed (an rt::Error otherwise).
    GameButton(const rt::Ref<rt::SimpleButton>& button, const rt::Ref<display::GameTextField>& label);

    rt::ListenerId addEventListener(const rt::String& type, const rt::ListenerId& id, Handler fn,
                                    bool useCapture = false, int priority = 0,
                                    bool useWeak = false) override;
    void removeEventListener(const rt::String& type, const rt::ListenerId& id,
                             bool useCapture = false) override;
    using rt::Sprite::addEventListener;
    using rt::Sprite::removeEventListener;

    bool enabled() const { return _btn->enabled(); }
    void setEnabled(bool value);
    void setText(const rt::String& value) { _label->setText(value); }

    rt::String toolTip() const override { return _toolTip; }
    void setToolTip(const rt::String& value) override;
    rt::String toolTipStyle() const override { return _toolTipStyle; }
    void setToolTipStyle(const rt::String& value) override { _toolTipStyle = value; }
    void setToolTipID(const rt::String& id) override;
    TipFunction functionTip() const override { return _functionTip; }
    void setFunctionTip(TipFunction value) override;
    rt::EventDispatcher& tipDispatcher() override { return *this; }

    const rt::Ref<rt::SimpleButton>& btn() const { return _btn; }
    const rt::Ref<display::GameTextField>& label() const { return _label; }

private:
    void clickHandler(rt::Event& e);

    components::ClickRoute _mouseClickListener;
    rt::Ref<rt::SimpleButton> _btn;
    rt::String _toolTip;
    rt::String _toolTipStyle;
    rt::Ref<display::GameTextField> _label;
    TipFunction _functionTip;
};

}  // namespace game::ui
