#include "game/module/PayPanel.h"

#include <utility>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/vip/VipPanel.h"
#include "game/ui/Layout.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/tween/TweenMax.h"

namespace game::module {

RT_DEFINE_CLASS(PayPanel, "game.module.PayPanel") { c.var(u"infoText", &PayPanel::infoText); }

namespace {

// A confirmation closes the panel with its hide effect (0.2 s, in the web build also a snapshot
// shrinking into the click point), at whose end the panel leaves the stage and resets. A question
// asked meanwhile ends that close first, so the panel then opens with the new request instead of
// being taken off the stage, and its request cleared, under it.
void finishClosing(PayPanel& panel) {
    if (panel.isShow() || !panel.parent()) return;
    if (panel.tempSprite) rt::tween::TweenMax::killTweensOf(panel.tempSprite, true);
    rt::tween::TweenMax::killTweensOf(panel.self<PayPanel>(), true);
}

}  // namespace

void PayPanel::showPayPanel(const rt::String& info, std::int32_t gold, std::function<void()> confirmFun,
                            const rt::String& key, const rt::String& type, std::uint32_t payType) {
    auto value = rt::make<rt::DynObject>();
    value->set(u"info", info);
    value->set(u"gold", gold);
    value->set(u"confirmFun",
               confirmFun ? rt::Value(rt::makeFunction([fun = std::move(confirmFun)](const std::vector<rt::Value>&) {
                   fun();
               }))
                          : rt::Value(rt::null));
    value->set(u"key", key);
    value->set(u"type", type);
    value->set(u"payType", payType);
    if (auto panel = existing()) finishClosing(*panel);
    open<PayPanel>(rt::Value(value));
}

PayPanel::PayPanel(Token) : BuyBasicSinglePanel(common::lang(u"040167"), u"PayPanel", u"010301", u"010605") {}

void PayPanel::onCreated(Token) {
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"payPanel").build(*body, *this, {ui::Layout::Kind::Text});
    _payListeners.on(*infoText, rt::MouseEvent::CLICK, this, &PayPanel::doClick);
    review();
}

void PayPanel::setValue(const rt::Value& value) {
    const auto v = value.as<rt::DynObject>();
    infoText->setHtmlText(v ? rt::toString(v->get(u"info")) : rt::String(u"undefined"));
    BuyBasicSinglePanel::setValue(value);
}

void PayPanel::doClick(rt::MouseEvent& e) {
    const auto* field = dynamic_cast<const display::GameTextField*>(e.target());
    if (field && field->text().contains(u"ShowVip")) vip::VipPanel::showPanel();
}

}  // namespace game::module
