#pragma once
// The script side of the analytics extension (see NativeExtensions.h): trackers by tracking
// id, each sending screen-view hits.
//
//   if (Analytics::isSupported()) tracker = Analytics::getInstance()->getTracker(id);
//   tracker->buildView(u"openGame\\fuid")->track();
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt {
class ExtensionContext;
}

namespace app::ane {

class Tracker;

class Analytics : public rt::Object, public rt::Singleton<Analytics> {
    RT_CLASS(Analytics, rt::Object)
public:
    static bool isSupported();

    // Opens the extension's context; the "not supported" Error without it.
    explicit Analytics(Token);
    ~Analytics() override;

    // "getTracker" with the id; the tracker sends under that id.
    rt::Ref<Tracker> getTracker(const rt::String& trackingId);

private:
    rt::Ref<rt::ExtensionContext> context_;
};

}  // namespace app::ane
