/*
 * Registers the payload field for reflection and builds the event; copying goes through the
 * ordinary rt::Event constructor, so only type, flags and payload carry over.
 */
#include "game/mvc/control/MvcEvent.h"

namespace game::mvc::control {

RT_DEFINE_CLASS(MvcEvent, "game.mvc.control.MvcEvent") {
    c.var(u"data", &MvcEvent::data).declaredAs(u"Object");
}

MvcEvent::MvcEvent(const rt::String& type, const rt::Value& d, bool bubbles, bool cancelable)
    : rt::Event(type, bubbles, cancelable), data(d) {}

MvcEvent::MvcEvent(const MvcEvent& other)
    : rt::Event(other.type(), other.bubbles(), other.cancelable()), data(other.data) {}

}  // namespace game::mvc::control
