#include "game/vo/task/DictGuideConfigVO.h"


namespace game::vo::task {

RT_DEFINE_CLASS(DictGuideConfigVO, "game.vo.task.DictGuideConfigVO") {
    c.constructible();
}

}  // namespace game::vo::task
