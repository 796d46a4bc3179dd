#pragma once
// The new-player guide's steps in the governor window, on the tab that is both the target's and
// the shown one: the promotion button ("040247"), the peerages' report button ("040246"), the
// harbour arena's fight button ("040249") and the investment tab's input field ("040277", the
// horizontal arrow). The step is the tab's with or without a point. Once an amount is typed,
// the investment tab hands its invest button to guideInvest ("040248") and its input gives no
// point, so the chain leaves that arrow in place.
#include "game/module/guide/GuideSteps.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideGovernorManager : public rt::Object, public rt::Singleton<GuideGovernorManager>,
                             protected GuideSteps {
    RT_CLASS(GuideGovernorManager, rt::Object)
public:
    explicit GuideGovernorManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether a governor tab's step is the guide's step.
    bool isGotoGuideGovernorManager();

    // The investment step: point at the invest button p, while the investment tab is the
    // target's and the shown one (p null points nothing).
    void guideInvest(const rt::Ref<rt::Point>& p);
};

}  // namespace game::module::guide
