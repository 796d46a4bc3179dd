#pragma once
// The chat bulletin state: the bindable bulletin block.
#include "game/utils/bind/Data.h"

namespace game::vo::main {

class BulletinSimpleVO;

class ChatNewVO : public utils::bind::Data {
    RT_CLASS(ChatNewVO, utils::bind::Data)
public:
    ChatNewVO();

    GAME_BINDABLE(rt::Ref<BulletinSimpleVO>, bulletin);
};

}  // namespace game::vo::main
