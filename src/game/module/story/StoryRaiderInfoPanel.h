#pragma once
// The raider panel of a story target. So far it records the targets it was opened for (shown());
// the panel itself comes with the story's raiders.
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::vo::story {
class TargetVO;
}

namespace game::module::story {

class StoryRaiderInfoPanel : public rt::Object, public rt::Singleton<StoryRaiderInfoPanel> {
    RT_CLASS(StoryRaiderInfoPanel, rt::Object)
public:
    explicit StoryRaiderInfoPanel(Token);
    static void showPanel(const rt::Ref<vo::story::TargetVO>& target);
    const std::vector<rt::Ref<vo::story::TargetVO>>& shown() const { return _shown; }

private:
    std::vector<rt::Ref<vo::story::TargetVO>> _shown;
};

}  // namespace game::module::story
