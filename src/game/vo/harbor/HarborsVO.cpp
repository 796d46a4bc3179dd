/*
 * Turns a reply's array into a map of harbours, each parsed by HarborSimpleVO and so carrying the
 * static table's texts.
 */
#include "game/vo/harbor/HarborsVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "rt/Array.h"

namespace game::vo::harbor {

RT_DEFINE_CLASS(HarborsVO, "game.vo.harbor.HarborsVO") {
    c.var(u"harborHashMap", &HarborsVO::harborHashMap).constructible();
}

HarborsVO::HarborsVO() : harborHashMap(rt::make<utils::HashMap>()) {}

rt::Ref<HarborsVO> HarborsVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<HarborsVO>(object);
    auto vo = rt::make<HarborsVO>();
    // An element that is no object still adds a harbour, one with default fields and harbor_id 0.
    if (auto list = object.as<rt::Array>())
        for (std::size_t i = 0; i < list->length(); ++i)
            vo->harborHashMap->add(rt::Value(HarborSimpleVO::getInstanceByObject(list->get(i))));
    return vo;
}

}  // namespace game::vo::harbor
