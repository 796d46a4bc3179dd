#pragma once
// One training option of a partner, keyed by name (sent back as enhance_name when chosen),
// with its prices in coins, military and gold.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::partners {

class CultivateSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CultivateSimpleVO, rt::Object)
public:
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    std::uint32_t coins = 0;
    std::uint32_t military = 0;
    std::uint32_t golds = 0;

    rt::Value hashMapKey() const override { return rt::Value(name); }
    // Copied by name; null for a source that is not an object.
    static rt::Ref<CultivateSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::partners
