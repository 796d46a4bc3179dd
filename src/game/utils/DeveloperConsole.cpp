#include "game/utils/DeveloperConsole.h"

#include "rt/Object.h"
#include "rt/Singletons.h"

namespace game::utils {

namespace {

struct ConsoleDoor : rt::Object {
    DeveloperConsole::Handler handler;
};

ConsoleDoor& door() {
    return *rt::Singletons::instance<ConsoleDoor>([] { return rt::make<ConsoleDoor>(); });
}

}  // namespace

void DeveloperConsole::install(Handler handler) { door().handler = std::move(handler); }

bool DeveloperConsole::installed() { return static_cast<bool>(door().handler); }

bool DeveloperConsole::parseTextClickToDo(const rt::String& value) {
    // A copy: a command may install another handler while it runs.
    Handler handler = door().handler;
    return handler ? handler(value) : false;
}

}  // namespace game::utils
