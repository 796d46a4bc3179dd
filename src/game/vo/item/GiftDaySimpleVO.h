#pragma once
// One login-day gift pack, keyed by pack_id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::item {

class GiftDaySimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GiftDaySimpleVO, rt::Object)
public:
    std::uint32_t pack_id = 0;

    rt::Value hashMapKey() const override { return rt::Value(pack_id); }
    // A new GiftDaySimpleVO copied by name from one reply object.
    static rt::Ref<GiftDaySimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
