/*
 * Builds the dialog that sells extra partner capacity. show passes the caller's object to the one
 * panel, whose setValue splits it: the gold becomes a purchase request for the base panel, the num
 * goes into the tip line. confirmFunction travels inside that request as its callback, and it
 * alone dispatches the capacity event.
 */
#include "game/module/partners/AddPartnersNumber.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/display/GameTextField.h"
#include "game/events/partners/PartnersCapacityIncreaseEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/Weakly.h"

namespace game::module::partners {

RT_DEFINE_CLASS(AddPartnersNumber, "game.module.partners.AddPartnersNumber") {
    c.var(u"addPartnersTip", &AddPartnersNumber::addPartnersTip);
}

void AddPartnersNumber::show(const rt::Value& value) { open<AddPartnersNumber>(value); }

AddPartnersNumber::AddPartnersNumber(Token)
    : BuyBasicSinglePanel(common::lang(u"610117"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, u"010301", u"010605") {
    setName(u"AddPartnersNumber");
}

void AddPartnersNumber::onCreated(Token) {
    ui::Layout::of(common::Constants::UIC_PARTNERS(), u"addpartners").build(*body, *this, {ui::Layout::Kind::Text});
    reviewBySize(WIDTH, HEIGHT);
}

void AddPartnersNumber::setValue(const rt::Value& value) {
    auto in = value.as<rt::DynObject>();
    // A value that is not a DynObject counts as price 0 and capacity 0 instead of failing.
    const auto request = purchaseRequest(this, &AddPartnersNumber::confirmFunction, in ? in->get(u"gold") : rt::Value(0),
                                         {.payType = QD_TYPE, .noAutoBuy = true});
    // With num 25, the text "610116" receives a red "25" in place of its parameter.
    if (addPartnersTip)
        addPartnersTip->setHtmlText(utils::StringUtil::substitute(
            common::lang(u"610116"),
            rt::String(u"<font color='#fa222c'>") + rt::toString(in ? in->get(u"num") : rt::Value(0)) + u"</font>"));
    // The base is handed the finished request, not the caller's raw object.
    BuyBasicSinglePanel::setValue(rt::Value(request));
}

void AddPartnersNumber::confirmFunction() {
    // The event is made without arguments, so neither price nor capacity travels with it.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_PARTNERS,
                                                    rt::make<events::partners::PartnersCapacityIncreaseEvent>());
}

}  // namespace game::module::partners
