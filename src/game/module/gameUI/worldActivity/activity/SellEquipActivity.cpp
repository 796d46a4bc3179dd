/*
 * Shows the sale icon with its title and turns a click on it into an event on the main channel.
 * The constructor does the whole setup, and after that the icon only reacts to the pointer until
 * hide takes it out of the column. It keeps no state that changes between clicks, so each click
 * sends the same event.
 */
#include "game/module/gameUI/worldActivity/activity/SellEquipActivity.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/events/fleet/FleetGetGoldenEquipEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"

namespace game::module::gameUI::worldActivity::activity {

RT_DEFINE_CLASS(SellEquipActivity, "game.module.gameUI.worldActivity.activity.SellEquipActivity") {
    c.constructible()
        .var(u"sellEquip", &SellEquipActivity::sellEquip)
        .var(u"titleText", &SellEquipActivity::titleText)
        .var(u"timeText", &SellEquipActivity::timeText);
}

SellEquipActivity::SellEquipActivity() {
    const auto config = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"sellEquip");
    // Fills sellEquip and titleText, so it has to run before the listeners and the caption below,
    // which dereference them.
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    _main = model::MainModelLocator::getInstance()->main;
    _listeners.on(*sellEquip, rt::MouseEvent::CLICK, this, &SellEquipActivity::onLineGiftClickHandler);
    _listeners.on(*sellEquip, rt::MouseEvent::MOUSE_OVER, this, &SellEquipActivity::onLineGiftMouseOverHandler);
    _listeners.on(*sellEquip, rt::MouseEvent::MOUSE_OUT, this, &SellEquipActivity::onLineGiftMouseOutHandler);
    sellEquip->gotoAndStop(1);
    titleText->setHtmlText(common::lang(u"2900011"));
}

void SellEquipActivity::hide() {
    // Invisible first, so that the column's review already finds the icon gone.
    setVisible(false);
    reviewActivityColumn();
}

void SellEquipActivity::onLineGiftClickHandler(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::fleet::FleetGetGoldenEquipEvent>(rt::String::empty()));
}

// The strength 1 puts the glow on, and the 0 in the handler below takes it off.
void SellEquipActivity::onLineGiftMouseOverHandler(rt::MouseEvent&) { utils::glow::hover(sellEquip, 1); }
void SellEquipActivity::onLineGiftMouseOutHandler(rt::MouseEvent&) { utils::glow::hover(sellEquip, 0); }

}  // namespace game::module::gameUI::worldActivity::activity
