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
#include "rt/Singletons.h"

namespace game::module {

RT_DEFINE_CLASS(PayPanel, "game.module.PayPanel") { c.var(u"infoText", &PayPanel::infoText); }

namespace {

// The one panel of the opener; it starts fresh with every client.
struct PayPanelInstance : rt::Object {
    rt::Ref<PayPanel> panel;
};

}  // namespace

rt::Ref<PayPanel>& PayPanel::instance() {
    return rt::Singletons::instance<PayPanelInstance>([] { return rt::make<PayPanelInstance>(); })->panel;
}

void PayPanel::showPayPanel(const rt::String& info, std::int32_t gold, std::function<void()> confirmFun,
                            const rt::String& key, const rt::String& type, std::uint32_t payType) {
    auto& panel = instance();
    if (!panel) {
        panel = rt::make<PayPanel>(common::lang(u"040167"), u"PayPanel");
        common::Common::ui()->centerToStage(panel);
    }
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
    rt::as<IPanel>(panel)->setValue(rt::Value(value));
}

PayPanel::PayPanel(const rt::String& title, const rt::String& panelName)
    : BuyBasicSinglePanel(title, panelName, u"010301", u"010605") {
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"payPanel").build(*body, *this, {ui::Layout::Kind::Text});
    if (infoText) _payListeners.on(*infoText, rt::MouseEvent::CLICK, this, &PayPanel::doClick);
    review();
}

PayPanel::~PayPanel() = default;

void PayPanel::setValue(const rt::Value& value) {
    if (infoText) {
        const auto v = value.as<rt::DynObject>();
        infoText->setHtmlText(v ? rt::toString(v->get(u"info")) : rt::String(u"undefined"));
    }
    BuyBasicSinglePanel::setValue(value);
}

void PayPanel::doClick(rt::MouseEvent& e) {
    const auto* field = dynamic_cast<const display::GameTextField*>(e.target());
    if (field && field->text().contains(u"ShowVip")) vip::VipPanel::showPanel();
}

}  // namespace game::module
