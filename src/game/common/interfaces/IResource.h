#pragma once
// The resource loader queue as its users hold it (CommonNew::res(), CommonNew::res2()).
// Users queue named resources with addRes, start the queue with load and take each result out
// with the getter of its type; the queue's progress and completion events are dispatched on
// the queue object itself, so users listen on it directly.
#include <functional>

#include "game/Forward.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"

namespace game::common::interfaces {

class IResource : public rt::EventDispatcher {
    RT_CLASS(IResource, rt::EventDispatcher)
public:
    // The decoded JSON value of a loaded resource (null when there is none).
    virtual rt::Value getJson(const rt::String& name, bool isDelete = true) = 0;
    // The parsed XML document (null when there is none).
    virtual rt::Ref<rt::XML> getXML(const rt::String& name, bool isDelete = true) = 0;
    virtual void clearRes(const rt::String& name) = 0;
    // A new bitmap over the loaded image.
    virtual rt::Ref<rt::Bitmap> getImage(const rt::String& name, bool isDelete = false) = 0;
    // Starts the queue; false when it was empty.
    virtual bool load(std::function<void()> completeFun = nullptr, bool background = false) = 0;
    // The reader of a loaded ZIP archive (null when there is none).
    virtual rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String& name, bool isDelete = true) = 0;
    virtual rt::String getText(const rt::String& name, bool isDelete = true) = 0;
    // The loaded display object (null when there is none).
    virtual rt::Ref<rt::DisplayObject> getSWF(const rt::String& name, bool isDelete = true) = 0;
    // Queues a resource under its key name (a library: its resource id); true when it is
    // already available and nothing was queued. caption is what the loading bar shows for it
    // (empty: the name), display text only.
    virtual bool addRes(const rt::String& name, const rt::String& url, const rt::String& type,
                        const rt::String& varsion = u"", const rt::String& caption = u"") = 0;
    virtual bool hasRes(const rt::String& name) = 0;
};

}  // namespace game::common::interfaces
