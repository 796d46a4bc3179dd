#pragma once
// A priest of the church, keyed by the text "id" followed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::church {

class PriestsVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(PriestsVO, rt::Object)
public:
    std::uint32_t id = 0;

    rt::Value hashMapKey() const override;
    // A new PriestsVO from one source row (members copied by name).
    static rt::Ref<PriestsVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::church
