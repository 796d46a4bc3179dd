#pragma once
// One row of the boss damage ranking, keyed by user_id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::boss {

class BossArenaSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(BossArenaSimpleVO, rt::Object)
public:
    rt::String user_id = rt::String::empty();
    rt::String nickname = rt::String::empty();
    std::uint32_t force = 0;
    std::uint32_t level = 0;
    std::uint32_t life = 0;
    bool victor = false;
    std::uint32_t buff_level = 0;

    rt::Value hashMapKey() const override { return rt::Value(user_id); }
    // A new BossArenaSimpleVO copied by name from one reply object.
    static rt::Ref<BossArenaSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::boss
