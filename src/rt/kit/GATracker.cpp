/*
 * Stores the tracker's settings and appends each page URL to a list in memory; the display
 * argument is ignored, and an empty account throws before the tracker exists.
 */
#include "rt/kit/GATracker.h"

#include "rt/DisplayObject.h"
#include "rt/Error.h"

namespace rt::kit {

RT_DEFINE_CLASS(AnalyticsTracker, "com.google.analytics.AnalyticsTracker") {}
RT_DEFINE_CLASS(GATracker, "com.google.analytics.GATracker") {}

GATracker::GATracker(const Ref<DisplayObject>&, const String& account, const String& mode, bool visualDebug)
    : account_(account), mode_(mode), visualDebug_(visualDebug) {
    if (account_.isEmpty()) throw ArgumentError(u"GATracker: no account id");
}

void GATracker::trackPageview(const String& pageURL) { pageviews_.push_back(pageURL); }

}  // namespace rt::kit
