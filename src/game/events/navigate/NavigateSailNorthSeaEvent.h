#pragma once
// A voyage to a harbour of another sea region: "navigate/sail" with target_id (harborId),
// auto_cd and auto_token (always true), dispatched on "game.module.navigate.Navigate"; callFun
// (may be empty, not sent) gets the success flag and the reply.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::navigate {

class NavigateSailNorthSeaEvent : public mvc::control::MvcEvent {
    RT_CLASS(NavigateSailNorthSeaEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"navigateSailNorthSeaEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    std::uint32_t harborId = 0;
    bool auto_cd = false;
    bool auto_token = true;
    CallFun callFun;

    NavigateSailNorthSeaEvent(std::uint32_t harborId, bool autoCD, CallFun fun = nullptr);
};

}  // namespace game::events::navigate
