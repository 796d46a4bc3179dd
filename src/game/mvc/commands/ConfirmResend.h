#pragma once
// The confirmation of a refusal the player may overrule, and the request sent again on OK:
// "ERROR_ACQUIRE_EXCEED" (the reward would pass a limit) shows the server's message followed by
// the text "190546", with OK and Cancel, style "alert3"; OK dispatches the prepared repeat (the
// request's event with ignore_acquire_warn set) on the channel the request came from, any other
// close sends nothing. The common error handling shows nothing for this type, so the
// confirmation is the player's only notice of it.
//
// The request template uses it for every event class with a Boolean ignore_acquire_warn
// (RequestCommand::acquireExceedCopy); other code that sends such a request asks it directly:
//
//   if (!ok) ConfirmResend::ask(reply, again, channel, u"assistant/acquire");
#include "game/Forward.h"
#include "rt/DynObject.h"
#include "rt/EventDispatcher.h"

namespace game::mvc::commands {

class ConfirmResend {
public:
    ConfirmResend() = delete;

    static constexpr const char16_t* ERROR_ACQUIRE_EXCEED = u"ERROR_ACQUIRE_EXCEED";

    // Whether the reply's "error" is of type ERROR_ACQUIRE_EXCEED.
    static bool isAcquireExceed(const rt::Ref<rt::DynObject>& reply);
    // For that refusal (and a repeat to send), shows the confirmation; OK dispatches again on
    // channel (logged under actionName when there is none). Whether it asked.
    static bool ask(const rt::Ref<rt::DynObject>& reply, const rt::Ref<control::MvcEvent>& again,
                    const rt::Ref<rt::EventDispatcher>& channel, const rt::String& actionName);
};

}  // namespace game::mvc::commands
