#pragma once
// The client's command-line settings.
#include <optional>
#include <string>
#include <vector>

namespace client {

struct Settings {
    std::string contentDir = "content";
    std::string storageDir;        // empty: the XDG data folder
    std::string platformUrl;       // the platform service (region list, web login)
    std::string gameUrl;           // the game server's service URL
    std::string channel;           // overrides the channel file when set
    std::string language;
    double frameRate = 20;
    std::string until;             // stop after this start-up milestone
    bool headless = false;
    bool help = false;
};

// Parses argv; returns an error text on a bad argument.
std::optional<std::string> parseSettings(const std::vector<std::string>& args, Settings& out);
std::string usage();

}  // namespace client
