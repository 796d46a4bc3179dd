#pragma once
// The new-player guide's steps in the church's blessings. So far it takes no step (the guide
// manager's chain asks it first and goes on); the steps come with the feature guide steps.
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideBlessManager : public rt::Object, public rt::Singleton<GuideBlessManager> {
    RT_CLASS(GuideBlessManager, rt::Object)
public:
    explicit GuideBlessManager(Token) {}

    // Whether these steps have taken the guide's step; never yet.
    bool isGotoGuideBlessManager() const { return false; }
};

}  // namespace game::module::guide
