#pragma once
// One harbour, keyed by its id: the server's harbour object with the descriptive fields (name,
// title, introduction, template, bar girl, sea region) of the static harbour table laid over it.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::vo::harbor {

class HarborFacilitiesVO;

class HarborSimpleVO : public game::utils::bind::Data,
                       public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(HarborSimpleVO, game::utils::bind::Data)
public:
    // The category of a harbour that holds a harbour boss.
    static constexpr const char16_t* BOSS_CATEGORY = u"BOSS";

    HarborSimpleVO();

    std::uint32_t harbor_id = 0;
    std::uint32_t next_scale_prosperity = 0;
    rt::String name = rt::String::empty();
    // The displayed harbour name.
    rt::String title = rt::String::empty();
    // The sea region.
    std::uint32_t region_id = 0;
    std::uint32_t coordinate_x = 0;
    std::uint32_t coordinate_y = 0;
    std::uint32_t tax = 0;
    rt::String last_bonus_time;
    std::uint32_t prosperity = 0;
    // The harbour's size class.
    rt::String scale;
    rt::String introduction;
    // SpecialItemVOs: the harbour's specialty goods.
    rt::Ref<rt::Array> specialties;
    std::uint32_t route_id = 0;
    // The top investor (user id "0": none) with the equity share in hundredths of a percent.
    rt::String top_user_id = rt::String::empty();
    rt::String top_user_nickname = rt::String::empty();
    rt::String top_user_header = rt::String::empty();
    // invest_equity + challenge_equity.
    std::uint32_t equity = 0;
    rt::String investments = rt::String::empty();
    // The style of the harbour's main city (its image "assets/img/city/<template>.swf").
    rt::String template_ = rt::String::empty();
    std::uint32_t invest_equity = 0;
    std::uint32_t challenge_equity = 0;
    // BOSS_CATEGORY for a boss harbour; never read from replies.
    rt::String category = rt::String::empty();
    std::uint32_t bargirl_id = 0;
    std::uint32_t temp_harbor_id = 0;
    std::uint32_t top_equity = 0;
    // The guild that holds the harbour (new seas) and its discoverer.
    rt::Ref<guild::GuildInfoVO> guild;
    rt::Ref<main::RoleVO> discoverer;
    // The harbour celebrates (the main city shows its firecracker); once set, replies never clear it.
    bool isCelebration = false;
    // The facility levels; the one field that announces its changes.
    GAME_BINDABLE_CUSTOM(rt::Ref<HarborFacilitiesVO>, facilities);
    // The harbour's static commodities, kept as given.
    rt::Ref<rt::Array> staticCommodities;

    rt::Value hashMapKey() const override;
    // True when the harbour lies on a route (route_id not 0).
    bool hasRoute() const { return route_id != 0; }

    // A fresh harbour filled by upDataInstanceByObject.
    static rt::Ref<HarborSimpleVO> getInstanceByObject(const rt::Value& object);
    // Fills instance in place from a reply or static row and returns it: the plain keys (a
    // missing one gives 0 or a null text), the equities and their sum, the static overlay of
    // the descriptive fields, then facilities, specialties, celebration, guild, static
    // commodities and discoverer, each only when its key is there (null facilities and guild
    // keep the old values; a specialties value that is no array keeps the old list). A source
    // that is no object leaves instance as it is.
    static rt::Ref<HarborSimpleVO> upDataInstanceByObject(const rt::Value& object, const rt::Ref<HarborSimpleVO>& instance);
};

}  // namespace game::vo::harbor
