/*
 * Gathers a reward block into lists ready for display. The changes pass through readReply's check,
 * become ResourceResultVO objects and are sorted by the key those objects derive from their type;
 * the tips are then copied as text. Reading empties the changes list in the source object, so a
 * second call on the same object finds no changes, though it finds the tips again.
 */
#include "game/vo/common/ResultVO.h"

#include "game/commands/common/ReplyRecords.h"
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

// All three lists exist from the start, so callers can iterate them even when the reply was no
// object. Nothing here fills actions.
ResultVO::ResultVO()
    : tips(rt::make<rt::Array>()), changes(rt::make<rt::Array>()), actions(rt::make<rt::Array>()) {}

rt::Ref<ResultVO> ResultVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<ResultVO>(object);
    auto vo = rt::make<ResultVO>();
    auto o = object.as<rt::DynObject>();
    if (!o) return vo;
    // The changes are a list of change records; a list with one that is none is refused (one
    // failure logged) and the block shows none of them rather than a blank one.
    commands::common::readReply(u"ResultVO", {u"reward", o}, u"changes", commands::common::ReplyShape::rowsOf(commands::common::REWARD_CHANGE),
                                [&](const rt::Value& changes) {
                                    for (const rt::Value& change : changes.as<rt::Array>()->items())
                                        vo->changes->push(rt::Value(ResourceResultVO::getInstanceByObject(change)));
                                    // Sorted as numbers, which puts gold (0) first and the items
                                    // (6) last. A list of one needs no sort.
                                    if (vo->changes->length() > 1) vo->changes->sortOn(rt::Value(u"key"), rt::Value(rt::Array::NUMERIC));
                                    // Consumed: the changes now live in the ResultVO.
                                    if (auto list = o->getAs<rt::Array>(u"changes")) list->setLength(0);
                                    else o->set(u"changes", rt::Value(rt::make<rt::Array>()));
                                });
    // Tips are read whether or not the changes were accepted. A tips member that is not an array
    // leaves the list empty.
    if (o->hasOwn(u"tips")) {
        if (auto list = o->getAs<rt::Array>(u"tips")) {
            for (const rt::Value& tip : list->items()) vo->tips->push(rt::toString(tip));
        }
    }
    return vo;
}

// Counts changes, not amounts: a CHEST change with amount 5 adds 1, and so does one that is a
// loss. SHIP and PARTNER share the items' sort key but are not counted, so key cannot replace this
// list.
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
                // Leaves only the inner loop, so a change is counted once at most.
                break;
            }
        }
    }
    return n;
}

}  // namespace game::vo::common
