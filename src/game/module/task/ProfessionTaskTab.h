#pragma once
// The task window's profession tab: so far an empty tab of its window that answers the guide's
// two questions with nothing; its list, profession row and requests come with its feature.
#include "game/display/GameSprite.h"

namespace rt {
class Point;
}
namespace game::vo::task {
class TaskSimpleVO;
}

namespace game::module::task {

class ProfessionTaskTab : public display::GameSprite {
    RT_CLASS(ProfessionTaskTab, display::GameSprite)
public:
    ProfessionTaskTab();
    ~ProfessionTaskTab() override;

    rt::Ref<rt::Point> getAcceptBtnPoint() { return nullptr; }
    rt::Ref<vo::task::TaskSimpleVO> getSelectTask() { return nullptr; }
};

}  // namespace game::module::task
