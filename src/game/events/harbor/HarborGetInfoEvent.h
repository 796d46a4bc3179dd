#pragma once
// The request for the current harbour's information ("harbor/get" with the role's harbor_id),
// dispatched on "main". callFun (may be empty, not sent) gets the success flag and the reply.
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::harbor {

class HarborGetInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(HarborGetInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"harborGetInfoEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    explicit HarborGetInfoEvent(CallFun fun = nullptr);

    CallFun callFun;
};

}  // namespace game::events::harbor
