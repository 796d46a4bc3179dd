#pragma once
// The new-player guide's steps on the sea chart. So far it takes no step (the guide manager's chain
// asks it first and goes on); the steps come with the feature guide steps.
#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideNavigateManager : public rt::Object, public rt::Singleton<GuideNavigateManager>,
                             protected GuideSteps {
    RT_CLASS(GuideNavigateManager, rt::Object)
public:
    explicit GuideNavigateManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether these steps have taken the guide's step; never yet.
    bool isGotoGuideNavigateManager() const { return false; }
};

}  // namespace game::module::guide
