/*
 * Decides in the constructor whether a tip carries a kind, by whether splitting it at GAP gives
 * more than one part.
 */
#include "game/vo/common/TipResultVO.h"

#include <vector>

namespace game::vo::common {

RT_DEFINE_CLASS(TipResultVO, "game.vo.common.TipResultVO") {
    c.var(u"type", &TipResultVO::type).var(u"msg", &TipResultVO::msg).constructible();
}

TipResultVO::TipResultVO(const rt::String& value) {
    std::vector<rt::String> parts = value.split(GAP);
    if (parts.size() > 1) {
        type = rt::toUint32(rt::parseInt(parts[0], 10));
        msg = parts[1];
    } else {
        type = 0;
        msg = value;
    }
}

}  // namespace game::vo::common
