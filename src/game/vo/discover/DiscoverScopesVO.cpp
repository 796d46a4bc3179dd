/*
 * Reads the discovery scopes of a reply into a list of typed items. DiscoverScopesVO walks the
 * rows and hands each object row to DiscoverScopeItemVO, which copies it by name into a new item.
 */
#include "game/vo/discover/DiscoverScopesVO.h"

#include "game/vo/VOUtil.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::discover {

RT_DEFINE_CLASS(DiscoverScopeItemVO, "game.vo.discover.DiscoverScopeItemVO") {
    c.var(u"scope", &DiscoverScopeItemVO::scope)
        .var(u"title", &DiscoverScopeItemVO::title)
        .var(u"need_supplies", &DiscoverScopeItemVO::need_supplies)
        .var(u"carry_supplies", &DiscoverScopeItemVO::carry_supplies)
        .var(u"cooldown", &DiscoverScopeItemVO::cooldown)
        .constructible();
}

rt::Ref<DiscoverScopeItemVO> DiscoverScopeItemVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<DiscoverScopeItemVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

RT_DEFINE_CLASS(DiscoverScopesVO, "game.vo.discover.DiscoverScopesVO") {
    c.var(u"scopes", &DiscoverScopesVO::scopes).constructible();
}

DiscoverScopesVO::DiscoverScopesVO() : scopes(rt::make<rt::Array>()) {}

rt::Ref<DiscoverScopesVO> DiscoverScopesVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<DiscoverScopesVO>();
    // Only a real array counts as a list: an object keyed by index gives no scopes here.
    if (auto list = object.as<rt::Array>())
        for (const rt::Value& row : list->items())
            if (row.is<rt::DynObject>()) vo->scopes->push(rt::Value(DiscoverScopeItemVO::getInstanceByObject(row)));
    return vo;
}

}  // namespace game::vo::discover
