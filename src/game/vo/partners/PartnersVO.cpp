/*
 * Registers the partner model's bindable members with reflection and makes the class
 * constructible; the constructor adds nothing, so the starting values are those given with the
 * declarations in the class.
 */
#include "game/vo/partners/PartnersVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(PartnersVO, "game.vo.partners.PartnersVO") {
    c GAME_REGISTER_BINDABLE(seletePartner) GAME_REGISTER_BINDABLE(partnersHashMap) GAME_REGISTER_BINDABLE(jobsHashMap)
        GAME_REGISTER_BINDABLE(cultivateArray) GAME_REGISTER_BINDABLE(addPantners)
            GAME_REGISTER_BINDABLE(capacity_vip_requried) GAME_REGISTER_BINDABLE(otherJobsHashMap)
                .constructible();
}

PartnersVO::PartnersVO() = default;

}  // namespace game::vo::partners
