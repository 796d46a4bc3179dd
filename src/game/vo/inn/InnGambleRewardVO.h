#pragma once
// One stage of the gamble's reward ladder, keyed by its quantity: the reward
// block of that stage.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::vo::inn {

class InnGambleRewardVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(InnGambleRewardVO, rt::Object)
public:
    InnGambleRewardVO();

    std::uint32_t quantity = 0;
    rt::Ref<common::ResultVO> rewards;

    rt::Value hashMapKey() const override;
    static rt::Ref<InnGambleRewardVO> getInstance(const rt::Value& object);
};

}  // namespace game::vo::inn
