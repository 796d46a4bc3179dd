#pragma once
// The discovery voyage: "discover/sail" with the exploration scope, the player's treasure map
// (role_map_id, "" without one), whether its result is made certain for gold, auto_cd (clear
// a running cool-down for gold) and auto_token (always true); callFun (may be empty) runs with
// the outcome. Dispatched on the exploration's channel ("game.module.discover.Discover"), whose
// controller comes with the discovery voyages.
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::discover {

class DiscoverSailEvent : public mvc::control::MvcEvent {
    RT_CLASS(DiscoverSailEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"discoverSailEvent";
    using CallFun = std::function<void(bool ok, const rt::Ref<rt::DynObject>& data)>;

    rt::String scope;
    bool auto_cd = false;
    rt::String role_map_id;
    bool certain = false;
    bool auto_token = true;
    CallFun callFun;

    DiscoverSailEvent(const rt::String& scope, bool autoCD, const rt::String& roleMapId = u"", bool certain = false,
                      CallFun fun = {});
};

}  // namespace game::events::discover
