// The developer client: the client (main/ClientMain.h) with the developer console behind the
// chat's door, and its headless driver:
//
//   --console LINE   (repeatable) once the start-up has ended, LINE goes to the console as a
//                    chat line the player sends; after each line the debug console's text is
//                    printed, so the run's output ends with the panel's text at exit.
//
// The console answers only while the configuration's debug switch (CommonNew::debug) is on.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "game/utils/DeveloperConsole.h"
#include "game/utils/DeveloperManager.h"
#include "game/utils/debug/Debug.h"
#include "main/ClientMain.h"
#include "rt/String.h"

namespace {

std::vector<std::string>& consoleLines() {
    static std::vector<std::string> lines;
    return lines;
}

std::optional<std::string> takeConsoleLines(std::vector<std::string>& args) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--console") {
            rest.push_back(args[i]);
            continue;
        }
        if (i + 1 >= args.size()) return std::string("--console needs a line");
        consoleLines().push_back(args[++i]);
    }
    args = std::move(rest);
    return std::nullopt;
}

void runConsoleLines(const client::Launch&) {
    if (consoleLines().empty()) return;
    for (const std::string& line : consoleLines()) {
        const bool command = game::utils::DeveloperConsole::parseTextClickToDo(rt::String::fromUtf8(line));
        std::printf("console: %s (%s)\n", line.c_str(), command ? "command" : "not a command: sent as typed");
        // The text area keeps its line breaks as "\r".
        std::string text = game::utils::debug::Debug::text().toUtf8();
        std::replace(text.begin(), text.end(), '\r', '\n');
        std::printf("debug console:\n%s\n", text.c_str());
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    client::MainExtras extras;
    extras.name = "client_dev";
    extras.takeSettings = takeConsoleLines;
    extras.usage =
        "  --console LINE    (client_dev) after the start-up, send LINE to the developer console as a\n"
        "                    chat line (repeatable) and print the debug console's text\n";
    extras.afterStartUp = runConsoleLines;
    // The console stands behind the chat's door for the whole run.
    game::utils::DeveloperManager::install();
    return client::runClient(argc, argv, extras);
}
