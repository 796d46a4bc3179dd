#pragma once
// The request for the current harbour's information; dispatched on "main" (with a callback, or
// none). Its command comes with the harbour.
#include <functional>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::harbor {

class HarborGetInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(HarborGetInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"harborGetInfoEvent";

    explicit HarborGetInfoEvent(std::function<void()> callback = nullptr);
    ~HarborGetInfoEvent() override;

    std::function<void()> callback;
};

}  // namespace game::events::harbor
