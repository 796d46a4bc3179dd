/*
 * Answers two calls about the governor window. The periodic check walks a table of tabs and lets
 * the first matching row point the arrow, while the investment tab itself calls in later to move
 * that arrow to its invest button. Both go through the ready and onTab tests inherited from
 * GuideSteps before anything is pointed at.
 */
#include "game/module/guide/GuideGovernorManager.h"

#include <cstdint>

#include "game/common/WindowName.h"
#include "game/module/governor/IGovernor.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideGovernorManager, "game.module.guide.GuideGovernorManager") {}

using common::WindowName;
using governor::IGovernor;

namespace {

// A governor tab's step: its hook on the window, its text and arrow.
struct TabStep {
    const char16_t* tab;
    rt::Ref<rt::Point> (IGovernor::*point)();
    const char16_t* textID;
    std::uint32_t arrow, arrowType;
};

// The last two numbers are passed on as arrow and arrowType. The investment row passes 4 and 1,
// the other rows 3 and 2.
const TabStep kTabSteps[] = {
    {WindowName::GOVERNOR_PROMOTION_TAB, &IGovernor::getPromotionBtnPoint, u"040247", 3, 2},
    {WindowName::GOVERNOR_PEERAGES_TAB, &IGovernor::getReportBtnPoint, u"040246", 3, 2},
    {WindowName::GOVERNOR_HARBOR_ARENA_TAB, &IGovernor::getFightBtnPoint, u"040249", 3, 2},
    {WindowName::GOVERNOR_INVEST_TAB, &IGovernor::getInputPoint, u"040277", 4, 1},
};

}  // namespace

bool GuideGovernorManager::isGotoGuideGovernorManager() {
    if (!ready()) return false;
    if (!windowStart()) return false;
    for (const TabStep& step : kTabSteps) {
        if (!onTab(step.tab)) continue;
        const auto governor = window<IGovernor>();
        // A missing window or a null point skips the arrow but still returns true, so
        // GuideManager::guideScene stops here and starts no way search.
        if (const auto p = governor ? (governor.get()->*step.point)() : nullptr)
            arrowAt(p, step.textID, step.arrow, step.arrowType);
        return true;
    }
    return false;
}

void GuideGovernorManager::guideInvest(const rt::Ref<rt::Point>& p) {
    if (!ready()) return;
    const auto t = target();
    if (!t || t->tab.isEmpty() || !onTab(WindowName::GOVERNOR_INVEST_TAB)) return;
    if (p) arrowAt(p, u"040248");
}

}  // namespace game::module::guide
