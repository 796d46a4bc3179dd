/*
 * Cuts a number of seconds into hours, minutes and rest by integer division and joins them with
 * colons; 59 gives "00:00:59", since a part of one character is padded.
 */
#include "game/module/gameUI/worldActivity/interservice/CountDownText.h"

#include "rt/Value.h"

namespace game::module::gameUI::worldActivity::interservice {

namespace {

rt::String two(std::int32_t n) {
    auto s = rt::toString(rt::Value(n));
    return s.length() < 2 ? u"0" + s : s;
}

}  // namespace

rt::String countDownText(std::int32_t seconds) {
    const std::int32_t hours = seconds / 3600;
    const std::int32_t minutes = (seconds - hours * 3600) / 60;
    return two(hours) + u":" + two(minutes) + u":" + two(seconds - hours * 3600 - minutes * 60);
}

}  // namespace game::module::gameUI::worldActivity::interservice
