#include "app/ane/Analytics.h"

#include "app/ane/NativeExtensions.h"
#include "app/ane/Tracker.h"
#include "rt/ExtensionContext.h"

namespace app::ane {

RT_DEFINE_CLASS(Analytics, "app.ane.Analytics") {}

bool Analytics::isSupported() { return ane::isSupported(ExtensionIds::ANALYTICS); }

Analytics::Analytics(Token) : context_(openContext(ExtensionIds::ANALYTICS)) {}

Analytics::~Analytics() = default;

rt::Ref<Tracker> Analytics::getTracker(const rt::String& trackingId) {
    context_->call(u"getTracker", trackingId);
    return rt::make<Tracker>(context_, trackingId);
}

}  // namespace app::ane
