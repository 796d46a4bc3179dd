/*
 * Swaps a widget's CLICK registration for the widget's own route handler and keeps the caller's
 * function aside for that handler to fetch.
 */
#include "game/components/ClickRoute.h"

#include "rt/MouseEvent.h"

namespace game::components {

namespace {

rt::ListenerId routeId(const rt::EventDispatcher& host) { return rt::ListenerId::key(&host, rt::String(u"clickHandler")); }

}  // namespace

rt::ListenerId ClickRoute::add(rt::EventDispatcher& host, const rt::ListenerId& id, Handler fn, Handler route,
                               bool useCapture, int priority) {
    // The qualified calls bypass the host's overrides, which would otherwise lead back here. Both
    // phases are cleared because the earlier add may have used either.
    host.rt::EventDispatcher::removeEventListener(rt::MouseEvent::CLICK, routeId(host), false);
    host.rt::EventDispatcher::removeEventListener(rt::MouseEvent::CLICK, routeId(host), true);
    _listener = std::move(fn);
    host.rt::EventDispatcher::addEventListener(rt::MouseEvent::CLICK, routeId(host), std::move(route), useCapture,
                                               priority);
    // A null id is answered with the route's own identity.
    return id.isNull() ? routeId(host) : id;
}

void ClickRoute::remove(rt::EventDispatcher& host, bool useCapture) {
    _listener = nullptr;
    host.rt::EventDispatcher::removeEventListener(rt::MouseEvent::CLICK, routeId(host), useCapture);
}

}  // namespace game::components
