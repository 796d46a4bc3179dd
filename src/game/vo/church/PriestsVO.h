#pragma once
// A priest of the church, keyed by the text "id" followed by its id ("id3"): the prices of a
// donation in coins and in gold, which of the two it accepts, and its texts. The static priest
// table holds the same records under the same keys; its texts win over a reply's.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::church {

class PriestsVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(PriestsVO, rt::Object)
public:
    std::uint32_t id = 0;
    std::uint32_t require_coins = 0;
    std::uint32_t require_golds = 0;
    bool is_allow_coins = false;
    bool is_allow_golds = false;
    rt::String name;
    rt::String title;
    rt::String introduction;

    rt::Value hashMapKey() const override;
    // Fills instance from object (the keys above), then takes name, title and introduction
    // from the static priest table's entry of that id when there is one; returns instance.
    static rt::Ref<PriestsVO> upDataInstanceByObject(const rt::Value& object, const rt::Ref<PriestsVO>& instance);
    // upDataInstanceByObject of object and a new PriestsVO.
    static rt::Ref<PriestsVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::church
