/*
 * Ties a running calendar entry to a fort and its story: the record's target_id finds the fort,
 * and the fort's story_id finds the story. The tip needs both, while a click needs only the fort.
 * A game change goes on to the base class, after which the deadline is started from the stored
 * time; ticks read that deadline until it passes and then end the game.
 */
#include "game/module/gameUI/worldActivity/story/StoryActivity.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/events/story/GetStoryEvent.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "rt/MovieClip.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StorySimpleVO.h"

namespace game::module::gameUI::worldActivity::story {

using utils::WorldGameActivityManager;

RT_DEFINE_CLASS(StoryActivity, "game.module.gameUI.worldActivity.story.StoryActivity") {}

namespace {
// Gives null when the fort table is not there, so callers test the result before using it.
rt::Ref<vo::story::FortsVO> fortOf(const vo::main::WorldGameVO& r) {
    const auto forts = activity::ActivityIcon::staticTable(&common::StaticData::storyFortStaticData);
    return forts ? forts->getValueByKey(rt::Value(r.target_id)).as<vo::story::FortsVO>() : nullptr;
}
}  // namespace

StoryActivity::StoryActivity()
    : ActivityIcon({u"storyActivity", u"storyActivityWorldGameSimpleVO", WorldGameActivityManager::GAME_CATEGORY_STORY, KEY}) {}
std::uint32_t StoryActivity::feature() const { return feature::FeatureName::STORY; }

void StoryActivity::onWorldGameChange(const rt::Value& value) {
    const auto r = value.as<vo::main::WorldGameVO>();
    // These tests guard the tip alone, keeping another category's record from changing it; the
    // base class receives the value in every case.
    if (r && r->left_seconds != 0 && r->category == category()) {
        if (const auto fort = fortOf(*r)) {
            const auto stories = staticTable(&common::StaticData::storyStaticData);
            // If the fort or the story is not found, the tip set earlier stays.
            const auto story = stories ? stories->getValueByKey(rt::Value(fort->story_id)).as<vo::story::StorySimpleVO>() : nullptr;
            if (story)
                utils::ToolTipUtil::getInstance(activity)->setToolTip(common::lang(u"3200002") + story->title + u"\n" +
                                                                      common::lang(u"3200003") + fort->title + u"\n" +
                                                                      common::lang(u"3200004"));
        }
    }
    // Runs before the deadline is started, because the deadline takes the time left as it stands
    // after the base class has handled the value. A time of 0 or less starts none.
    ActivityIcon::onWorldGameChange(value);
    if (timeLeftValue() > 0) startDeadline(timeLeftValue());
}

// The count goes toward the deadline set when the event arrived (a tick late or missed does not
// stretch it).
void StoryActivity::onTimer(rt::TimerEvent&) {
    // TIME_LEFT, read below, is the store this class hands to the base through timeLeftStore().
    setLeftTime(deadlineLeft());
    if (TIME_LEFT > 0) {
        const auto r = record();
        // Without a calendar entry there is no title to write, so the caption is left alone while
        // the count goes on.
        if (!r || !r->info) return;
        writeCount(firstLine(*r), TIME_LEFT);
        return;
    }
    endGame();
}

void StoryActivity::mouseClickHandler(rt::MouseEvent&) {
    const auto r = record();
    if (!r) return;
    const auto fort = fortOf(*r);
    // A story_id of 0 names no story, so the click does nothing.
    if (!fort || fort->story_id == 0) return;
    // The guide is given the fort and story before the request for the story is dispatched.
    task::TaskGuideManager::getInstance()->storyActivityHandler(fort->fort_id, fort->story_id);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::story::GetStoryEvent>(fort->story_id, true));
}

}  // namespace game::module::gameUI::worldActivity::story
