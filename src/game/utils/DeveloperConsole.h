#pragma once
// The developer console's door in the chat's send path. The chat window's send handlers hand
// every line the player is about to send to parseTextClickToDo first and send nothing when it
// answers true.
//
// The console itself (game::utils::DeveloperManager) is not part of the game library: only the
// developer executable (client_dev) and the test executables link it, and they install it here
// (DeveloperManager::install()). With nothing installed every line answers false and is sent
// as typed, which is what the client executable always does. Every registry reset uninstalls it.
#include <functional>

#include "rt/String.h"

namespace game::utils {

class DeveloperConsole {
public:
    DeveloperConsole() = delete;

    using Handler = std::function<bool(const rt::String& value)>;

    // Puts the console behind the door (an empty handler takes it away).
    static void install(Handler handler);
    static bool installed();
    // True when the installed console took the line as a command (the line is not sent).
    static bool parseTextClickToDo(const rt::String& value);
};

}  // namespace game::utils
