#pragma once
// The dialogue of a task submission: a bindable list of NpcSingleMsgVO.
#include "game/utils/bind/Data.h"
#include "rt/Forward.h"

namespace game::vo::main {

class NpcMsgVO : public utils::bind::Data {
    RT_CLASS(NpcMsgVO, utils::bind::Data)
public:
    NpcMsgVO();

    GAME_BINDABLE(rt::Ref<rt::Array>, dialogs);

    // One line per entry of data (a list), in order.
    static rt::Ref<NpcMsgVO> getInstanceByObject(const rt::Value& data);
};

}  // namespace game::vo::main
