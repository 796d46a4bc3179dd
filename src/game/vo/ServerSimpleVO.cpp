#include "game/vo/ServerSimpleVO.h"

namespace game::vo {

RT_DEFINE_CLASS(ServerSimpleVO, "game.vo.ServerSimpleVO", [](auto& c) {
    c.template implements<components::velmarComponents::abstract::IHashData>()
        .var(u"serverID", &ServerSimpleVO::serverID)
        .var(u"language", &ServerSimpleVO::language)
        .getter(u"hashMapKey", &ServerSimpleVO::hashMapKey)
        .constructible();
})

}  // namespace game::vo
