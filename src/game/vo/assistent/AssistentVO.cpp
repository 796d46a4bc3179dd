#include "game/vo/assistent/AssistentVO.h"

#include "game/utils/HashMap.h"

namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentVO, "game.vo.assistent.AssistentVO") {
    c.var(u"onlineRewards", &AssistentVO::onlineRewards)
        .var(u"inviteRewards", &AssistentVO::inviteRewards)
        .var(u"roleActivityVO", &AssistentVO::roleActivityVO)
        .constructible();
}

AssistentVO::AssistentVO() = default;
AssistentVO::~AssistentVO() = default;

}  // namespace game::vo::assistent
