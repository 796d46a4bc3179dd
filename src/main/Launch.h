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
// Milestones, from the launcher's states: "channel" (the channel file has been read), "sdk"
// (the platform SDK is ready), "initLoading" (the launcher library and the initial loading
// movie have loaded), "enterMovie" (the enter movie has ended and the region list is asked for
// at Settings::platformUrl), "regions" (the region list has arrived: the server selection
// shows), "serverChosen" (the login button has been pressed), "login" (the launcher login has
// completed: on the web road the platform's login page, signed with Settings::loginSignKey,
// has given a session id), "versionCheck" (the client version check has passed), "fileCheck"
// (the resource file check has finished: the changed files of the application's "Version.xml"
// are in the storage folder's "files" folder with the local list; the end of the road as far as
// it is built, which finishes the launch with success).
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
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main/Settings.h"

namespace game::app {
class AppMain;
}

namespace client {

struct LaunchSummary {
    bool finished = false;
    bool ok = false;
    std::string state;  // the launcher's state at the end
    std::string error;  // the alert's message when the player quit
    int alerts = 0;     // alerts answered
    std::vector<std::pair<std::string, double>> milestones;  // with ms since start()
    bool reached(const std::string& milestone) const;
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
    // 0 after "serverChosen", 1 otherwise (quit, a failure, or not finished).
    int exitCode() const;
    const std::shared_ptr<game::app::AppMain>& appMain() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace client
