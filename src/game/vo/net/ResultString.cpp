/*
 * Registers a tip's text and action; both default to empty strings.
 */
#include "game/vo/net/ResultString.h"

namespace game::vo::net {

RT_DEFINE_CLASS(ResultString, "game.vo.net.ResultString") {
    c.var(u"value", &ResultString::value).var(u"action", &ResultString::action).constructible();
}

}  // namespace game::vo::net
