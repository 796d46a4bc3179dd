#pragma once
// A voyage to a harbour of the current sea region: "navigate/sail" with target_id (harborId),
// auto_cd and auto_token (always true), dispatched on "game.module.navigate.Navigate". isskip
// puts the ship at the target without the voyage animation; callFun (may be empty) gets the
// success flag and the reply. Neither is sent.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::navigate {

class NavigateSailEvent : public mvc::control::MvcEvent {
    RT_CLASS(NavigateSailEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"navigateSailEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    std::uint32_t harborId = 0;
    bool auto_cd = false;
    bool auto_token = true;
    bool isskip = false;
    CallFun callFun;

    NavigateSailEvent(std::uint32_t harborId, bool autoCD, CallFun fun = nullptr, bool isskip = false);
};

}  // namespace game::events::navigate
