#pragma once
// Asks for the harbour list: the discovery's (isFromDiscover), with the harbours' scopes
// (is_include_scope), from the server even when the client has it cached (ignoreCache); callFun
// (may be empty) runs when it has arrived. Dispatched on "main".
#include <functional>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::discover {

class DiscoverGetHarborsEvent : public mvc::control::MvcEvent {
    RT_CLASS(DiscoverGetHarborsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"discoverGetHarborsEvent";

    bool isFromDiscover = false;
    bool is_include_scope = false;
    bool ignoreCache = false;
    std::function<void()> callFun;

    DiscoverGetHarborsEvent(bool isFromDiscover, bool is_include_scope, bool ignoreCache = false,
                            std::function<void()> fun = {});
    ~DiscoverGetHarborsEvent() override;
};

}  // namespace game::events::discover
