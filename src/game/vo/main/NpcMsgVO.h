#pragma once
// The dialogue of a task submission: a bindable list of NpcSingleMsgVO.
#include "game/utils/bind/Data.h"

namespace rt {
class Array;
}

namespace game::vo::main {

class NpcMsgVO : public utils::bind::Data {
    RT_CLASS(NpcMsgVO, utils::bind::Data)
public:
    NpcMsgVO();
    ~NpcMsgVO() override;

    rt::Ref<rt::Array> dialogs() const { return _dialogs; }
    void dialogs(const rt::Ref<rt::Array>& value);

    rt::Ref<rt::Array> _dialogs;

    // One line per entry of data (a list), in order.
    static rt::Ref<NpcMsgVO> getInstanceByObject(const rt::Value& data);
};

}  // namespace game::vo::main
