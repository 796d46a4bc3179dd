#pragma once
// The task guide's links in game texts. So far it records the texts asked for (asked(), the
// ids in order) and answers an empty text, records the guide links followed (linkGuides()), and
// holds the skill a task link asked to show; the links come with the tasks and guide.
#include <cstdint>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt {
class Array;
}
namespace game::vo::skills {
class SkillVO;
}

namespace game::module::task {

class TaskGuideManager : public rt::Object, public rt::Singleton<TaskGuideManager> {
    RT_CLASS(TaskGuideManager, rt::Object)
public:
    explicit TaskGuideManager(Token);

    // The task guide's description text of the id value, coloured.
    rt::String getTransferString(const rt::String& value, const rt::String& color = u"2f70b4");
    const std::vector<rt::String>& asked() const { return _asked; }
    // Takes the player to the feature a guide link names (the link text without its
    // "showLinkGuide"); so far the texts are kept in linkGuides(), in order.
    void checkLinkGuide(const rt::String& str);
    const std::vector<rt::String>& linkGuides() const { return _linkGuides; }

    // The skill a task link asked the skills window to show (null when none) and the task
    // target's title; clearSkillTabLinkGuideHandler forgets the skill.
    rt::Ref<vo::skills::SkillVO> skillVO;
    rt::String targetTitle = rt::String::empty();
    void clearSkillTabLinkGuideHandler() { skillVO = nullptr; }
    // The equipment definition a task link asked the strengthen tab to show (0 when none);
    // clearStrengthenTabLinkGuideHandler forgets it.
    std::uint32_t targetEquipmentId = 0;
    void clearStrengthenTabLinkGuideHandler() { targetEquipmentId = 0; }

    // The forts of a story a task link asked for (FortsVO each); the navigation to the linked
    // fort comes with the task links. storyByData keeps the last list handed over.
    void gotoStoryByData(const rt::Ref<rt::Array>& forts) { storyByData = forts; }
    rt::Ref<rt::Array> storyByData;
    // The story a task link waits for in the story list; the story tab clears it when hidden.
    std::uint32_t storyId = 0;
    // The divination link: opens the spirit card divination board.
    void showDiHandler();

private:
    std::vector<rt::String> _asked;
    std::vector<rt::String> _linkGuides;
};

}  // namespace game::module::task
