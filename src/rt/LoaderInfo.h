#pragma once
// flash.display.LoaderInfo: what a Loader has loaded and its events. The Loader dispatches on
// it, in order: OPEN, PROGRESS (bytesLoaded, bytesTotal), HTTP_STATUS (network loads), INIT and
// COMPLETE once the content is made; IO_ERROR or SECURITY_ERROR instead when the load fails.
#include <cstdint>

#include "rt/DynObject.h"
#include "rt/EventDispatcher.h"

namespace rt {

class ApplicationDomain;
class DisplayObject;
class Loader;

class LoaderInfo : public EventDispatcher {
    RT_CLASS(LoaderInfo, EventDispatcher)
public:
    LoaderInfo();

    // The URL given to load (null for loadBytes and before a load).
    const String& url() const { return url_; }
    double bytesLoaded() const { return bytesLoaded_; }
    double bytesTotal() const { return bytesTotal_; }
    // The loaded display object; null until INIT.
    const Ref<DisplayObject>& content() const { return content_; }
    // The Loader this belongs to (null once it is gone).
    Ref<Loader> loader() const;
    // Always the one application domain.
    Ref<ApplicationDomain> applicationDomain() const;
    // "application/x-shockwave-flash" for a library, "image/png", "image/jpeg"; null before.
    const String& contentType() const { return contentType_; }
    // The URL's query variables, name to text.
    const Ref<DynObject>& parameters() const { return parameters_; }

private:
    friend class Loader;
    std::weak_ptr<Object> loader_;
    String url_;
    double bytesLoaded_ = 0, bytesTotal_ = 0;
    Ref<DisplayObject> content_;
    String contentType_;
    Ref<DynObject> parameters_ = make<DynObject>();
};

}  // namespace rt
