#pragma once
// One star of the coin purchase, keyed by star.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::main {

class StarsItemSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(StarsItemSimpleVO, rt::Object)
public:
    std::uint32_t star = 0;
    std::uint32_t multiply = 0;
    std::uint32_t need_gold = 0;
    rt::String introduction = rt::String::empty();

    rt::Value hashMapKey() const override { return rt::Value(star); }
    // A new StarsItemSimpleVO copied by name from one reply object.
    static rt::Ref<StarsItemSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
