/*
 * Turns one raw row into a dialogue line, in two steps: plain fields by name, then the talks.
 */
#include "game/vo/main/NpcSingleMsgVO.h"

#include "game/vo/VOUtil.h"
#include "rt/Array.h"

namespace game::vo::main {

RT_DEFINE_CLASS(NpcSingleMsgVO, "game.vo.main.NpcSingleMsgVO") {
    c.var(u"position", &NpcSingleMsgVO::position)
        .var(u"actor", &NpcSingleMsgVO::actor)
        .var(u"head", &NpcSingleMsgVO::head)
        .var(u"talks", &NpcSingleMsgVO::talks)
        .constructible();
}

NpcSingleMsgVO::NpcSingleMsgVO() : talks(rt::make<rt::Array>()) {}

rt::Ref<NpcSingleMsgVO> NpcSingleMsgVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<NpcSingleMsgVO>();
    // talks is held out of the copy by name so that the array made in the constructor stays in
    // place for the loop below to fill.
    VOUtil::copyRow(*vo, object, {u"talks"});
    if (auto list = VOUtil::member(object, u"talks").as<rt::Array>())
        for (std::size_t i = 0; i < list->length(); ++i) vo->talks->push(list->get(i));
    return vo;
}

}  // namespace game::vo::main
