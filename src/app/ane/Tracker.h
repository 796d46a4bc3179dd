#pragma once
// A tracker of the analytics extension (Analytics::getTracker): buildView gives the hit of one
// screen view, whose track() sends it as the call "trackView" (tracking id, screen name).
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace app::ane {

class Tracker : public rt::Object {
    RT_CLASS(Tracker, rt::Object)
public:
    class HitBuilder : public rt::Object {
        RT_CLASS(HitBuilder, rt::Object)
    public:
        HitBuilder(rt::Ref<rt::ExtensionContext> context, rt::String trackingId, rt::String screenName);
        void track();

    private:
        rt::Ref<rt::ExtensionContext> context_;
        rt::String trackingId_;
        rt::String screenName_;
    };

    Tracker(rt::Ref<rt::ExtensionContext> context, rt::String trackingId);

    rt::Ref<HitBuilder> buildView(const rt::String& screenName);
    const rt::String& trackingId() const { return trackingId_; }

private:
    rt::Ref<rt::ExtensionContext> context_;
    rt::String trackingId_;
};

}  // namespace app::ane
