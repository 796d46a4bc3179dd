#pragma once
// The new-player guide's steps in the church's blessings. So far it takes no step (the guide
// manager's chain asks it first and goes on); the steps come with the feature guide steps.
#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideBlessManager : public rt::Object, public rt::Singleton<GuideBlessManager>,
                          protected GuideSteps {
    RT_CLASS(GuideBlessManager, rt::Object)
public:
    explicit GuideBlessManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether these steps have taken the guide's step; never yet.
    bool isGotoGuideBlessManager() const { return false; }
};

}  // namespace game::module::guide
