/*
 * Configures the shop icon for the consume-reward activity through its constructor arguments, and
 * replaces its tip and click.
 */
#include "game/module/gameUI/worldActivity/consumeReward/ConsumeRewardActivity.h"

#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/utils/WorldGameActivityManager.h"

namespace game::module::gameUI::worldActivity::consumeReward {

using utils::WorldGameActivityManager;

RT_DEFINE_CLASS(ConsumeRewardActivity, "game.module.gameUI.worldActivity.consumeReward.ConsumeRewardActivity") {}

ConsumeRewardActivity::ConsumeRewardActivity()
    : ShopActivity({u"consumeRewardActivity", u"consumeRewardGameSimpleVO",
                    WorldGameActivityManager::GAME_CATEGORY_CONSUME_REWARD, KEY},
                   {u"CONSUME", 0}) {}
// The tip is a fixed text, so the record is not read and may lack its calendar entry.
rt::String ConsumeRewardActivity::tipOf(const vo::main::WorldGameVO&) const { return common::lang(u"30001591"); }

// Passes the category given in the constructor, so the assistant's activity tab receives this
// activity and not just the tab's name.
void ConsumeRewardActivity::mouseClickHandler(rt::MouseEvent&) {
    assistent::showAssistent(common::WindowName::ASSISTENT_ACTIVITY_TAB, category());
}

}  // namespace game::module::gameUI::worldActivity::consumeReward
