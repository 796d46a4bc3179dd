#pragma once
// The executables' main: reads the settings, runs the start-up on the real-clock loop and prints
// a summary. Exit status: 0 done (or stopped at --until), 1 a start-up step failed, 2 bad
// arguments. The developer client (client_dev) adds its own settings and its work after the
// start-up through Extras; the client passes none.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace client {

class Launch;

struct MainExtras {
    // The executable's name in its messages.
    std::string name = "client";
    // Takes the executable's own settings out of args before the common ones are read; an error
    // text for a bad one.
    std::function<std::optional<std::string>(std::vector<std::string>& args)> takeSettings;
    // Lines added to the usage text.
    std::string usage;
    // Runs once the start-up has ended (after its last milestone or its failure), before the
    // summary.
    std::function<void(const Launch& launch)> afterStartUp;
};

int runClient(int argc, char** argv, const MainExtras& extras = {});

}  // namespace client
