/*
 * Wraps a type and its data in an event for one fixed channel; debug lines take the same path.
 */
#include "game/app/AppChannel.h"

#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::app {

void postOnAppMain(const rt::String& type, const rt::Value& data) {
    mvc::control::MvcEventDispatcher::dispatchEvent(u"AppMain", rt::make<mvc::control::MvcEvent>(type, data));
}

void postAppDebug(const rt::String& line) { postOnAppMain(u"AppDebug", rt::Value(line)); }

}  // namespace game::app
