#pragma once
// The script side of the analytics extension (see NativeExtensions.h): trackers by tracking
// id, each sending screen-view hits.
//
//   if (Analytics::isSupported()) tracker = Analytics::getInstance()->getTracker(id);
//   tracker->buildView(u"openGame\\fuid")->track();
#include "app/ane/NativeExtensions.h"
#include "rt/Singleton.h"

namespace app::ane {

class Tracker;

class Analytics : public NativeExtension, public rt::Singleton<Analytics> {
    RT_CLASS(Analytics, NativeExtension)
public:
    static bool isSupported();

    // Opens the extension's context; the "not supported" Error without it.
    explicit Analytics(Token);

    // "getTracker" with the id; the tracker sends under that id.
    rt::Ref<Tracker> getTracker(const rt::String& trackingId);
};

}  // namespace app::ane
