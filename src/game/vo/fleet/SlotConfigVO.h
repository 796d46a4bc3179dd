#pragma once
// One slot of a formation: its number (1 to 9), whether it takes a ship ("true" only) and the
// formation skill level at which it opens. Keyed by its number.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::fleet {

class SlotConfigVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(SlotConfigVO, rt::Object)
public:
    std::uint32_t slot = 0;
    rt::String open = rt::String::empty();
    std::uint32_t skill_level = 0;

    // Exactly when open is "true" ("TRUE" and "1" read as closed).
    bool isOpen() const { return open == u"true"; }
    rt::Value hashMapKey() const override;
    // A new slot from one source row (members copied by name; other keys dropped).
    static rt::Ref<SlotConfigVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
