#pragma once
// One stage of a staged activity (the world boss), keyed by its stage number.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::boss {

class BossStageSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(BossStageSimpleVO, rt::Object)
public:
    std::uint32_t stage = 0;
    bool is_allow_take = false;
    rt::String title = rt::String::empty();
    rt::String buff_title = rt::String::empty();
    rt::String reward_title = rt::String::empty();

    rt::Value hashMapKey() const override;
    // A new stage copied by name from one reply object.
    static rt::Ref<BossStageSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::boss
