/*
 * Shows the popular-goods icon while its activity has goods and time left, and keeps its caption
 * up to date from the time updates on the main channel. show decides from the activity's record
 * whether the icon is wanted and starts listening; each update rewrites the caption, and one of 0
 * ends in hide, which stops listening. Both share _hearing, which keeps the listener to one at a
 * time.
 */
#include "game/module/gameUI/worldActivity/activity/WorldActivity.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/worldActivity/popular/Popular.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/SystemManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"

namespace game::module::gameUI::worldActivity::activity {

using utils::WorldGameActivityManager;

RT_DEFINE_CLASS(WorldActivity, "game.module.gameUI.worldActivity.activity.WorldActivity") {}

WorldActivity::WorldActivity()
    : ActivityIcon({u"worldActivity", u"currentWorldGameSimpleVO", WorldGameActivityManager::GAME_CATEGORY_POPULARL,
                    popular::Popular::KEY}) {
    setName(u"activity");
}

rt::String WorldActivity::titleOf(const vo::main::WorldGameVO& g) const {
    // A capacity of 0 gives no share: drawn as nothing left.
    const bool plenty = g.capacity != 0 && static_cast<double>(g.left) * 100 / g.capacity >= 10;
    return common::lang(u"2501035") + u"\n" +
           vo::item::ItemBasicVO::getColor(common::lang(u"2800003") + rt::toString(rt::Value(g.left)),
                                           plenty ? u"5ce44e" : u"ff1e00") +
           u"\n";
}

void WorldActivity::show() {
    const auto g = ownRecord();
    // A missing record, no goods or no seconds left all lead to hide, as does a feature that is
    // not shown.
    const bool wanted = g && g->left > 0 && g->left_seconds != 0;
    if (g) _title = titleOf(*g);
    if (!wanted || !model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::EXCHANGE_POPULAR)) {
        hide();
        return;
    }
    WorldGameActivityManager::getInstance()->initIConHandler(activity, g);
    addEvent();
    setVisible(true);
    reviewActivityColumn();
    // show may run again while the icon is visible; the flag stops a second registration.
    if (!_hearing) {
        _hearing = true;
        _listeners.on(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN), popular::Popular::CD_UPDATE,
                      this, &WorldActivity::populerLeftTimeUpdate);
    }
}

void WorldActivity::hide() {
    setVisible(false);
    if (_hearing) {
        _hearing = false;
        _listeners.off(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN), popular::Popular::CD_UPDATE,
                       this, &WorldActivity::populerLeftTimeUpdate);
    }
    // Cleared so that a click reads no stale time, as mouseClickHandler passes on whether any is
    // left.
    _timeLeft = 0;
    reviewActivityColumn();
}

void WorldActivity::populerLeftTimeUpdate(rt::Event& e) {
    auto* event = dynamic_cast<mvc::control::MvcEvent*>(&e);
    // An event of another type counts as 0 and so takes the closing path below.
    _timeLeft = event ? rt::toNumber(event->data) : 0;
    if (_timeLeft != 0) {
        // The record is read again on each update, so the quantity follows purchases; without one
        // the last title stays.
        if (const auto g = ownRecord()) _title = titleOf(*g);
        titleText->setHtmlText(_title + vo::item::ItemBasicVO::getColor(
                                            utils::GameFormat::getTimeStringByMillisecond(_timeLeft), countColor(_timeLeft)));
        return;
    }
    hide();
    utils::SystemManager::getInstance()->closeWorldGameByCategory(WorldGameActivityManager::GAME_CATEGORY_POPULARL);
}

void WorldActivity::mouseClickHandler(rt::MouseEvent&) { popular::Popular::enterActivityHarbor(_timeLeft > 0); }

}  // namespace game::module::gameUI::worldActivity::activity
