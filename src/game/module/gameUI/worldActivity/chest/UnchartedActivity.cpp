/*
 * Fits the common activity icon to the uncharted activity: the constructor names the layout, the
 * model's record and the category, and the overrides supply the tip and the click's request.
 */
#include "game/module/gameUI/worldActivity/chest/UnchartedActivity.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/events/uncharted/GetGameUnchartedEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/main/WorldGameVO.h"

namespace game::module::gameUI::worldActivity::chest {

using utils::WorldGameActivityManager;

RT_DEFINE_CLASS(UnchartedActivity, "game.module.gameUI.worldActivity.chest.UnchartedActivity") {}

// The layout is the chest icon's, so the instance gets a name of its own to tell the two apart.
UnchartedActivity::UnchartedActivity()
    : ActivityIcon({u"chestActivity", u"unchartedWorldGameSimpleVO", WorldGameActivityManager::GAME_CATEGORY_UNCHARTED,
                    KEY}) {
    setName(u"unchartedActivity");
}
// Reads record.info without a check, so the caller must pass a record that has its calendar entry.
void UnchartedActivity::runningTip(const vo::main::WorldGameVO& record) {
    setTip(record.info->title + u":" + common::lang(u"2700045"), true);
}

void UnchartedActivity::mouseClickHandler(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::uncharted::GetGameUnchartedEvent>());
}

}  // namespace game::module::gameUI::worldActivity::chest
