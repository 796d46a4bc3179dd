#pragma once
// The new-player guide. So far it records what the views ask of it, in order (calls()): the
// re-checks of its progress data (checkData) and the ends of the steps that wait for a window
// or tab (clickTargetTabEndGuide, closeTargetTabShowDialogue), and holds the current guide
// task's target as it is given (currentGuideTarget); the guide itself comes with the tasks and
// guide.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt {
class Dictionary;
class Point;
}
namespace game::vo::guide {
class GuideTragetVO;
}

namespace game::module::guide {

class GuideManager : public rt::Object, public rt::Singleton<GuideManager> {
    RT_CLASS(GuideManager, rt::Object)
public:
    explicit GuideManager(Token);

    // Whether the guide may show its next pointer.
    bool canShowGuide = true;

    void checkData();
    // The window or tab name was opened (the step waiting for it ends).
    void clickTargetTabEndGuide(const rt::String& name);
    // The window or tab name was closed (the step's dialogue follows).
    void closeTargetTabShowDialogue(const rt::String& name);

    // Rebuilds the guide from the guide layout document (Constants::UIC_GUIDE).
    void init();
    // The target of the current guide task; null when the guide has none.
    const rt::Ref<vo::guide::GuideTragetVO>& currentGuideTarget() const { return _currentGuideTarget; }
    void currentGuideTarget(const rt::Ref<vo::guide::GuideTragetVO>& value) { _currentGuideTarget = value; }

    // The arrow positions (GuidePositionVO) by key ("2": the way to the city's market).
    rt::Ref<rt::Dictionary> guidePositionDict;
    // Shows the guide's arrow with the text at a stage point.
    void guideOperate(const rt::Ref<rt::Point>& p, const rt::String& textID = u"040202", std::uint32_t arrow = 3,
                      std::uint32_t arrowType = 1);

    // The skill the guide's task of that id wants studied (0 when none), and the number of
    // levels it studies at once. The guide's skill steps come with the guide; until then they
    // are the ones given to skillTarget.
    std::uint32_t getSkillTargetIDByTaskID(std::int32_t taskID) const;
    std::uint32_t getSkillLevelByTaskID(std::int32_t taskID) const;
    void skillTarget(std::int32_t taskID, std::uint32_t skillID, std::uint32_t levels);
    // The equipment level the guide's task of that id wants reached (0 when none); the guide's
    // strengthen steps come with the guide.
    std::uint32_t getStrengthenLevelDictByTaskID(std::int32_t) const { return 0; }

    std::size_t checkDataCalls() const { return _checkDataCalls; }
    // Every call, in order: "init", "checkData", "clickTargetTabEndGuide:<name>",
    // "closeTargetTabShowDialogue:<name>", "guideOperate:<x>,<y>|<textID>|<arrow>|<arrowType>".
    const std::vector<rt::String>& calls() const { return _calls; }

private:
    std::size_t _checkDataCalls = 0;
    std::vector<rt::String> _calls;
    rt::Ref<vo::guide::GuideTragetVO> _currentGuideTarget;
    struct SkillTarget {
        std::uint32_t skillID = 0, levels = 0;
    };
    std::map<std::int32_t, SkillTarget> _skillTargets;
};

}  // namespace game::module::guide
