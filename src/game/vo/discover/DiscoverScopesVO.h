#pragma once
// The discovery scopes of a harbour-list, scope or voyage reply ("scopes"), in server order: each
// a DiscoverScopeItemVO (scope, title, need_supplies, carry_supplies, cooldown: the cool-down
// category the voyage starts, as text). A value that is no list gives an empty one; an entry
// that is no object is left out. The list object is bindable (its members by name through
// getProperty / setProperty); a reply replaces it whole.
#include <cstdint>

#include "game/utils/bind/Data.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::discover {

class DiscoverScopeItemVO : public rt::Object {
    RT_CLASS(DiscoverScopeItemVO, rt::Object)
public:
    rt::String scope = rt::String::empty();
    rt::String title = rt::String::empty();
    std::uint32_t need_supplies = 0;
    std::uint32_t carry_supplies = 0;
    rt::String cooldown = rt::String::empty();

    static rt::Ref<DiscoverScopeItemVO> getInstanceByObject(const rt::Value& object);
};

class DiscoverScopesVO : public utils::bind::Data {
    RT_CLASS(DiscoverScopesVO, utils::bind::Data)
public:
    DiscoverScopesVO();

    // DiscoverScopeItemVO
    rt::Ref<rt::Array> scopes;

    // The member of that name (scopes), read and written by name.
    rt::Value getProperty(const rt::String& attributeName) override { return Data::getProperty(attributeName); }
    void setProperty(const rt::String& attributeName, const rt::Value& value) override {
        Data::setProperty(attributeName, value);
    }

    static rt::Ref<DiscoverScopesVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::discover
