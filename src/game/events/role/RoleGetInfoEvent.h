#pragma once
// The one role refresh of the client: "role/get" with the signed-in user's uid. The reply's
// "role" reaches the main model through the common update; then callFun (may be empty) gets
// the success flag and the reply, on success and on failure. A second refresh sent before the
// first reply replaces the first (one request per channel): only its callFun runs.
#include <functional>
#include <utility>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::role {

class RoleGetInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(RoleGetInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"roleGetInfoEvent";

    using CallFun = std::function<void(bool isSuccessful, const rt::Ref<rt::DynObject>& data)>;
    // Not a parameter.
    CallFun callFun;

    explicit RoleGetInfoEvent(CallFun callFun = {});
};

}  // namespace game::events::role
