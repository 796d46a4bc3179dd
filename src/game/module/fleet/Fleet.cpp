/*
 * Builds the fleet window and hands its outside calls to the tabs. init, run from onCreated, makes
 * the controller and the five tabs and registers them as panels; the remaining methods are plain
 * forwards to one tab each, or to TabWindow. The forwards use the tab pointers without a test, so
 * they rely on init having run.
 */
#include "game/module/fleet/Fleet.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/controls/FleetController.h"
#include "game/module/fleet/captain/CaptainTab.h"
#include "game/module/fleet/enhance/EnhanceTab.h"
#include "game/module/fleet/equipment/EquipmentTab.h"
#include "game/module/fleet/formation/FormationTab.h"
#include "game/module/fleet/spirit/SpiritTab.h"
#include "rt/Point.h"
#include "rt/XML.h"

namespace game::module::fleet {

RT_DEFINE_CLASS(Fleet, "game.module.fleet.Fleet") { c.implements<IFleet>().staticInstance(); }

using common::WindowName;
using common::lang;

// Sets only the title, npc and window name. The tabs are still null when this ends; onCreated
// fills them.
Fleet::Fleet(Token)
    : TabWindow(lang(u"1400000"), npcOf(common::Constants::UIC_FLEET()), WindowName::FLEET_WINDOW),
      _config(common::Constants::UIC_FLEET()) {
    setName(u"fleet");
}

void Fleet::onCreated(Token) { init(); }

void Fleet::init() {
    // Comes first, so the controller is installed before any tab is constructed.
    mvc::control::FrontController::install<controls::FleetController>();
    _formationTab = rt::make<formation::FormationTab>();
    _enhanceTab = rt::make<enhance::EnhanceTab>();
    _equipmentTab = rt::make<equipment::EquipmentTab>();
    _captainTab = rt::make<captain::CaptainTab>();
    _spiritTab = rt::make<spirit::SpiritTab>();
    // The order of these calls, not of the constructions above, gives the order of the tabs. Each
    // call pairs a tab with its window name and two language keys, which have to be kept together
    // when rows are moved.
    addPanel(_equipmentTab, WindowName::FLEET_EQUIPMENT_TAB, lang(u"1400300"), lang(u"1400301"), true);
    addPanel(_enhanceTab, WindowName::FLEET_ENHANCE_TAB, lang(u"1400200"), lang(u"1400201"), true);
    addPanel(_formationTab, WindowName::FLEET_FORMATION_TAB, lang(u"1400100"), lang(u"1400101"), true);
    addPanel(_captainTab, WindowName::FLEET_CAPTAIN_TAB, lang(u"1400341"), lang(u"1400345"), true);
    addPanel(_spiritTab, WindowName::FLEET_SPIRIT_TAB, lang(u"1400349"), lang(u"1400350"), true);
}

void Fleet::startup() { TabWindow::startup(); }
void Fleet::reset() { TabWindow::reset(); }

// The points come from whichever tab holds the control: the first ship from the formation tab, but
// the last ship from the enhancement tab.
rt::Ref<rt::Point> Fleet::getAcceptBtnPoint() { return _enhanceTab->getAcceptBtnPoint(); }
rt::Ref<rt::Point> Fleet::getTransformBtnPoint() { return _enhanceTab->getTransformBtnPoint(); }
rt::Ref<rt::Point> Fleet::getEquipmentPoint() { return _equipmentTab->getEquipmentPoint(); }
rt::Ref<rt::Point> Fleet::getFirstShipPoint() { return _formationTab->getFirstShipPoint(); }
rt::Ref<rt::Point> Fleet::getFormationAcceptBtnPoint() { return _formationTab->getFormationAcceptBtnPoint(); }
rt::Ref<rt::Point> Fleet::getBestEquipBtn() { return _equipmentTab->getBestEquipBtn(); }
rt::Ref<rt::Point> Fleet::getLastShipPoint() { return _enhanceTab->getLastShipPoint(); }
rt::Ref<rt::Point> Fleet::getFirstCaptainPoint() { return _captainTab->getFirstCaptainPoint(); }
// Lock, refresh, guide and spirit data calls belong to the spirit tab; books and cooldown values
// go to the enhancement tab.
void Fleet::setLockArray(const rt::Ref<rt::Array>& arr) { _spiritTab->setLockArray(arr); }
void Fleet::setLockGolds(const rt::Ref<rt::Array>& arr) { _spiritTab->setLockGolds(arr); }
void Fleet::setStrengBooks(const rt::Ref<rt::Array>& arr) { _enhanceTab->setStrengBooks(arr); }
void Fleet::setCdExps(const rt::Value& v) { _enhanceTab->setCdExps(v); }
void Fleet::initFreshBtnTip() { _spiritTab->initFreshBtnTip(); }
void Fleet::setSpiritData(const rt::Ref<utils::HashMap>& value) { _spiritTab->setSpiritData(value); }
void Fleet::refreshSpiritData(const rt::String& id) { _spiritTab->refreshSpiritData(id); }
void Fleet::guideFresh() { _spiritTab->guideFresh(); }
void Fleet::guideDivination() { _spiritTab->guideDivination(); }
void Fleet::gold_refresh_vip(std::uint32_t value) { _spiritTab->gold_refresh_vip(value); }

}  // namespace game::module::fleet
