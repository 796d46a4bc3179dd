#pragma once
// The new-player guide's steps in the task window. So far it takes no step (the guide manager's chain asks
// it first and goes on); the steps come with the feature guide steps.
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideMainTaskManager : public rt::Object, public rt::Singleton<GuideMainTaskManager> {
    RT_CLASS(GuideMainTaskManager, rt::Object)
public:
    explicit GuideMainTaskManager(Token) {}

    // Whether these steps have taken the guide's step; never yet.
    bool isGotoGuideMainTaskManager() const { return false; }
};

}  // namespace game::module::guide
