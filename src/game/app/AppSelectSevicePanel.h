#pragma once
// The launcher's server selection screen. Its choice is kept in the local shared object
// "selectedBigArea" as an object with the members "RegionalSimpleVO", "ServerSimpleVO" and
// "UserName" (read back by AppConfig).
#include "rt/Value.h"

namespace game::app {

class AppSelectSevicePanel {
public:
    // Stores obj under "data" in the local shared object UID (path "/") and writes it at once.
    static void sharedObjectWhrite(const rt::String& UID, const rt::Value& obj);
};

}  // namespace game::app
