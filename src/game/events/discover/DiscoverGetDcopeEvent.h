#pragma once
// Asks for the discovery scopes alone ("discover/get_scope", no parameters) on the exploration's
// channel; callFun (may be empty) runs with the outcome. The discovery scene takes its scopes
// from the harbour list instead, so nothing sends this yet.
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::discover {

class DiscoverGetDcopeEvent : public mvc::control::MvcEvent {
    RT_CLASS(DiscoverGetDcopeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"discoverGetDcopeEvent";
    using CallFun = std::function<void(bool ok, const rt::Ref<rt::DynObject>& data)>;

    CallFun callFun;

    explicit DiscoverGetDcopeEvent(CallFun fun = {});
};

}  // namespace game::events::discover
