#pragma once
// The web-analytics tracker kit: page views only. AnalyticsTracker is what the game holds;
// GATracker is the tracker of a property id on a display object. This platform sends nothing:
// every trackPageview is recorded, in order (pageviews()), for tests and the client's driver.
//
//   auto t = make<kit::GATracker>(display, id, kit::GATracker::AS3_MODE, false);
//   t->trackPageview(u"/host/net_error/...");
#include <vector>

#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/Reflection.h"
#include "rt/String.h"

namespace rt::kit {

class AnalyticsTracker : public Object {
    RT_CLASS(AnalyticsTracker, Object)
public:
    virtual void trackPageview(const String& pageURL = u"") = 0;
};

class GATracker : public AnalyticsTracker {
    RT_CLASS(GATracker, AnalyticsTracker)
public:
    // The tracker sends its hits itself; BRIDGE_MODE would go through the hosting web page.
    static constexpr const char16_t* AS3_MODE = u"AS3";
    static constexpr const char16_t* BRIDGE_MODE = u"Bridge";

    // An empty account id is refused (rt::ArgumentError), as the kit refuses one.
    GATracker(const Ref<DisplayObject>& display, const String& account, const String& mode = AS3_MODE,
              bool visualDebug = false);

    void trackPageview(const String& pageURL = u"") override;

    const String& account() const { return account_; }
    const String& mode() const { return mode_; }
    bool visualDebug() const { return visualDebug_; }
    // Every page view given, in order.
    const std::vector<String>& pageviews() const { return pageviews_; }

private:
    String account_;
    String mode_;
    bool visualDebug_;
    std::vector<String> pageviews_;
};

}  // namespace rt::kit
