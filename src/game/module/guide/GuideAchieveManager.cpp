/*
 * Decides whether the guide's current step is the report button of the achievement window and
 * points the arrow there. The discovery operations are passed on to GuideDiscoverManager.
 */
#include "game/module/guide/GuideAchieveManager.h"

#include "game/common/WindowName.h"
#include "game/module/achievement/IAchievement.h"
#include "game/module/guide/GuideDiscoverManager.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideAchieveManager, "game.module.guide.GuideAchieveManager") {}

using common::WindowName;

bool GuideAchieveManager::isGotoGuideAchieveManager() {
    if (!ready()) return false;
    if (!target()) {
        hideGuide();
        return false;
    }
    // Here the guide is left as it is; only a missing target or a missing button hides it.
    if (!hasWindow() || !onTab(WindowName::ACHIEVEMENT_FINDING_TAB)) return false;
    const auto achievements = window<achievement::IAchievement>();
    const auto p = achievements ? achievements->getReportBtn() : nullptr;
    if (!p) {
        hideGuide();
        return false;
    }
    arrowAt(p, u"040243");
    return true;
}

void GuideAchieveManager::hideDiscoverGuide() { GuideDiscoverManager::getInstance()->hideDiscoverGuide(); }

void GuideAchieveManager::guideScene(const rt::Ref<rt::Point>& p) { GuideDiscoverManager::getInstance()->guideScene(p); }

}  // namespace game::module::guide
