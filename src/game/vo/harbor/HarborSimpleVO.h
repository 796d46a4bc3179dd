#pragma once
// One harbour, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace rt {
class Array;
}
namespace game::vo::guild {
class GuildInfoVO;
}
namespace game::vo::main {
class RoleVO;
}

namespace game::vo::harbor {

class HarborSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(HarborSimpleVO, rt::Object)
public:
    // The scene category of a boss harbour.
    static constexpr const char16_t* BOSS_CATEGORY = u"BOSS";

    std::uint32_t harbor_id = 0;
    std::uint32_t temp_harbor_id = 0;
    std::uint32_t region_id = 0;
    // The style of the harbour's main city (its image "assets/img/city/<template>.swf").
    rt::String template_ = u"";
    // The harbour celebrates (the main city shows its firecracker).
    bool isCelebration = false;
    rt::Ref<rt::Array> specialties;
    // The title, the scale level, the top investor (user id "0": none) with the equity share
    // in hundredths of a percent, the guild that holds it (new seas) and its discoverer.
    rt::String title = rt::String::empty();
    rt::String scale = rt::String::empty();
    rt::String top_user_id = rt::String::empty();
    rt::String top_user_nickname = rt::String::empty();
    double top_equity = 0;
    // The introduction, and the prosperity towards the next scale (at next_scale_prosperity).
    rt::String introduction = rt::String::empty();
    std::uint32_t prosperity = 0;
    std::uint32_t next_scale_prosperity = 0;
    rt::Ref<guild::GuildInfoVO> guild;
    rt::Ref<main::RoleVO> discoverer;
    // The harbour's static commodities (given by the exploration; null until then).
    rt::Ref<rt::Array> staticCommodities;

    rt::Value hashMapKey() const override;
    // A new HarborSimpleVO from one source row (members copied by name).
    static rt::Ref<HarborSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::harbor
