#pragma once
// The new-player guide's story steps. For a task with a story target (the guide document's story
// entry) it leads to that story's row in the story window ("040231"), then on the story map to
// the target's fort ("040232") and its target cell ("040233"); for a task that names the story
// window without one, to the newest story the server opened and its newest target. The story
// model writes the newest story and target; the story map asks isGotoGuideStoryManager when it
// centres (and then centres on the target's fort).
#include <cstdint>
#include <vector>

#include "game/module/guide/GuideSteps.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideStoryManager : public rt::Object, public rt::Singleton<GuideStoryManager>, protected GuideSteps {
    RT_CLASS(GuideStoryManager, rt::Object)
public:
    explicit GuideStoryManager(Token) {}
    void onCreated(Token) { init(); }

    // The highest story id of the last story list (the last listed).
    std::uint32_t newStoryId = 0;
    // The last target of the newest story's forts that the static table knows; 0 after the
    // forts of another story were built.
    std::uint32_t newTargetId = 0;

    // The static record of the current task's story target, or null; renewed at every
    // isGotoGuideStoryManager.
    rt::Ref<vo::story::TargetVO> storyTargetVO;

    // Whether the story step is the guide's step (then it has pointed, or left the map's own
    // arrow). Refreshes the task's story target first.
    bool isGotoGuideStoryManager();

    // The forts from the target's fort back towards the current one (the target's first, the
    // current one not in it), along each fort's previous fort.
    static std::vector<std::uint32_t> getFortsArray(std::uint32_t currentFortsID, std::uint32_t targetFortsID,
                                                    std::uint32_t storyID);
    // The fort to point at: the target's fort (the first of that list) unless it is the current
    // one; null when the story has no such fort.
    static rt::Ref<vo::story::FortsVO> getGuideForts(std::uint32_t currentFortsID, std::uint32_t targetFortsID,
                                                     std::uint32_t storyID);

private:
    void goGuide();
    void guideStoryScene(std::uint32_t storyID);
    void guideStoryForts(std::uint32_t fortsID);
    void guideStoryTarget(std::uint32_t targetID);
    // The story window shows the list (main or side stories) that holds the story.
    bool listShows(std::uint32_t storyID) const;
    std::uint32_t selectedStory() const;

    std::uint32_t _storyTargetID = 0;
};

}  // namespace game::module::guide
