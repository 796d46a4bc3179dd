#pragma once
// A player's role as the server describes it, keyed by uid: the player's own role
// (MainVO.role, replaced whole by every reply carrying "role") and other players.
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/Forward.h"

namespace game::vo::main {

class PeerageSimpleVO;

class RoleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(RoleVO, rt::Object)
public:
    static constexpr const char16_t* MALE = u"male";
    static constexpr const char16_t* FEMALE = u"female";

    std::uint32_t level = 0;
    std::int32_t gold = 0;
    std::uint32_t military = 0;
    std::uint32_t max_military = 0;
    std::uint32_t harbor_id = 0;
    std::int32_t sailors = 0;
    std::int32_t supplies = 0;
    std::uint32_t max_sailors = 0;
    std::uint32_t max_supplies = 0;
    bool is_addicted_verified = false;
    std::uint32_t flagship_id = 0;
    std::uint32_t peerage_level = 0;
    std::uint32_t vip = 0;
    std::uint32_t force = 0;
    std::uint32_t cash = 0;
    std::uint32_t notoriety = 0;
    std::uint32_t tag_id = 0;
    std::int32_t max_partners = 0;
    std::uint32_t spirit = 0;
    std::uint32_t prof_id = 0;
    rt::String user_id = rt::String::empty();
    rt::String uid = rt::String::empty();
    rt::String nickname = rt::String::empty();
    rt::String header = rt::String::empty();
    rt::String gender = rt::String::empty();
    rt::String signin_time = rt::String::empty();
    rt::String guild_title = rt::String::empty();
    rt::String guild_id = rt::String::empty();
    rt::Value materials = rt::null;
    rt::Value max_ships = rt::null;
    rt::Value packs = rt::null;
    rt::Value invest = rt::null;
    rt::Value donations = rt::null;
    rt::Value rank = rt::null;
    rt::Value title = rt::null;
    // ItemCorpsEffectVO in reply order.
    rt::Ref<utils::HashMap> effects;
    double coins = 0;
    double max_coins = 0;
    double reputation = 0;
    double max_reputation = 0;
    double prev_reputation = 0;
    double left_sailors = 0;
    double total_sailors = 0;

    RoleVO();

    rt::Value hashMapKey() const override;
    // False for guild_id "0" or empty, or an empty guild_title.
    bool isHasGuild() const;
    // The static peerage row of peerage_level (level 0's when missing); the next one (null at
    // the top); the previous one (level 0's at level 0).
    rt::Ref<PeerageSimpleVO> peerage() const;
    rt::Ref<PeerageSimpleVO> nextPeerage() const;
    rt::Ref<PeerageSimpleVO> prePeerage() const;
    // The title of the static profession of prof_id; "" when there is none.
    rt::String profession() const;
    // The effects as one text, in map order: each effect's text (ItemBasicVO::getEffectString
    // in "ffc600") and a blank, with a line break where an attack-multiplying effect meets a
    // defence-multiplying one (either order); the score effect is left out. "" without effects.
    rt::String effectString() const;
    // A new ranking entry of this role (its user_id is the role's uid).
    rt::Ref<rank::RoleRankSimpleVO> roleRankSimpleVO() const;

    // Copied by name; effects becomes a map of the reply's effect list (empty when the reply
    // has none, an empty list or no list).
    static rt::Ref<RoleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
