/*
 * Configures the token cool-down for the story campaign, names the story window as the one to
 * open, and clears the shared seconds when the widget is reset.
 */
#include "game/module/gameUI/cdList/StoryCD.h"

#include "game/module/feature/FeatureViewKey.h"
#include "game/module/storyWindow/StoryWindowOpener.h"
#include "game/vo/main/CoolDownSimpleVO.h"

namespace game::module::gameUI::cdList {

RT_DEFINE_CLASS(StoryCD, "game.module.gameUI.cdList.StoryCD") { c.constructible(); }

using vo::main::CoolDownSimpleVO;

namespace {
// Values are matched by position, so the blanks in the middle hold places for the ones after them.
const CDWidget::Traits kTraits{u"story",
                           u"story",
                           feature::FeatureViewKey::CD_STORY,
                           CoolDownSimpleVO::STORY_TYPE,
                           u"200428",
                           u"200400",
                           u"200429",
                           u"200428",
                           u"",
                           u"",
                           u"200428",
                           u"200428",
                           0};
}  // namespace

StoryCD::StoryCD() : TokenCDWidget(kTraits) {}

void StoryCD::openWindow() { storyWindow::showStoryWindow(); }

void StoryCD::reset() {
    TokenCDWidget::reset();
    // The static belongs to the class, not to this widget; left standing, the old seconds would
    // still read as a running cool-down.
    LEFT_TIME() = 0;
}

}  // namespace game::module::gameUI::cdList
