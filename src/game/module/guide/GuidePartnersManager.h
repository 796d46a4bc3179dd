#pragma once
// The new-player guide's steps in the partners window. So far it takes no step (the guide manager's
// chain asks it first and goes on); the steps come with the feature guide steps.
#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuidePartnersManager : public rt::Object, public rt::Singleton<GuidePartnersManager>,
                             protected GuideSteps {
    RT_CLASS(GuidePartnersManager, rt::Object)
public:
    explicit GuidePartnersManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether these steps have taken the guide's step; never yet.
    bool isGotoGuidePartnersManager() const { return false; }
};

}  // namespace game::module::guide
