#pragma once
// The new-player guide's sailing steps, the second stage of the first-sailing task (a target of
// the sailing scene, "5"): on the sea chart with no window the world map points at the harbour
// to sail to (WorldManager::checkGuide); in the discovery scene with the new-harbour panel up
// during task 10, the arrow goes to the panel's go-to-harbour button ("040208").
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

    // Whether the sailing step is the guide's step (the new-harbour panel's step only when its
    // button gives a point, so that the chain goes on otherwise).
    bool isGotoGuideNavigateManager();
};

}  // namespace game::module::guide
