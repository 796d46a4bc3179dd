#pragma once
// The new-player guide's steps in the item window. So far it takes no step (the guide manager's
// chain asks it first and goes on); the steps come with the feature guide steps.
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideItemsManager : public rt::Object, public rt::Singleton<GuideItemsManager> {
    RT_CLASS(GuideItemsManager, rt::Object)
public:
    explicit GuideItemsManager(Token) {}

    // Whether these steps have taken the guide's step; never yet.
    bool isGotoGuideItemsManager() const { return false; }
};

}  // namespace game::module::guide
