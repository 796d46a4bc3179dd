#pragma once
// A blessing the player owns, in the warehouse or in a ship's slot, keyed by role_item_id.
// A new BlessVO is at level 1 and shown; the warehouse fills its last page up with BlessVO
// whose showFlag is false (placeholders, never read from a reply).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Forward.h"

namespace game::vo::church {

class BlessBasicVO;

class BlessVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(BlessVO, rt::Object)
public:
    std::uint32_t item_id = 0;
    rt::String role_item_id = rt::String::empty();
    std::uint32_t amount = 0;
    std::uint32_t level = 1;
    std::uint32_t experience = 0;
    std::uint32_t next_experience = 0;
    rt::String role_ship_id = rt::String::empty();
    std::uint32_t lattice = 0;
    bool lock = false;
    // BlessEffectVO, in the reply's order; null when the reply has no "effects".
    rt::Ref<rt::Array> effects;
    bool showFlag = true;

    // The static kind of item_id (StaticData::blessStaticData), null when the table lacks it
    // or cannot be built.
    rt::Ref<BlessBasicVO> basic() const;
    // That kind's type and rarity, 0 for a kind the table lacks; rare() is blessRate().
    std::uint32_t blessType() const;
    std::uint32_t blessRate() const;
    std::uint32_t rare() const { return blessRate(); }

    // The effects as one text, nothing between two effects: for an ADD kind its name text and
    // "200355", for a MULTIPLY kind its name text and "200354", for EFFECT_ANTI_CRIT_RATE_ADD
    // "1400394", for any other kind no text; then the value as the shortest decimal ("5",
    // "0.05", "NaN" without one). Stops at an entry that is not a BlessEffectVO.
    rt::String effectString() const;
    // The name and suffix text ids of an effect kind (empty when the kind shows no text there).
    struct EffectTexts {
        const char16_t* name;
        const char16_t* suffix;
    };
    static EffectTexts effectTexts(const rt::String& effect);

    rt::Value hashMapKey() const override;
    // A new BlessVO from one reply row: every key copied (level 0 and role_item_id null when the
    // row has none), the effects as BlessEffectVO (an empty list when "effects" is no list), a
    // text lock true only for "true" or "1".
    static rt::Ref<BlessVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::church
