#pragma once
// A harbour boss, keyed by boss_id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::boss {

class BossSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(BossSimpleVO, rt::Object)
public:
    std::uint32_t boss_id = 0;
    rt::String title;
    // The boss's asset name (its library "assets/img/boss/<name>.swf", its figure "boss.<name>").
    rt::String name = rt::String::empty();
    rt::String introduction = rt::String::empty();
    rt::String consume_rate = rt::String::empty();
    std::uint32_t victory_chest_id = 0;
    std::uint32_t blood_chest_id = 0;
    std::uint32_t rank_chest_id = 0;

    rt::Value hashMapKey() const override;
    // A new BossSimpleVO from one source row (members copied by name).
    static rt::Ref<BossSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::boss
