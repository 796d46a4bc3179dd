#pragma once
// One online-time chest of the assistant, keyed by chest_id: whether it may be taken now and
// whether it was taken, and its rewards (null until a reply names them). time stays 0: no reply
// fills it.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::vo::assistent {

class AssistentOnlineRewardSimpleVO : public rt::Object,
                                      public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(AssistentOnlineRewardSimpleVO, rt::Object)
public:
    AssistentOnlineRewardSimpleVO();

    std::uint32_t chest_id = 0;
    bool is_allow_take = false;
    bool is_taken = false;
    std::uint32_t time = 0;
    rt::Ref<common::ResultVO> rewards;

    rt::Value hashMapKey() const override;
    static rt::Ref<AssistentOnlineRewardSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::assistent
