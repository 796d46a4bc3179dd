#include "game/vo/main/NpcMsgVO.h"

#include "game/vo/main/NpcSingleMsgVO.h"
#include "rt/Array.h"

namespace game::vo::main {

RT_DEFINE_CLASS(NpcMsgVO, "game.vo.main.NpcMsgVO") {
    using A = rt::Ref<rt::Array>;
    c.hiddenVar(u"_dialogs", &NpcMsgVO::_dialogs)
        .accessor(u"dialogs", static_cast<A (NpcMsgVO::*)() const>(&NpcMsgVO::dialogs),
                  static_cast<void (NpcMsgVO::*)(const A&)>(&NpcMsgVO::dialogs))
        .constructible();
}

NpcMsgVO::NpcMsgVO() : _dialogs(rt::make<rt::Array>()) {}
NpcMsgVO::~NpcMsgVO() = default;

void NpcMsgVO::dialogs(const rt::Ref<rt::Array>& value) { valueChanged(u"dialogs", u"_dialogs", rt::Value(value)); }

rt::Ref<NpcMsgVO> NpcMsgVO::getInstanceByObject(const rt::Value& data) {
    auto vo = rt::make<NpcMsgVO>();
    if (auto list = data.as<rt::Array>())
        for (std::size_t i = 0; i < list->length(); ++i)
            vo->_dialogs->push(rt::Value(NpcSingleMsgVO::getInstanceByObject(list->get(i))));
    return vo;
}

}  // namespace game::vo::main
