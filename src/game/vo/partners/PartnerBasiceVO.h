#pragma once
// The description of a partner kind, the same for every player: portrait, name, rarity, special
// ability, base values, superman requirements, post effects, source and suitable posts. The
// player's partner (PartnerSimpleVO) and the inn's candidate (RecruitPartnerSimpleVO) extend it
// and fill it through upDataInstanceByObject.
#include <cstdint>

#include "game/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::partners {

class PartnerAttributesVO;
class PartnerSuitableVO;

class PartnerBasiceVO : public rt::Object {
    RT_CLASS(PartnerBasiceVO, rt::Object)
public:
    PartnerBasiceVO();

    rt::String header = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();
    std::uint32_t rare = 0;
    rt::String magic = rt::String::empty();
    rt::String magic_intro = rt::String::empty();
    rt::Ref<PartnerAttributesVO> base;
    rt::Ref<PartnerAttributesVO> superman_requires;
    // PartnerEffectVO in the order received.
    rt::Ref<utils::HashMap> effects;
    rt::String source = rt::String::empty();
    rt::Ref<PartnerSuitableVO> suitable;

    // The ability row (1 leadership, 2 knowledge, 3 insight, 4 fencing) of the last of the
    // kind's suitable posts looked at (one per strongest ability); -1 without one.
    std::int32_t suitJobLine() const;

    // Fills instance from object (the texts and the rarity always, each nested part only from
    // the object's own key) and returns it. A null source, or a null value under a nested key
    // other than base, fails with the null-reference error.
    static rt::Ref<PartnerBasiceVO> upDataInstanceByObject(const rt::Value& object, const rt::Ref<PartnerBasiceVO>& instance);
    static rt::Ref<PartnerBasiceVO> getInstanceByObject(const rt::Value& object);

    // The ability row of a post (2: 1; 4, 5: 2; 6, 7, 8: 3; 1, 3: 4); -1 for any other post.
    static std::int32_t abilityRow(std::uint32_t job_id);
};

}  // namespace game::vo::partners
