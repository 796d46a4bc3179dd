/*
 * Reaches the analytics extension: getTracker first names the tracking id to the native side, then
 * returns a new Tracker on this component's context at each call.
 */
#include "app/ane/Analytics.h"

#include "app/ane/NativeExtensions.h"
#include "app/ane/Tracker.h"

namespace app::ane {

RT_DEFINE_CLASS(Analytics, "app.ane.Analytics") {}

bool Analytics::isSupported() { return ane::isSupported(ExtensionIds::ANALYTICS); }

Analytics::Analytics(Token) : NativeExtension(ExtensionIds::ANALYTICS) {}

rt::Ref<Tracker> Analytics::getTracker(const rt::String& trackingId) {
    call(u"getTracker", trackingId);
    return rt::make<Tracker>(context(), trackingId);
}

}  // namespace app::ane
