/*
 * Runs the picture, caption and countdown of the shop icon, with hooks for a sibling icon to vary
 * the tip, the tick and the arrival. A game change stores the time left and starts the timer;
 * ticks then renew the time and caption until it runs out, when the icon is hidden and the timer
 * released. Visibility is decided in show(), which reads the stored time and the current record,
 * so the time must be stored before it is called.
 */
#include "game/module/gameUI/worldActivity/shop/ShopActivity.h"

#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/exchange/ShopPanel.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/MovieClip.h"

namespace game::module::gameUI::worldActivity::shop {

using utils::WorldGameActivityManager;

RT_DEFINE_CLASS(ShopActivity, "game.module.gameUI.worldActivity.shop.ShopActivity") {}

// Delegates to the protected constructor, through which a subclass can pass its own kind and
// picture.
ShopActivity::ShopActivity()
    : ShopActivity({u"shopActivity", u"shopWorldGameSimpleVO", WorldGameActivityManager::GAME_CATEGORY_SHOP, KEY},
                   {u"SHOP", 50}) {}
ShopActivity::ShopActivity(Kind kind, Picture picture) : ActivityIcon(std::move(kind)), _picture(std::move(picture)) {}
rt::String ShopActivity::tipOf(const vo::main::WorldGameVO& g) const {
    return g.info ? g.info->introduction : rt::String::empty();
}

// Works the time out from the record instead of subtracting from the last value, so a late tick
// adds no error. Without a record it gives 0, which makes onTimer() end the count.
double ShopActivity::tickTimeLeft() {
    const auto r = record();
    return r ? timeLeft(*r) : 0;
}

void ShopActivity::writeCaption(const vo::main::WorldGameVO& g) {
    writeCount(firstLine(g), timeLeftValue());
}

void ShopActivity::onWorldGameChange(const rt::Value& value) {
    const auto r = runningRecord(value);
    // A value that yields no running record leaves picture, caption and timer as they were.
    if (!r) return;
    while (activity->numChildren() > 0) activity->removeChildAt(0);
    // The clip has just been emptied, so a repeated update replaces the picture instead of
    // stacking another on it.
    auto picture = rt::make<components::GameLoader>(utils::ImgUrlUtil::getActivityIcon(_picture.name), _picture.size,
                                                    _picture.size, true, false);
    picture->setName(u"picture");
    utils::Initialization::init(picture, activity.get());
    // Stored first because arrived(), the caption and show() all work from timeLeftValue().
    setLeftTime(timeLeft(*r));
    arrived(timeLeftValue());
    writeCaption(*r);
    if (r->info) utils::ToolTipUtil::getInstance(self<rt::DisplayObject>())->setToolTip(tipOf(*r));
    // show() can still hide the icon, for instance in another scene; the timer stays registered
    // then, as this class's hide() does not release it.
    if (r->left_seconds != 0 && r->left > 0) {
        registerTimer();
        show();
    } else {
        hide();
        releaseTimer();
    }
}

void ShopActivity::onTimer(rt::TimerEvent&) {
    setLeftTime(tickTimeLeft());
    if (timeLeftValue() > 0) {
        // A tick without a record keeps the old caption.
        if (const auto r = record()) writeCaption(*r);
        return;
    }
    hide();
    releaseTimer();
}

void ShopActivity::show() {
    const auto r = record();
    // The level test admits 40 and turns away 39. A role not yet present also keeps the icon
    // hidden.
    const bool holds = timeLeftValue() > 0 && r && r->left >= 1 && r->left_seconds != 0 && inHomeScene() && _main &&
                       _main->role() && _main->role()->level > 39;
    if (!holds) {
        hide();
        return;
    }
    setVisible(true);
    reviewActivityColumn();
}

void ShopActivity::hide() {
    setVisible(false);
    reviewActivityColumn();
}

void ShopActivity::mouseClickHandler(rt::MouseEvent&) { exchange::ShopPanel::showPanel(rt::null); }

}  // namespace game::module::gameUI::worldActivity::shop
