/*
 * Wraps one extension context: init and order call straight into it and check the type of the
 * answer, while later results arrive separately as status events. onStatus sorts those events by
 * level and reposts them as game events. A caller therefore hears of a finished start or payment
 * by listening on "ANE", not from the return value.
 */
#include "com/zanver/ane/mm/contexts/MMContext.h"

#include "com/zanver/ane/mm/enum/MMFunction.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/ExtensionContext.h"
#include "rt/StatusEvent.h"

namespace com::zanver::ane::mm::contexts {

RT_DEFINE_CLASS(MMContext, "com.zanver.ane.mm.contexts.MMContext") {}

MMContext::MMContext(const rt::Ref<rt::ExtensionContext>& context) : ToolBase(context) {
    on(rt::StatusEvent::STATUS, this, &MMContext::onStatus);
}

bool MMContext::init(const rt::String& appID, const rt::String& appKey) {
    rt::Value v = extension()->call(enum_::MMFunction::INIT_FUNCTION, appID, appKey);
    // The type test comes first, so an answer that is no boolean gives false without asBoolean
    // being reached.
    return v.isBoolean() && v.asBoolean();
}

rt::String MMContext::order(const rt::String& paycode) {
    rt::Value v = extension()->call(enum_::MMFunction::ORDER_FUNCTION, paycode);
    return v.isString() ? v.asString() : rt::String();
}

void MMContext::onStatus(rt::StatusEvent& e) {
    if (e.level == u"InitFinish")
        onInitFinish();
    else if (e.level == u"BillingFinish")
        onBillingFinish(e.code);
}

void MMContext::onBillingFinish(const rt::String& code) {
    game::mvc::control::MvcEventDispatcher::dispatchEvent(u"ANE",
                                                          rt::make<game::mvc::control::MvcEvent>(u"MM_PAY", code));
}

void MMContext::onInitFinish() {
    game::mvc::control::MvcEventDispatcher::dispatchEvent(u"ANE",
                                                          rt::make<game::mvc::control::MvcEvent>(u"MM_INIT_COMPLETE"));
}

}  // namespace com::zanver::ane::mm::contexts
