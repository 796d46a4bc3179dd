/*
 * Combines two records in one row: the upgrade record drives the time, while the ship record is
 * kept apart and handed out through countsRecord. Either one arriving redraws the row, but only
 * the upgrade record goes through timerSteps. Ticks lower the seconds and copy them to the shared
 * static before announcing them.
 */
#include "game/module/gameUI/cdList/UpgradeCD.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::gameUI::cdList {

RT_DEFINE_CLASS(UpgradeCD, "game.module.gameUI.cdList.UpgradeCD") { c.constructible(); }

using vo::main::CoolDownSimpleVO;

namespace {
const CDWidget::Traits kTraits{u"upgrade",
                           u"upgrade",
                           feature::FeatureViewKey::CD_FLEET,
                           CoolDownSimpleVO::UPGRADE_TYPE,
                           u"200432",
                           u"200400",
                           u"200433",
                           u"200431",
                           u"",
                           u"upgradeCDUpdate"};
}  // namespace

UpgradeCD::UpgradeCD() : CDWidget(kTraits) {
    // The second binding brings the ship record; until one arrives, countsRecord returns null.
    bindAlso(CoolDownSimpleVO::SHIP_TYPE, [this](const rt::Value& v) { updateEnhance(v); });
    addTokenBtn->setVisible(false);
    _listeners.on(*addTokenBtn, rt::MouseEvent::CLICK, this, &UpgradeCD::addTokenHandler);
}

void UpgradeCD::updateEnhance(const rt::Value& value) {
    _coolDownSimpleShipVO = value.as<CoolDownSimpleVO>();
    review();
}

void UpgradeCD::update(const rt::Value& value) {
    const auto record = value.as<CoolDownSimpleVO>();
    timerSteps(record);
    // Passes _leftTime as timerSteps left it, so the two calls cannot be swapped.
    setLeftTime(_leftTime);
    _coolDownSimpleVO = record;
    review();
}

void UpgradeCD::onTick() {
    _leftTime -= 1;
    // Written before setLeftTime, so a listener that reads the static gets the new figure: 120 is
    // already 119.
    LEFT_TIME() = static_cast<std::int32_t>(_leftTime);
    setLeftTime(_leftTime);
    review();
}

void UpgradeCD::openWindow() { fleet::showFleet(common::WindowName::FLEET_ENHANCE_TAB); }

void UpgradeCD::addTokenHandler(rt::MouseEvent&) {
    using setting::AutoBuySettingManager;
    // One event serves both ways of buying, so the direct purchase and the dialog carry the same
    // title and count.
    auto event = rt::make<events::role::PurchaseTokenEvent>(common::lang(u"200430"), CoolDownSimpleVO::SHIP_TYPE,
                                                            _coolDownSimpleVO, 1);
    if (AutoBuySettingManager::getInstance()->getAutoSetting(CoolDownSimpleVO::SHIP_TYPE, AutoBuySettingManager::TOKEN))
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, event);
    else
        BuyTokenPanel::showPanel(event, nullptr);
}

}  // namespace game::module::gameUI::cdList
