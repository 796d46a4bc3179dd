#pragma once
// The click routing of the toolkit's buttons: from inside a widget's addEventListener /
// removeEventListener overrides, CLICK keeps one stored listener (a second add replaces the
// first, any remove clears it) and the widget's own handler is registered in its place, with the
// tie of the registration in progress (a gone owner is never called).
#include "rt/EventDispatcher.h"

namespace game::components {

class ClickRoute {
public:
    using Handler = rt::EventDispatcher::Handler;
    // Stores fn and registers route on host; returns the identity callers remove with.
    rt::ListenerId add(rt::EventDispatcher& host, const rt::ListenerId& id, Handler fn, Handler route,
                       bool useCapture, int priority);
    void remove(rt::EventDispatcher& host, bool useCapture);
    const Handler& listener() const { return _listener; }

private:
    Handler _listener;
};

}  // namespace game::components
