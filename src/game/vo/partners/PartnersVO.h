#pragma once
// The one bindable model of the partners: the player's partners (partnersHashMap, keyed by
// role_partner_id), the posts (jobsHashMap, keyed by job_id), the training options of the last
// training request (cultivateArray), the selected partner (seletePartner), the capacity
// purchase record (addPantners, the cool-down "partner_capacity") and the VIP level it needs
// (capacity_vip_requried), and another player's posts (otherJobsHashMap), kept apart from the
// player's own. Everything starts null (0 for the level); a change is announced only for a
// different object, so a command that edits a map in place publishes a copy of it.
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"

namespace game::vo::partners {

class PartnerSimpleVO;

class PartnersVO : public utils::bind::Data {
    RT_CLASS(PartnersVO, utils::bind::Data)
public:
    PartnersVO();

    GAME_BINDABLE(rt::Ref<PartnerSimpleVO>, seletePartner);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, partnersHashMap);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, jobsHashMap);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, cultivateArray);
    GAME_BINDABLE(rt::Ref<main::CoolDownSimpleVO>, addPantners);
    GAME_BINDABLE(std::int32_t, capacity_vip_requried, 0);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, otherJobsHashMap);
};

}  // namespace game::vo::partners
