#pragma once
// The client's command-line settings.
#include <optional>
#include <string>
#include <vector>

namespace client {

struct Settings {
    std::string contentDir = "content";  // the application folder (channel file, asconfig)
    std::string storageDir;        // empty: the XDG data folder
    std::string platformUrl;       // the platform service (region list, web login)
    std::string gameUrl;           // the game server's service URL (overrides the region list)
    std::string resUrl;            // the content server's root URL (overrides the region list)
    std::string channel;           // overrides the channel file when set
    std::string language;          // overrides the chosen server's language when set
    double frameRate = 20;
    double timeoutSeconds = 30;    // a start-up step without progress for this long fails (every load and wait)
    std::string until;             // stop after this start-up milestone
    bool headless = false;
    bool help = false;

    // The launcher (client::Launch).
    double screenWidth = 1136;     // --screen WxH: the device's full-screen size
    double screenHeight = 640;
    std::string deviceId;          // --device-id: empty: generated once, kept in the storage folder
    std::string alert = "quit";    // --alert retry|quit: the headless player's answer to the launcher alert
    double server = 0;             // --server ID: the server the headless player picks (0: the preselected one)
    std::string user;              // --user NAME: typed into the user-name field of a server without login
    std::string createRole;        // --create-role NAME: typed and submitted on the role-creation screen
    bool debug = false;            // --debug: a debug run (test regions and their servers without login
                                   // listed; debug mode over the configuration's "debug")
    // --login-sign-key K, else NAVAL_LOGIN_SIGN_KEY: the web login's signing key, shared with the
    // login service. Never printed; empty: the web login fails with a clear message.
    std::string loginSignKey;
};

// The start-up milestones in their order, each with a one-line description.
struct Milestone {
    const char* name;
    const char* description;
};
const std::vector<Milestone>& milestones();
// The position of a milestone in milestones(); -1 for an unknown name.
int milestoneIndex(const std::string& name);

// Parses argv; returns an error text on a bad argument. Settings the environment gives
// (NAVAL_LOGIN_SIGN_KEY) are taken first; the command line wins.
std::optional<std::string> parseSettings(const std::vector<std::string>& args, Settings& out);
std::string usage();

}  // namespace client
