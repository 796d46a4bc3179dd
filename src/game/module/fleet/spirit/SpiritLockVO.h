#pragma once
// One row of the spirit refresh's price table: with `lock` effects locked, a refresh costs
// require_spirit spirit points or require_gold gold. Keyed by lock.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"

namespace game::module::fleet::spirit {

class SpiritLockVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(SpiritLockVO, rt::Object)
public:
    std::uint32_t lock = 0;
    std::uint32_t require_spirit = 0;
    std::uint32_t require_gold = 0;

    rt::Value hashMapKey() const override { return rt::Value(lock); }
    // A row of a reply's refresh_require (fields copied by name; anything but an object: null).
    static rt::Ref<SpiritLockVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::module::fleet::spirit
