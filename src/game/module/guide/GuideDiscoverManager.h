#pragma once
// The new-player guide's steps in the discovery scene. So far it counts the scene's requests to
// hide the discovery hint (hideDiscoverGuide: the treasure map window opened); the steps come
// with the tasks and guide.
#include <cstdint>

#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideDiscoverManager : public rt::Object, public rt::Singleton<GuideDiscoverManager>,
                             protected GuideSteps {
    RT_CLASS(GuideDiscoverManager, rt::Object)
public:
    explicit GuideDiscoverManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether these steps have taken the guide's step (the guide manager's chain); never yet.
    bool isGotoGuideDiscoverManager() const { return false; }

    // Hides the discovery guide's hint.
    void hideDiscoverGuide();
    std::uint32_t discoverGuideHidden() const { return _discoverGuideHidden; }

private:
    std::uint32_t _discoverGuideHidden = 0;
};

}  // namespace game::module::guide
