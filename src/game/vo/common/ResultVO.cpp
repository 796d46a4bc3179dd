#include "game/vo/common/ResultVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::common {

RT_DEFINE_CLASS(ResultVO, "game.vo.common.ResultVO") {
    c.var(u"tips", &ResultVO::tips)
        .var(u"changes", &ResultVO::changes)
        .var(u"actions", &ResultVO::actions)
        .getter(u"itemNum", &ResultVO::itemNum)
        .constructible();
}

ResultVO::ResultVO()
    : tips(rt::make<rt::Array>()), changes(rt::make<rt::Array>()), actions(rt::make<rt::Array>()) {}

rt::Ref<ResultVO> ResultVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<ResultVO>(object);
    auto vo = rt::make<ResultVO>();
    auto o = object.as<rt::DynObject>();
    if (!o) return vo;
    if (o->hasOwn(u"changes")) {
        if (auto list = o->getAs<rt::Array>(u"changes")) {
            for (const rt::Value& change : list->items())
                vo->changes->push(rt::Value(ResourceResultVO::getInstanceByObject(change)));
            if (vo->changes->length() > 1) vo->changes->sortOn(rt::Value(u"key"), rt::Value(rt::Array::NUMERIC));
            // Consumed: the changes now live in the ResultVO.
            list->setLength(0);
        }
    }
    if (o->hasOwn(u"tips")) {
        if (auto list = o->getAs<rt::Array>(u"tips")) {
            for (const rt::Value& tip : list->items()) vo->tips->push(rt::toString(tip));
        }
    }
    return vo;
}

std::int32_t ResultVO::itemNum() const {
    static const char16_t* const kItems[] = {u"CHEST", u"EQUIPMENT", u"FRAGMENT", u"MAP",
                                             u"DESIGN", u"STUFF", u"BLESSING"};
    std::int32_t n = 0;
    for (const rt::Value& v : changes->items()) {
        auto change = v.as<ResourceResultVO>();
        if (!change) continue;
        for (const char16_t* item : kItems) {
            if (change->type == rt::String(item)) {
                ++n;
                break;
            }
        }
    }
    return n;
}

}  // namespace game::vo::common
