#pragma once
// The new-player guide's story steps. So far the newest story and target that the story model
// reports to it; the steps come with the guide's story part.
#include <cstdint>

#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::vo::story {
class TargetVO;
}

namespace game::module::guide {

class GuideStoryManager : public rt::Object, public rt::Singleton<GuideStoryManager>,
                          protected GuideSteps {
    RT_CLASS(GuideStoryManager, rt::Object)
public:
    explicit GuideStoryManager(Token) {}
    void onCreated(Token) { init(); }

    // The highest story id of the last story list.
    std::uint32_t newStoryId = 0;
    // The last target of the newest story's forts that the static table knows; 0 after the
    // forts of another story were built.
    std::uint32_t newTargetId = 0;
    // The target the guide leads to; none yet.
    rt::Ref<vo::story::TargetVO> storyTargetVO;

    // Whether the guide is leading the player into a story; never yet.
    bool isGotoGuideStoryManager() const { return false; }
};

}  // namespace game::module::guide
