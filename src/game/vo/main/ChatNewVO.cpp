/*
 * Registers the bindable bulletin for reflection, with BulletinSimpleVO's full type included for
 * it.
 */
#include "game/vo/main/ChatNewVO.h"

#include "game/vo/main/BulletinSimpleVO.h"

namespace game::vo::main {

RT_DEFINE_CLASS(ChatNewVO, "game.vo.main.ChatNewVO") {
    c GAME_REGISTER_BINDABLE(bulletin).constructible();
}

ChatNewVO::ChatNewVO() = default;

}  // namespace game::vo::main
