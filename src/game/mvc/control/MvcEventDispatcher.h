#pragma once
// Named event channels: one event dispatcher per channel name ("main" for the main controller,
// "AppMain" for the launcher, each feature module's class name for its controller). A channel
// exists from its first use to the end of the run; the same name always gives the same
// dispatcher. Dispatch is synchronous.
#include "rt/EventDispatcher.h"

namespace game::mvc::control {

class MvcEventDispatcher {
public:
    // The dispatcher of the channel, made empty on the first request for the name.
    static rt::Ref<rt::EventDispatcher> getInstance(const rt::String& name);
    // Dispatches the event on the channel's dispatcher; returns when the listeners have run.
    static void dispatchEvent(const rt::String& name, const rt::Ref<rt::Event>& event);
};

}  // namespace game::mvc::control
