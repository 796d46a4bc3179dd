#pragma once
// The new-player guide's steps in the achievement window. So far it takes no step (the guide
// manager's chain asks it first and goes on); the steps come with the feature guide steps.
#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideAchieveManager : public rt::Object, public rt::Singleton<GuideAchieveManager>,
                            protected GuideSteps {
    RT_CLASS(GuideAchieveManager, rt::Object)
public:
    explicit GuideAchieveManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether these steps have taken the guide's step; never yet.
    bool isGotoGuideAchieveManager() const { return false; }
};

}  // namespace game::module::guide
