/*
 * Registers the assistant's six bindable properties with the reflection system under their own
 * names; the class adds no logic of its own, as storing and announcing come from the bindable
 * macros and their base.
 */
#include "game/vo/assistent/AssistentVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"

namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentVO, "game.vo.assistent.AssistentVO") {
    c GAME_REGISTER_BINDABLE(assistentTaskHashMap) GAME_REGISTER_BINDABLE(roleActivityVO)
        GAME_REGISTER_BINDABLE(assistentGameList) GAME_REGISTER_BINDABLE(assistentRedeemHashMap)
            GAME_REGISTER_BINDABLE(inviteRewards) GAME_REGISTER_BINDABLE(onlineRewards)
                .constructible();
}

AssistentVO::AssistentVO() = default;

}  // namespace game::vo::assistent
