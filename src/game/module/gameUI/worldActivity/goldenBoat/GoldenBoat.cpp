/*
 * Feeds one activity-column icon from the golden boat's world-game record. Each record change goes
 * through onWorldGameChange, which stores the seconds, sets the deadline and only then calls show,
 * because show refuses while TIME_LEFT is 0. The timer recomputes TIME_LEFT from the deadline
 * until it reaches 0, and a click either asks for the offer or reports the owned ship.
 */
#include "game/module/gameUI/worldActivity/goldenBoat/GoldenBoat.h"

#include <algorithm>
#include <cmath>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/display/GameTextField.h"
#include "game/events/fleet/FleetGetGoldenBoatEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/worldActivity/goldenBoat/GoldenBoatPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/MovieClip.h"

namespace game::module::gameUI::worldActivity::goldenBoat {

using utils::WorldGameActivityManager;

RT_DEFINE_CLASS(GoldenBoat, "game.module.gameUI.worldActivity.goldenBoat.GoldenBoat") {
    c.var(u"goldenBoatMc", &GoldenBoat::goldenBoatMc);
}

GoldenBoat::GoldenBoat()
    : ActivityIcon({u"goldenBoat", u"goldenBoatWorldGameSimpleVO", WorldGameActivityManager::GAME_CATEGORY_GOLDEN_BOAT, KEY}) {}

void GoldenBoat::started() {
    // The picture of this icon is goldenBoatMc; the shared click, hover and skin work on it.
    activity = goldenBoatMc;
    addEvent();
    utils::ToolTipUtil::getInstance(self<rt::DisplayObject>())->setToolTip(common::lang(u"2900002"));
    // Stays hidden until a record has been handled.
    setVisible(false);
    readCurrent();
}

// Tests every condition again on each call, so a caller may ask at any time; one that fails hides
// the icon instead of leaving it as it was.
void GoldenBoat::show() {
    const auto r = record();
    const bool holds = !model::MainModelLocator::getInstance()->is_goldship_exists && TIME_LEFT != 0 && r &&
                       r->left >= 1 && r->left_seconds != 0 && inHomeScene() &&
                       !WorldGameActivityManager::getInstance()->isHasGoldenBoat();
    if (!holds) {
        hide();
        return;
    }
    setVisible(true);
    reviewActivityColumn();
}

void GoldenBoat::hide() {
    setVisible(false);
    reviewActivityColumn();
}

// The way out for a missing record, one with no seconds left or one of another category. With
// TIME_LEFT at 0, a later show() keeps the icon hidden until a new record sets it.
void GoldenBoat::stopCount() {
    hide();
    TIME_LEFT = 0;
    releaseTimer();
}

void GoldenBoat::onWorldGameChange(const rt::Value& value) {
    const auto r = value.as<vo::main::WorldGameVO>();
    if (!r || r->left_seconds == 0 || r->category != category()) {
        stopCount();
        return;
    }
    WorldGameActivityManager::getInstance()->initIConHandler(goldenBoatMc, r);
    TIME_LEFT = r->left_seconds;
    // The deadline is in milliseconds: 90 seconds become 90000. The cast comes first, so the
    // product is computed as a double.
    startDeadline(static_cast<double>(r->left_seconds) * 1000);
    titleText->setHtmlText(common::lang(u"2900001") + u"\n" +
                           vo::item::ItemBasicVO::getColor(common::lang(u"2900010"), u"5ce44e"));
    // With nothing left to take, the icon hides and ticks stop, though TIME_LEFT keeps the
    // record's seconds.
    if (r->left > 0) {
        registerTimer();
        show();
    } else {
        hide();
        releaseTimer();
    }
}

// The seconds left come from the deadline (a tick late or missed does not stretch the count).
void GoldenBoat::onTimer(rt::TimerEvent&) {
    // Rounds to the nearest second: 1400 ms gives 1 and 400 ms gives 0, so the icon can hide up to
    // half a second early. The max keeps a late tick from going below 0.
    TIME_LEFT = std::max(0.0, std::round(deadlineLeft() / 1000));
    if (TIME_LEFT > 0) return;
    hide();
    releaseTimer();
}

void GoldenBoat::mouseClickHandler(rt::MouseEvent&) {
    const auto r = record();
    if (!r) return;
    // An owner never sends the request: if the ship table or its target_id row is absent, the
    // click does nothing.
    if (WorldGameActivityManager::getInstance()->isHasGoldenBoat()) {
        const auto ships = staticTable(&common::StaticData::shipsStaticData);
        const auto ship = ships ? ships->getValueByKey(rt::Value(r->target_id)).as<vo::shipyard::ShipSimpleVO>() : nullptr;
        if (ship) GoldenBoatPanel::ownedShipMessage(*ship);
        return;
    }
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MAIN, rt::make<events::fleet::FleetGetGoldenBoatEvent>(rt::toString(rt::Value(r->game_id))));
}

}  // namespace game::module::gameUI::worldActivity::goldenBoat
