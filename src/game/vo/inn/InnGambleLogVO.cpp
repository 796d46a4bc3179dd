/*
 * Holds a gamble log line as a map element that has no key of its own.
 */
#include "game/vo/inn/InnGambleLogVO.h"

namespace game::vo::inn {

RT_DEFINE_CLASS(InnGambleLogVO, "game.vo.inn.InnGambleLogVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"log", &InnGambleLogVO::log)
        .getter(u"hashMapKey", &InnGambleLogVO::hashMapKey)
        .constructible();
}

// Lines are told apart by position only, so a lookup by key cannot find one.
rt::Value InnGambleLogVO::hashMapKey() const {
    return rt::null;
}

}  // namespace game::vo::inn
