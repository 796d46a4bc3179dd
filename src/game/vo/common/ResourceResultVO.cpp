#include "game/vo/common/ResourceResultVO.h"

#include "game/common/Lang.h"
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

const KindTips* tipsOf(const rt::String& type) {
    for (const KindTips& t : kTips)
        if (type == rt::String(t.type)) return &t;
    return nullptr;
}

}  // namespace

rt::Ref<ResourceResultVO> ResourceResultVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ResourceResultVO>();
    if (auto o = object.as<rt::DynObject>()) {
        if (o->hasOwn(u"amount")) vo->amount = o->getInt(u"amount");
        if (o->hasOwn(u"is_add")) vo->is_add = o->getBoolean(u"is_add");
        if (o->hasOwn(u"key")) vo->key = o->getInt(u"key");
        if (o->hasOwn(u"type")) vo->type = o->getString(u"type");
        if (o->hasOwn(u"title")) vo->title = o->getString(u"title");
        if (o->hasOwn(u"action")) vo->action = o->getString(u"action");
        if (o->hasOwn(u"id")) vo->id = o->getNumber(u"id");
    }
    for (const KindKey& k : kKeys) {
        if (vo->type == rt::String(k.type)) {
            vo->key = k.key;
            break;
        }
    }
    return vo;
}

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
