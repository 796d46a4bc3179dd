/*
 * Counts a war phase down in whole seconds and shows its icon while the record and scene allow.
 * The start and later game changes take the same path through onWorldGameChange(), which stores
 * the seconds, decides visibility and follows the timer. Ticks then work on the stored seconds,
 * not on the record's.
 */
#include "game/module/gameUI/worldActivity/war/WarPhaseActivity.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/WorldGameVO.h"

namespace game::module::gameUI::worldActivity::war {

RT_DEFINE_CLASS(WarPhaseActivity, "game.module.gameUI.worldActivity.war.WarPhaseActivity") {}

WarPhaseActivity::WarPhaseActivity(const Phase& phase)
    : ActivityIcon(phase.kind), _lineId(phase.lineId), _countEvent(phase.countEvent) {}

// Writes the caption without a time first, so the icon has its text even if there is no record to
// start from.
void WarPhaseActivity::started() {
    writeTitle(false);
    hide();
    onWorldGameChange(rt::Value(record()));
}

void WarPhaseActivity::writeTitle(bool withTime) {
    rt::String text = common::lang(u"3300007") + u"\n" + common::lang(_lineId);
    if (withTime) {
        const double seconds = timeLeftValue();
        // The text takes seconds but the colour takes milliseconds: 600 seconds go in as 600000
        // and come out green, 599 as 599000 and come out red.
        text += u"\n" + vo::item::ItemBasicVO::getColor(utils::GameFormat::getTimeStringBySecond(rt::toInt32(seconds)),
                                                        countColor(seconds * 1000));
    }
    titleText->setHtmlText(text);
}

void WarPhaseActivity::show() {
    const auto r = ownRecord();
    if (!(timeLeftValue() > 0 && inHomeScene() && r && r->left > 0 && r->left_seconds != 0)) {
        hide();
        return;
    }
    setVisible(true);
    reviewActivityColumn();
}

void WarPhaseActivity::hide() {
    setVisible(false);
    reviewActivityColumn();
}

void WarPhaseActivity::onWorldGameChange(const rt::Value& value) {
    const auto r = runningRecord(value);
    if (!r) return;
    utils::WorldGameActivityManager::getInstance()->initIConHandler(activity, r);
    // Must precede show(), which hides the icon unless the stored time is above 0.
    setLeftTime(r->left_seconds);
    if (r->left > 0)
        show();
    else
        hide();
    // Called whether the icon was shown or hidden, since the count also feeds the published event.
    followTime();
}

void WarPhaseActivity::onTimer(rt::TimerEvent&) {
    // The event goes out before the end is tested, so listeners receive the 0 too: from 2 seconds,
    // the ticks publish 1 and then 0, and the second one hides the icon.
    setLeftTime(timeLeftValue() - 1);
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MAIN, rt::make<mvc::control::MvcEvent>(_countEvent, rt::Value(timeLeftValue())));
    if (timeLeftValue() < 1) {
        hide();
        releaseTimer();
        return;
    }
    if (record()) writeTitle(true);
}

}  // namespace game::module::gameUI::worldActivity::war
