#pragma once
// The guild-battle state: the player's own battle state, the forts, the rankings and the props.
// Bindable: views follow the properties; replies replace whole objects.
#include "game/utils/bind/Data.h"

namespace game::utils {
class HashMap;
}

namespace game::vo::corps {

class CorpsInfoVO;

class CorpsVO : public game::utils::bind::Data {
    RT_CLASS(CorpsVO, game::utils::bind::Data)
public:
    // An empty own state (not-a-number figures), no maps, no stored reply.
    CorpsVO();
    ~CorpsVO() override;

    rt::String battle_id = u"";
    rt::String uid = u"";
    // The last reply of entering the battle, attacking or using a prop.
    rt::Value responseTempData = rt::null;

    GAME_BINDABLE(rt::Ref<CorpsInfoVO>, corpsInfoVO);
    GAME_BINDABLE(rt::Ref<game::utils::HashMap>, fortsHashMap);
    GAME_BINDABLE(rt::Ref<game::utils::HashMap>, ranksHashMap);
    GAME_BINDABLE(rt::Ref<game::utils::HashMap>, members);
    GAME_BINDABLE(rt::Ref<game::utils::HashMap>, propsHashMap);
};

}  // namespace game::vo::corps
