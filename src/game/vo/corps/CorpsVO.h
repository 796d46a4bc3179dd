#pragma once
// The guild-battle state: the player's own battle state, the forts, the rankings and the props.
// Bindable: views follow the properties; replies replace whole objects.
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"

namespace game::vo::corps {

class CorpsInfoVO;
class CorpsFortVO;
class ItemCorpsVO;

class CorpsVO : public game::utils::bind::Data {
    RT_CLASS(CorpsVO, game::utils::bind::Data)
public:
    // An empty own state (not-a-number figures), no maps, no stored reply.
    CorpsVO();

    // Seconds of preparation left before the battle starts.
    GAME_BINDABLE(std::int32_t, prepare_seconds, 0);
    rt::String battle_id = u"";
    GAME_BINDABLE(rt::Ref<CorpsInfoVO>, corpsInfoVO);
    GAME_BINDABLE(rt::Ref<game::utils::HashMap>, fortsHashMap);
    GAME_BINDABLE(rt::Ref<game::utils::HashMap>, ranksHashMap);
    // Kept for its binding; the player's battle effects go to the role's effects.
    GAME_BINDABLE(rt::Ref<game::utils::HashMap>, effects);
    GAME_BINDABLE(rt::Ref<game::utils::HashMap>, members);
    rt::String uid = u"";
    GAME_BINDABLE(rt::Ref<game::utils::HashMap>, propsHashMap);
    // The prop waiting for a target ship, while the player picks one.
    GAME_BINDABLE(rt::Ref<ItemCorpsVO>, selectCorpsPropVO);
    // The role the last prop was used on, as the server returned it.
    GAME_BINDABLE(rt::Ref<game::vo::main::RoleVO>, effectRoleVO);
    // The last reply of entering the battle, attacking or using a prop.
    rt::Value responseTempData = rt::null;

    // The fort of corpsInfoVO.fort_id (null without a side, a fort map or such a fort).
    rt::Ref<CorpsFortVO> currentFort() const;
    // The own guild's place in ranksHashMap; 0 when it is not ranked or no role is known.
    std::uint32_t rank() const;
};

}  // namespace game::vo::corps
