#pragma once
// A blessing as the player holds it, or on a ship, keyed by role_item_id (item_id when that is
// empty: a blessing not owned). effectString is its effects as one display text.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace rt {
class Array;
}

namespace game::vo::church {

class BlessVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(BlessVO, rt::Object)
public:
    std::uint32_t item_id = 0;
    std::uint32_t amount = 0;
    std::uint32_t level = 0;
    std::uint32_t experience = 0;
    std::uint32_t next_experience = 0;
    rt::String role_ship_id = rt::String::empty();
    std::uint32_t lattice = 0;
    rt::String role_item_id = rt::String::empty();
    // BlessEffectVO, in the reply's order; null or empty when the blessing has rolled none.
    rt::Ref<rt::Array> effects;

    // Each effect's name and value (ItemBasicVO::getEffectString), joined by a blank; an entry
    // that is not a BlessEffectVO is left out.
    rt::String effectString() const;

    rt::Value hashMapKey() const override;
    // A new BlessVO from one source row (members copied by name, the effects as BlessEffectVO).
    static rt::Ref<BlessVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::church
