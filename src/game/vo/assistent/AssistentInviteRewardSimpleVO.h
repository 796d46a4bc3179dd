#pragma once
// One invitation reward tier of the assistant, keyed by chest_id. The HUD's invite icon reads
// the tier of level 0 as the day's invitations and compares its limit with DAY_LIMIT; amount
// and current are the server's, stored as received.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::vo::assistent {

class AssistentInviteRewardSimpleVO : public rt::Object,
                                      public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(AssistentInviteRewardSimpleVO, rt::Object)
public:
    // The most invitations rewarded in one day.
    static constexpr std::uint32_t DAY_LIMIT = 5;

    AssistentInviteRewardSimpleVO();

    std::uint32_t chest_id = 0, amount = 0, current = 0, level = 0;
    rt::String title = rt::String::empty();
    std::uint32_t limit = 0;
    rt::Ref<common::ResultVO> rewards;

    rt::Value hashMapKey() const override;
    static rt::Ref<AssistentInviteRewardSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::assistent
