/*
 * Sends one screen view in two steps: buildView only makes a hit with its own copy of the tracking
 * id and its own reference to the context, and track() makes the call. A hit that is never tracked
 * sends nothing, and each repeated track() sends again.
 */
#include "app/ane/Tracker.h"

#include <utility>

#include "rt/ExtensionContext.h"

namespace app::ane {

RT_DEFINE_CLASS(Tracker, "app.ane.Tracker") {}
RT_DEFINE_CLASS(Tracker::HitBuilder, "app.ane.Tracker.HitBuilder") {}

Tracker::Tracker(rt::Ref<rt::ExtensionContext> context, rt::String trackingId)
    : context_(std::move(context)), trackingId_(std::move(trackingId)) {}

rt::Ref<Tracker::HitBuilder> Tracker::buildView(const rt::String& screenName) {
    return rt::make<HitBuilder>(context_, trackingId_, screenName);
}

Tracker::HitBuilder::HitBuilder(rt::Ref<rt::ExtensionContext> context, rt::String trackingId, rt::String screenName)
    : context_(std::move(context)), trackingId_(std::move(trackingId)), screenName_(std::move(screenName)) {}

void Tracker::HitBuilder::track() { context_->call(u"trackView", trackingId_, screenName_); }

}  // namespace app::ane
