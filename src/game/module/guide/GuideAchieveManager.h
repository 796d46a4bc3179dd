#pragma once
// The new-player guide's step in the achievement window: on the miracle catalogue ("findingTab",
// the target's tab and the shown one) the arrow goes to its report button ("040243"); without
// the button the guide is hidden and the chain goes on.
#include "game/module/guide/GuideSteps.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideAchieveManager : public rt::Object, public rt::Singleton<GuideAchieveManager>,
                            protected GuideSteps {
    RT_CLASS(GuideAchieveManager, rt::Object)
public:
    explicit GuideAchieveManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether the achievement window's step is the guide's step (then it has pointed).
    bool isGotoGuideAchieveManager();
    // As the discovery steps' operations of the same names.
    void hideDiscoverGuide();
    void guideScene(const rt::Ref<rt::Point>& p);
};

}  // namespace game::module::guide
