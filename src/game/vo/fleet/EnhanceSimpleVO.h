#pragma once
// One option with costs: an enhancement option of a ship (also the inheritance options of the
// shipyard and the equipment), keyed by enhance_id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::fleet {

class EnhanceSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(EnhanceSimpleVO, rt::Object)
public:
    // The VIP requirement as the server gives it (any shape; no view reads it).
    rt::Value require_vip = rt::null;
    std::uint32_t enhance_id = 0;
    rt::String title = rt::String::empty();
    std::uint32_t coins = 0;
    std::int32_t golds = 0;
    std::uint32_t addition_exp = 0;
    // In per cent.
    std::uint32_t efficiency = 0;
    std::uint32_t military = 0;

    rt::Value hashMapKey() const override;
    // The copy by name of a reply object.
    static rt::Ref<EnhanceSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
