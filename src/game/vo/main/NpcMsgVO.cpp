/*
 * Builds a bindable dialogue from a raw list, leaving each entry to NpcSingleMsgVO.
 */
#include "game/vo/main/NpcMsgVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/main/NpcSingleMsgVO.h"
#include "rt/Array.h"

namespace game::vo::main {

RT_DEFINE_CLASS(NpcMsgVO, "game.vo.main.NpcMsgVO") {
    c GAME_REGISTER_BINDABLE(dialogs).constructible();
}

// The list exists from construction, so getInstanceByObject can push at once and data that is not
// a list gives an empty dialogue.
NpcMsgVO::NpcMsgVO() : _dialogs(rt::make<rt::Array>()) {}

rt::Ref<NpcMsgVO> NpcMsgVO::getInstanceByObject(const rt::Value& data) {
    VOUtil::readByHand<NpcMsgVO>(data);
    auto vo = rt::make<NpcMsgVO>();
    if (auto list = data.as<rt::Array>())
        for (std::size_t i = 0; i < list->length(); ++i)
            vo->_dialogs->push(rt::Value(NpcSingleMsgVO::getInstanceByObject(list->get(i))));
    return vo;
}

}  // namespace game::vo::main
