#pragma once
// The discovery scopes of a harbour-list or scope reply ("scopes"), in server order: each a
// DiscoverScopeItemVO (scope, title, need_supplies, carry_supplies, cooldown). A value that is no
// list gives an empty one; an entry that is no object is left out.
#include <cstdint>

#include "rt/Reflection.h"

namespace rt {
class Array;
}

namespace game::vo::discover {

class DiscoverScopeItemVO : public rt::Object {
    RT_CLASS(DiscoverScopeItemVO, rt::Object)
public:
    rt::String scope = rt::String::empty();
    rt::String title = rt::String::empty();
    std::uint32_t need_supplies = 0;
    std::uint32_t carry_supplies = 0;
    std::uint32_t cooldown = 0;

    static rt::Ref<DiscoverScopeItemVO> getInstanceByObject(const rt::Value& object);
};

class DiscoverScopesVO : public rt::Object {
    RT_CLASS(DiscoverScopesVO, rt::Object)
public:
    DiscoverScopesVO();
    ~DiscoverScopesVO() override;

    // DiscoverScopeItemVO
    rt::Ref<rt::Array> scopes;

    static rt::Ref<DiscoverScopesVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::discover
