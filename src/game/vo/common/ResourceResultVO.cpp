/*
 * Reads one resource change from a reply object and supplies the tip texts for resource kinds. Two
 * independent tables drive it: kKeys gives the display order that getInstanceByObject stores in
 * key, and kTips gives the text ids that getValueTip and getIconTip look up through tipsOf. A kind
 * may be in one table and not the other, so a new kind needs a decision for both.
 */
#include "game/vo/common/ResourceResultVO.h"

#include "game/common/Lang.h"
#include "game/vo/VOUtil.h"
#include "rt/DynObject.h"

namespace game::vo::common {

RT_DEFINE_CLASS(ResourceResultVO, "game.vo.common.ResourceResultVO") {
    c.var(u"amount", &ResourceResultVO::amount)
        .var(u"is_add", &ResourceResultVO::is_add)
        .var(u"key", &ResourceResultVO::key)
        .var(u"type", &ResourceResultVO::type)
        .var(u"title", &ResourceResultVO::title)
        .var(u"action", &ResourceResultVO::action)
        .var(u"id", &ResourceResultVO::id)
        .constructible();
}

namespace {

struct KindKey {
    const char16_t* type;
    std::int32_t key;
};
// Several kinds share key 6, so sorting by key groups the items without ordering them among
// themselves. SCORE and SPIRIT have tips below but no key here.
constexpr KindKey kKeys[] = {
    {u"GOLD", 0},     {u"REPUTATION", 1}, {u"COINS", 2},    {u"MILITARY", 3}, {u"SUPPLY", 4},
    {u"SAILOR", 5},   {u"ACTIVITY", 6},   {u"PARTNER", 6},  {u"SHIP", 6},     {u"MIRACLE", 6},
    {u"CHEST", 6},    {u"FRAGMENT", 6},   {u"MAP", 6},      {u"STUFF", 6},    {u"DESIGN", 6},
    {u"BLESSING", 6}, {u"EQUIPMENT", 6},
};

struct KindTips {
    const char16_t* type;
    const char16_t* valueText;
    const char16_t* iconText;
};
constexpr KindTips kTips[] = {
    {u"SAILOR", u"040110", u"1400320"},  {u"SUPPLY", u"040109", u"1400321"},  {u"GOLD", u"040114", u"810407"},
    {u"COINS", u"040111", u"810406"},    {u"SCORE", u"3000138", u"3000092"},  {u"MILITARY", u"040112", u"201112"},
    {u"REPUTATION", u"040118", u"201113"}, {u"SPIRIT", u"1400400", u"1400349"},
};

// The pointer returned refers to the constant table, so it stays valid and must not be freed. Null
// means the kind has no tips.
const KindTips* tipsOf(const rt::String& type) {
    for (const KindTips& t : kTips)
        if (type == t.type) return &t;
    return nullptr;
}

}  // namespace

rt::Ref<ResourceResultVO> ResourceResultVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<ResourceResultVO>(object);
    auto vo = rt::make<ResourceResultVO>();
    if (auto o = object.as<rt::DynObject>()) {
        // Members that are absent keep their defaults, so an id that was not sent stays NaN and
        // can be told from 0.
        if (const rt::Value* v = o->peek(u"amount")) vo->amount = rt::toInt32(*v);
        if (const rt::Value* v = o->peek(u"is_add")) vo->is_add = rt::toBoolean(*v);
        if (const rt::Value* v = o->peek(u"key")) vo->key = rt::toInt32(*v);
        if (const rt::Value* v = o->peek(u"type")) vo->type = rt::toStringOrNull(*v);
        if (const rt::Value* v = o->peek(u"title")) vo->title = rt::toStringOrNull(*v);
        if (const rt::Value* v = o->peek(u"action")) vo->action = rt::toStringOrNull(*v);
        if (const rt::Value* v = o->peek(u"id")) vo->id = rt::toNumber(*v);
    }
    // Runs after type has been read and overrides the key sent: a SHIP change sent with key 2 ends
    // with key 6. A kind outside the table keeps the key it was sent with, or 0.
    for (const KindKey& k : kKeys) {
        if (vo->type == k.type) {
            vo->key = k.key;
            break;
        }
    }
    return vo;
}

// GOLD with 50 gives the text of "040114" followed by "50"; a kind without tips, such as SHIP,
// gives just "50".
rt::String ResourceResultVO::getValueTip(const rt::String& type, double value) {
    const KindTips* t = tipsOf(type);
    rt::String number = rt::numberToString(value);
    return t ? game::common::lang(t->valueText) + number : number;
}

rt::String ResourceResultVO::getIconTip(const rt::String& type) {
    const KindTips* t = tipsOf(type);
    return t ? game::common::lang(t->iconText) : rt::String(u"");
}

}  // namespace game::vo::common
