#pragma once
// The launcher road, in process: puts game::app::AppMain on the stage of a device screen
// (Settings::screenWidth x screenHeight, its full-screen size and stage size) with the device
// id of Settings::deviceId, and lets the headless player answer the launcher's alerts.
//
//   client::Launch launch(settings, {printLine, printError});
//   launch.onFinished = [&] { loop.stop(); };
//   launch.start();
//   loop.run();
//   return launch.exitCode();
//
// This is the client's whole start-up: the launcher's road, then the boot loader (Main, made by
// the launcher once its file check is done), the game initialiser (GameMain) and the sign-in.
// Milestones (client::milestones() in Settings.h has them with their descriptions), from the
// launcher's states: "channel", "sdk", "initLoading", "enterMovie" (the region list is asked for
// at Settings::platformUrl), "regions", "serverChosen", "login" (on the web road signed with
// Settings::loginSignKey), "versionCheck", "fileCheck"; from the boot loader's and the game
// initialiser's own steps: "bootLoader", "config", "resources", "language", "loadingMovie",
// "logo", "layouts", "libraries", "gameMain", "staticVersion", "staticData", "serverTime"; then
// the game entry the UI manager runs once GameMain has called its initGame: "signin"
// ("login/signin" with the launcher's session, or the account key of NAVAL_PASSKEY when it is
// set; the reply's uid and s_ver in Common, "getUID" posted on "main"), "loginInfo" (the login
// information stored by its command and the loading screen cleared, with a role; an account
// without one, "ERROR_USER_NOT_EXISTS", takes the role creation, which Settings::createRole
// plays, or else ends the run there with "the account has no role yet (role creation)"),
// "homeScene" (the main city is the current scene, MainVO::nowScene 2, its show effect done;
// for a login information with "uncharted" the uncharted waters instead; the summary's scene)
// and "music" (its first track playing, or "music off"), which finishes the launch with
// success. Settings::until ends it with success at that milestone instead. The account key is
// never printed or logged: the summary only says that one is set.
//
// Settings::gameUrl, when set, replaces the chosen server's service URL for the boot loader;
// Settings::resUrl becomes the boot loader's content root; Settings::channel replaces the
// channel file's channel. Every wait of the start-up honours Settings::timeoutSeconds
// (CommonNew::stepTimeoutMs): a load of the resource queue without progress for that long, a
// first server time that has not come, a sign-in step whose reply has not come fail with a
// message naming the step and the server.
//
// An update notice (the version file names another version that must be installed) is
// answered with OK: the update page opens, the client quits once sent to the background, and
// the launch ends with "a new client version is required: <version>" (exit code 1).
//
// The headless player acts only through the input driver on named objects: when the
// "launcherAlert" panel is on the stage it presses "launcherAlert.button1" (retry) or
// "launcherAlert.button2" (quit) as Settings::alert says (an alert without a second button is
// left unanswered for quit); the third alert in a row with the same message is answered with
// quit. Quitting ends the launch with exit code 1 and the alert's message as the error. On the
// server selection ("appMain.appSelectSevicePanel") it picks Settings::server through the list
// box (the shown region's servers first, then every region of "showAll" in turn), types
// Settings::user into the user-name field when that shows, and presses the login button of the
// language. Settings::debug makes the run a debug run (CommonNew::debug()); Settings::language,
// when set, replaces the language once the channel file has been read.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Forward.h"
#include "main/Settings.h"

namespace client {

struct LaunchSummary {
    bool finished = false;
    bool ok = false;
    std::string state;       // the launcher's state at the end
    std::string failedStep;  // the milestone that was not reached ("" when none failed)
    std::string error;       // why, in one line (the alert's message when the player quit)
    int alerts = 0;          // alerts answered
    std::vector<std::pair<std::string, double>> milestones;  // with ms since start()
    bool reached(const std::string& milestone) const;
    // Milliseconds from start() to the milestone; -1 when it was not reached.
    double at(const std::string& milestone) const;
    // The last milestone reached ("" before the first).
    std::string last() const;

    std::string channel;
    std::string language;
    std::string service;    // the game server's service URL
    std::string resServer;  // the boot loader's content root ("" : the application folder)
    std::string staticVersion;
    std::size_t resources = 0;      // entries of the resource table
    std::size_t texts = 0;          // items of the language table
    std::size_t documents = 0;      // layout documents loaded
    std::size_t libraries = 0;      // start-up asset libraries defined (loading screen and logo included)
    std::size_t symbols = 0;        // asset symbols defined by then
    std::size_t staticSources = 0;  // tables in the static-data archive
    std::size_t staticTables = 0;   // tables built during the start-up
    std::size_t staticRows = 0;     // rows of those tables
    double serverTime = 0;          // ms since 1970, from the server
    double serverOffsetMs = 0;      // server time minus the client clock on arrival
    std::string serverZone;         // the server's zone text, "(+08:00)"
    double serverGapMs = 0;         // the server clock's correction (ServerTimeManager's gap)
    std::string role;               // the player's role nickname in the main state ("" : none)
    std::uint32_t roleLevel = 0;    // and its level
    bool accountKeySet = false;     // a session or an account key went with the sign-in
    std::string uid;                // the signed-in user's id
    std::string chatServer;         // "host:port" of the login information ("" : none)
    std::string scene;              // the scene the start-up reached ("main city"; "" : none)
    std::string music;              // the first music track played ("" : none)
    std::vector<std::string> hudParts;  // the HUD's parts at the home scene, bottom to top
    double elapsedMs = 0;           // start() to the end
};

class Launch {
public:
    struct Output {
        std::function<void(const std::string&)> progress;
        std::function<void(const std::string&)> error;
    };

    static const std::vector<std::string>& milestoneNames();

    explicit Launch(Settings settings, Output output = {});
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    std::function<void()> onFinished;

    // Applies the folders and the screen, installs the device-id extension and the symbol
    // registry, and puts AppMain on the stage.
    void start();

    bool finished() const;
    const LaunchSummary& summary() const;
    // 0 when the start-up got through or reached the Settings::until milestone, 1 when it
    // failed (a quit alert, a failed step) or has not finished.
    int exitCode() const;
    // The summary as printed at the end, several lines, each ending in a line break.
    static std::string describe(const LaunchSummary& summary);
    const std::shared_ptr<game::app::AppMain>& appMain() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace client
