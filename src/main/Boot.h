#pragma once
// The client's start-up, as far as it is built, on the current event loop:
//
//   regions        the platform's region list ("site/regionals"), when a platform URL is set:
//                  the game server (serverURL), the content server (serverCDN) and the
//                  language of the recommended server (settings given on the command line win)
//   config         the configuration object "asconfig" from the content folder; the switches
//   resources      the resource table          } from the content server (or the content
//   language       the language table          } folder when there is none), through the
//   layouts        the UI layout documents     } main resource queue
//   libraries      the start-up asset libraries in the boot loader's order (their symbol
//                  catalogues), defined in the symbol registry
//   staticVersion  the static-data version from the game server ("staticver")
//   staticData     the static game data ("static/data.gz") loaded and its start-up tables built
//   serverTime     the server clock started (ServerTimeManager::start) and corrected by its
//                  first reply ("login/time")
//   signin         the game sign-in ("login/signin") with the account key of the environment
//                  variable NAVAL_PASSKEY ("test" when unset or empty); the reply's uid and
//                  s_ver go to Common, "getUID" is posted on "main"
//   loginInfo      the login information ("login/getlogininfo") stored by its command; an
//                  account without a role ("ERROR_USER_NOT_EXISTS") ends the start-up here
//                  (role creation is not built yet)
//   music          the main city entered (MainVO::nowScene) and its first music track playing
//                  (loaded from the content server, or in local mode from the storage folder);
//                  with the player's music setting off the milestone comes without a track
//
// The account key is never printed or logged: the summary only says that it is set.
//
//   client::Boot boot(settings, {printLine, printError});
//   boot.onFinished = [&] { loop.stop(); };
//   boot.start();
//   loop.run();
//   return boot.exitCode();
//
// Every step is started by the completion of the step before. A step fails, and with it the
// start-up, when the resource queue gives an item up (after its retries), a document or
// reply does not have the form the step reads, a request fails, or nothing has progressed for
// Settings::timeoutSeconds; the summary then names the step and the cause. Reaching the
// Settings::until milestone ends the start-up with success.
//
// start() wires the client first (game::wireClient: the built subsystems' slots and the front
// controllers), so every reply of the road already updates the models (a reply's "role" lands
// in the main state).
//
// The boot uses the process-wide client state (CommonNew, Config, Resource, StaticData, the
// runtime settings), so one boot runs per registry lifetime.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main/Settings.h"

namespace client {

struct BootSummary {
    bool finished = false;
    bool ok = false;
    std::string failedStep;  // the step that failed ("" when none)
    std::string error;       // why, in one line

    // Milestones reached, in order, with milliseconds since start().
    std::vector<std::pair<std::string, double>> milestones;

    std::string channel;
    std::string language;
    std::string service;    // the game server's service URL
    std::string resServer;  // the content server's root URL ("" : the content folder)
    std::string staticVersion;

    std::size_t resources = 0;      // entries of the resource table
    std::size_t texts = 0;          // items of the language table
    std::size_t documents = 0;      // layout documents loaded
    std::size_t libraries = 0;      // start-up asset libraries loaded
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
    bool accountKeySet = false;     // an account key went with the sign-in
    std::string uid;                // the signed-in user's id
    std::string chatServer;         // "host:port" of the login information ("" : none)
    std::string music;              // the file of the first music track ("" : none)

    double elapsedMs = 0;           // start() to the end
    // Milliseconds from start() to the milestone; -1 when it was not reached.
    double at(const std::string& milestone) const;
    // The last milestone reached ("" before the first).
    std::string reached() const;
};

class Boot {
public:
    struct Output {
        std::function<void(const std::string&)> progress;  // one readable line per step
        std::function<void(const std::string&)> error;     // the failure line
    };

    explicit Boot(Settings settings, Output output = {});
    ~Boot();
    Boot(const Boot&) = delete;
    Boot& operator=(const Boot&) = delete;

    // Called once when the start-up ends, successfully or not.
    std::function<void()> onFinished;

    // Wires the client, applies the runtime settings (content and storage folders) and
    // schedules the first step.
    void start();

    bool finished() const;
    const BootSummary& summary() const;
    // 0 when the start-up got through or reached the --until milestone, 1 when it failed or
    // has not finished.
    int exitCode() const;

    // The summary as printed at the end, several lines, each ending in a line break.
    static std::string describe(const BootSummary& summary);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace client
