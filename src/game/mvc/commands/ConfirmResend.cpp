/*
 * Asks the player whether a refused request should be sent again. The error type decides whether
 * there is a question at all; the alert's close handler then compares the chosen label and
 * dispatches the prepared event, so the repeat goes out through the channel like the first
 * request.
 */
#include "game/mvc/commands/ConfirmResend.h"

#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/events/core/CloseEvent.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/utils/Log.h"

namespace game::mvc::commands {

bool ConfirmResend::isAcquireExceed(const rt::Ref<rt::DynObject>& reply) {
    const auto error = reply ? reply->getAs<rt::DynObject>(u"error") : nullptr;
    return error && error->getString(u"type") == ERROR_ACQUIRE_EXCEED;
}

bool ConfirmResend::ask(const rt::Ref<rt::DynObject>& reply, const rt::Ref<control::MvcEvent>& again,
                        const rt::Ref<rt::EventDispatcher>& channel, const rt::String& actionName) {
    // This test also guards the next line, which reads the error object without a null check.
    if (!again || !isAcquireExceed(reply)) return false;
    const rt::Value message = reply->getAs<rt::DynObject>(u"error")->get(u"message");
    const rt::String text = (message.isNullish() ? rt::String(u"") : rt::toString(message)) + common::lang(u"190546");
    const rt::String okLabel = common::lang(u"010301");
    components::Alert::show(
        text, components::Alert::Flags{{okLabel, common::lang(u"010302")}},
        [channel, again, okLabel, actionName](events::core::CloseEvent& e) {
            // The buttons are told apart by their label text, so the two labels must differ.
            if (rt::toString(e.detail) != okLabel) return;
            if (!channel) {
                utils::Log::print(u"ConfirmResend", u"no channel to send again", actionName);
                return;
            }
            channel->dispatchEvent(rt::Ref<rt::Event>(again));
        },
        true, 0, u"alert3");
    return true;
}

}  // namespace game::mvc::commands
