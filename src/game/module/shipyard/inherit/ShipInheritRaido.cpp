/*
 * Draws one inheritance option as a radio button and takes part in choosing the current option.
 * The chosen option and the radio group are static in ShipInheritTab and shared by the option
 * cells, so the tab has to renew both before it fills the list. setData builds the button and may
 * claim the choice; a click turns the button on and reports the cell.
 */
#include "game/module/shipyard/inherit/ShipInheritRaido.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/shipyard/inherit/InheritRules.h"
#include "game/module/shipyard/inherit/ShipInheritTab.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"

namespace game::module::shipyard::inherit {

RT_DEFINE_CLASS(ShipInheritRaido, "game.module.shipyard.inherit.ShipInheritRaido") {
    c.constructible().var(u"coinTxet", &ShipInheritRaido::coinTxet);
}

using common::lang;
using components::velmarComponents::events::ItemRendererEvent;
using vo::fleet::EnhanceSimpleVO;

ShipInheritRaido::ShipInheritRaido() {
    setItemWidth(180);
    setItemHeight(28);
    // The whole cell takes the click, not only its label.
    graphics()->beginFill(0, 0);
    // The same size as the item width and height set above; the three have to change together.
    graphics()->drawRect(0, 0, 180, 28);
    const auto config = ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"shipInheritTab/radioItem");
    config.build(*this, *this, {ui::Layout::Kind::Button, ui::Layout::Kind::Text});
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &ShipInheritRaido::clickHandler);
}

// A cell may be given data again, so the old button is removed first and a new one joins the
// current group. Data that is not an option leaves the cell without a button.
void ShipInheritRaido::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    if (_radio) removeChild(_radio);
    _radio = nullptr;
    const auto option = value.as<EnhanceSimpleVO>();
    if (!option) return;
    const auto config = ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"shipInheritTab/radioItem");
    _radio = rt::make<components::RadioButton>(common::style(config.key(u"itemStyle")));
    _radio->setName(u"radio");
    addChild(_radio);
    _radio->setGroup(ShipInheritTab::group());
    _radio->value = value;
    const bool coins = option->enhance_id == InheritRules::COIN_OPTION;
    if (coins || option->enhance_id == InheritRules::GOLD_OPTION) {
        _radio->setLabel(lang(coins ? u"380048" : u"380049"));
        coinTxet->setText(lang(coins ? u"380056" : u"380057"));
        const double price = coins ? static_cast<double>(option->coins) : static_cast<double>(option->golds);
        utils::ToolTipUtil::getInstance(self<ShipInheritRaido>())
            ->setToolTip(utils::StringUtil::substitute(lang(coins ? u"380084" : u"380085"), rt::Value(price)));
    }
    // A reference to the shared choice, so the assignment below is seen by the cells filled later.
    // With options 1 and 2 and nothing chosen, the first cell turns on and stores option 1; the
    // second finds a different enhance_id and stays off.
    auto& chosen = ShipInheritTab::selectInheritRadio();
    if (!chosen || chosen->enhance_id == option->enhance_id) {
        _radio->setSelected(true);
        chosen = option;
    }
}

// The shared choice is not written here; the click is only passed on by the event. A cell without
// an option ignores it.
void ShipInheritRaido::clickHandler(rt::MouseEvent&) {
    if (!_radio) return;
    _radio->setSelected(true);
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::shipyard::inherit
