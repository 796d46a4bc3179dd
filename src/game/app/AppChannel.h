#pragma once
// What the launcher's parts post on "AppMain", the launcher's channel: the platform requests
// its SDK bridges listen for, the launcher's own notices, and the debug lines AppMain's overlay
// collects.
#include "rt/Value.h"

namespace game::app {

// An MvcEvent of that type and data dispatched on "AppMain".
void postOnAppMain(const rt::String& type, const rt::Value& data = rt::null);
// A debug line: "AppDebug" with the line as its data on "AppMain".
void postAppDebug(const rt::String& line);

}  // namespace game::app
