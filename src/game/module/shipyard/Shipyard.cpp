/*
 * Assembles the shipyard window from its five tabs and serves as the single point through which
 * other code reaches them. Construction has two steps: the constructor sets up the window itself,
 * then onCreated makes the tabs and adds them as panels. The IShipyard methods hold no state of
 * their own and pass each call to the tab that owns the matter. They use the tab fields without a
 * check, so they may be called only once onCreated has run.
 */
#include "game/module/shipyard/Shipyard.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/TabButton.h"
#include "game/events/core/CloseEvent.h"
#include "game/module/shipyard/create/ShipCreateTab.h"
#include "game/module/shipyard/inherit/ShipInheritItem.h"
#include "game/module/shipyard/inherit/ShipInheritTab.h"
#include "game/module/shipyard/reform/ShipReformTab.h"
#include "game/module/shipyard/shipDetail/ShipDetailTab.h"
#include "game/module/shipyard/shipbuilding/ShipBuildingTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Point.h"

namespace game::module::shipyard {

RT_DEFINE_CLASS(Shipyard, "game.module.shipyard.Shipyard") { c.implements<IShipyard>().staticInstance(); }

using common::WindowName;

Shipyard::Shipyard(Token)
    : TabWindow(common::lang(u"380000"), npcOf(common::Constants::UIC_SHIPYARD()),
                WindowName::SHIPYARD_WINDOW) {
    setName(u"shipyard");
}

// Each tab is stored in its field as well as added as a panel, because the forwarding methods and
// accessors need its concrete type.
void Shipyard::onCreated(Token) {
    _shipBuildingTab = rt::make<shipbuilding::ShipBuildingTab>();
    _shipDetailTab = rt::make<shipDetail::ShipDetailTab>();
    _shipReformTab = rt::make<reform::ShipReformTab>();
    _shipInheritTab = rt::make<inherit::ShipInheritTab>();
    _shipCreateTab = rt::make<create::ShipCreateTab>();
    using common::lang;
    addPanel(_shipBuildingTab, WindowName::SHIPYARD_SHIP_BUILDING_TAB, lang(u"380104"), lang(u"380103"));
    addPanel(_shipDetailTab, WindowName::SHIPYARD_SHIP_DETAIL_TAB, lang(u"380102"), lang(u"380015"));
    addPanel(_shipReformTab, WindowName::SHIPYARD_SHIP_REFORM_TAB, lang(u"380200"), lang(u"380110"));
    addPanel(_shipInheritTab, WindowName::SHIPYARD_SHIP_INHERIT_TAB, lang(u"380050"), lang(u"380064"));
    addPanel(_shipCreateTab, WindowName::SHIPYARD_SHIP_CREATE_TAB, lang(u"710098"), lang(u"380034"));
    // The dispatcher is shared by the channel and not owned by the window, so the connection is
    // kept in _listeners and ends with it.
    _listeners.on(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_SHIPYARD),
                  events::core::CloseEvent::CLOSE, this, &Shipyard::onClose);
}

void Shipyard::onClose(rt::Event&) {
    // Closing goes through the UI manager; the tabs stay in their fields, so nothing is rebuilt
    // here.
    common::Common::ui()->closeWindow(self<Shipyard>());
}

rt::Ref<rt::Point> Shipyard::getBuyBtnPoint() { return _shipBuildingTab->getBuyBtnPoint(); }

rt::Ref<rt::Point> Shipyard::getFirstSpacePoint() { return _shipReformTab->getFirstSpacePoint(); }

rt::Ref<rt::Point> Shipyard::getStuffPoint() { return _shipCreateTab->getStuffPoint(); }

void Shipyard::dealWithTempStuffArray(std::int32_t type) { _shipCreateTab->dealWithTempStuffArray(type); }

// This call and the two below concern the same inheritance tab: what they set and return lives
// there, not in the window.
void Shipyard::setRadioList(const rt::Ref<game::utils::HashMap>& value) { _shipInheritTab->setRadioList(value); }

rt::Ref<game::vo::shipyard::ShipSimpleVO> Shipyard::parentShip() { return _shipInheritTab->parentShip(); }

rt::Ref<inherit::ShipInheritItem> Shipyard::parentInheritItem() { return _shipInheritTab->parentInheritItem(); }

}  // namespace game::module::shipyard
