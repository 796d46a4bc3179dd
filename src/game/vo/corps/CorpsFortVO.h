#pragma once
// A fort of the guild battle, keyed by its id: its kind, its names, the bonuses holding it gives,
// its boss and whether the player may enter it now.
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::corps {

class CorpsBossInfoVO;

class CorpsFortVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CorpsFortVO, rt::Object)
public:
    // The kinds of fort; the two starting forts of the sides are the birth forts.
    static constexpr const char16_t* FORT_ATTACK_BORN = u"FORT_ATTACK_BORN";
    static constexpr const char16_t* FORT_DEFENCE_BORN = u"FORT_DEFENCE_BORN";
    static constexpr const char16_t* FORT_OUTER_DEFENCE = u"FORT_OUTER_DEFENCE";
    static constexpr const char16_t* FORT_INTER_DEFENCE = u"FORT_INTER_DEFENCE";

    CorpsFortVO();

    std::uint32_t fort_id = 0;
    // The fort's asset name and display name.
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String category = rt::String::empty();
    // CorpsFortEffectVO in reply order, unkeyed (never null).
    rt::Ref<game::utils::HashMap> effects;
    // Null for a fort without one.
    rt::Ref<CorpsBossInfoVO> boss;
    bool is_allow_enter = false;

    rt::Value hashMapKey() const override;
    bool isBirthFort() const;
    // Each bonus's effect_title followed by "\n", in map order.
    rt::String effectString() const;
    // A new CorpsFortVO from one source row: members copied by name; name, title and category
    // from the static fort of the same id when there is one; "boss" (an object) as its
    // CorpsBossInfoVO; "effects" (when present) as a fresh list of bonuses.
    static rt::Ref<CorpsFortVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
