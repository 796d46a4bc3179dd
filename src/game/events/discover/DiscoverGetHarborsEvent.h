#pragma once
// Asks for the harbour list: the discovery's (isFromDiscover), with the harbours' scopes
// (is_include_scope), from the server even when the client has it cached (ignoreCache); callFun
// (may be empty) runs with the outcome and the reply, the cached one when the client answers
// from its kept list, after a failure too. Dispatched on "main".
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::discover {

class DiscoverGetHarborsEvent : public mvc::control::MvcEvent {
    RT_CLASS(DiscoverGetHarborsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"discoverGetHarborsEvent";
    using CallFun = std::function<void(bool ok, const rt::Ref<rt::DynObject>& data)>;

    bool isFromDiscover = false;
    bool is_include_scope = false;
    bool ignoreCache = false;
    CallFun callFun;

    DiscoverGetHarborsEvent(bool isFromDiscover, bool is_include_scope, bool ignoreCache = false,
                            CallFun fun = {});
};

}  // namespace game::events::discover
