/*
 * Turns a command line into a Settings object and holds the one table of start-up milestones that
 * goes with it. The table serves twice: the help text prints it, and the argument parser looks up
 * the name given to --until in it, so both follow a change to the table. Parsing reports through
 * an optional string, where nullopt means success and a string is the message for the user. Values
 * are written straight into the caller's Settings as they are read, and parsing stops at the first
 * bad argument.
 */
#include "main/Settings.h"

#include <cmath>
#include <cstdlib>

namespace client {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Order matters: milestoneIndex returns positions in it, and the help text presents it
// as the order of the start-up. A new milestone belongs at the point where it is reached, not at
// the end.
const std::vector<Milestone>& milestones() {
    static const std::vector<Milestone> list = {
        {"channel", "the launcher has read the channel file \"asfuid\""},
        {"sdk", "the channel's platform SDK is ready"},
        {"initLoading", "the launcher library and the initial loading movie have loaded"},
        {"enterMovie", "the enter movie has ended; the region list is asked for"},
        {"regions", "the region list has arrived: the server selection shows"},
        {"serverChosen", "the login button of the server selection has been pressed"},
        {"login", "the launcher login has completed"},
        {"versionCheck", "the client version check has passed"},
        {"fileCheck", "the resource file check has finished (changed files stored)"},
        {"bootLoader", "the boot loader Main is on the stage and has started"},
        {"config", "the configuration object \"asconfig\" from the content folder"},
        {"resources", "the resource table assets/xml/ResConfig.xml"},
        {"language", "the language table of the chosen language"},
        {"loadingMovie", "the loading screen assets/swf/Loading.swf"},
        {"logo", "the language set's logo"},
        {"layouts", "the UI layout documents assets/xml/UIConfigs/*.xml"},
        {"libraries", "the game libraries (symbol catalogues) and their symbols defined"},
        {"gameMain", "the game initialiser GameMain is on the stage"},
        {"staticVersion", "the static-data version (\"staticver\") from the game server"},
        {"staticData", "the static game data (\"static/data.gz\") loaded and its start-up tables built"},
        {"serverTime", "the first server time (\"login/time\") from the game server"},
        {"signin", "the game sign-in (\"login/signin\") by the UI manager"},
        {"loginInfo", "the login information (\"login/getlogininfo\") stored, with a role (after the role creation of --create-role for a new account)"},
        {"homeScene", "the main city shown (its show effect done, the current scene 2), or the uncharted waters"},
        {"music", "the main city entered and its first music track playing"},
    };
    return list;
}

// Gives the zero-based position of a milestone, "channel" being 0 and "initLoading" 2. The match
// is exact and case-sensitive; an unknown or empty name gives -1, which parseSettings uses to
// reject a bad --until.
int milestoneIndex(const std::string& name) {
    const auto& list = milestones();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (name == list[i].name) return static_cast<int>(i);
    return -1;
}

// The option part is fixed text: the defaults and flags it names are not read from Settings or
// from parseSettings, so a change there has to be repeated here by hand. Only the milestone list
// is generated.
std::string usage() {
    std::string text =
        "usage: client [--content DIR] [--storage DIR] [--platform URL] [--game URL] [--res URL]\n"
        "              [--channel ID] [--language CODE] [--fps N] [--timeout S] [--until MILESTONE]\n"
        "              [--headless] [--screen WxH] [--device-id ID] [--alert retry|quit]\n"
        "              [--server ID] [--user NAME] [--create-role NAME] [--debug]\n"
        "              [--login-sign-key KEY]\n"
        "\n"
        "  --content DIR     the application folder: channel file \"asfuid\", \"asconfig\" (default: content)\n"
        "  --storage DIR     where local state is kept (default: $XDG_DATA_HOME/navalclient)\n"
        "  --platform URL    the platform service; its region list names the game and content servers\n"
        "  --game URL        the game server's service URL (instead of the chosen server's)\n"
        "  --res URL         a root URL the boot loader reads its content from; without\n"
        "                    one, content files are read from the content folder\n"
        "  --channel ID      the distribution channel (instead of the channel file)\n"
        "  --language CODE   the language (instead of the chosen server's), e.g. en, zh_cn\n"
        "  --fps N           frame rate of the loop (default 20)\n"
        "  --timeout S       a start-up step fails when it has made no progress for S seconds\n"
        "                    (a load, the server time, a sign-in step; default 30)\n"
        "  --until NAME      stop with success once this start-up milestone is reached\n"
        "  --headless        no window (this build has no display and always runs headless)\n"
        "  --screen WxH      the launcher's device screen (default 1136x640)\n"
        "  --device-id ID    the device id (default: generated once and kept in the storage folder)\n"
        "  --alert ANSWER    how the headless player answers a launcher alert: retry or quit (default\n"
        "                    quit); the third alert in a row with the same text is always quit\n"
        "  --server ID       the server the headless player picks in the launcher's list (default: the\n"
        "                    preselected one)\n"
        "  --user NAME       the name the headless player types for a server without a launcher login\n"
        "  --create-role NAME  the role name the headless player types and submits on the\n"
        "                    role-creation screen (an account without a role on the server)\n"
        "  --debug           a debug run: the launcher also lists test regions and their servers,\n"
        "                    and the game runs in debug mode whatever its configuration says\n"
        "  --login-sign-key KEY  the web login's signing key (default: $NAVAL_LOGIN_SIGN_KEY; prefer the\n"
        "                    variable: a command line is visible to other users)\n"
        "\n"
        "Start-up milestones, in order:\n";
    for (const auto& m : milestones()) {
        std::string name = m.name;
        // Pads the name with spaces so that the descriptions line up. resize would also cut a name
        // longer than 15 characters, and one of exactly 15 would touch its description; the
        // longest now, "staticVersion", has 13 and leaves two spaces.
        name.resize(15, ' ');
        text += "  " + name + m.description + "\n";
    }
    text += "\nThe sign-in uses the launcher login's session, or the account key of the environment variable\n"
            "NAVAL_PASSKEY when it is set (for a server without a launcher login: the typed user name).\n"
            "The native bridges' configuration values come from NAVAL_ANALYTICS_ID, NAVAL_ANALYTICS_ID_EN,\n"
            "NAVAL_UMENG_APP_KEY and NAVAL_GAME_TITLE (empty when unset), the web-analytics property id\n"
            "from NAVAL_GOOGLE_ID (empty when unset: nothing is reported).\n"
            "\nExit status: 0 when the start-up got through (or reached --until), 1 when a step failed,\n"
            "2 for bad arguments.\n";
    return text;
}

namespace {

// Reads the whole of v as a number within min and max, both included, and writes out only on
// success, so a rejected value leaves the earlier one in place. The flag is used only for the
// message.
std::optional<std::string> parseNumber(const std::string& flag, const std::string& v, double min, double max,
                                       double& out) {
    char* end = nullptr;
    const double n = std::strtod(v.c_str(), &end);
    // strtod stops at the first character it can't use, so the *end test is what rejects "30s". It
    // also accepts "inf" and "nan", and turns "1e999" into infinity; isfinite refuses these, which
    // matters for NaN because both range comparisons would be false for it.
    if (v.empty() || end == v.c_str() || *end || !std::isfinite(n) || n < min || n > max)
        return "bad value for " + flag + ": " + v;
    out = n;
    return std::nullopt;
}

}  // namespace

// Fills out from the arguments, which must not include the program name, since any unrecognised
// word is an error. A repeated flag overwrites the earlier value. After an error, out keeps
// whatever was stored before it, so the caller should not go on to use it.
std::optional<std::string> parseSettings(const std::vector<std::string>& args, Settings& out) {
    // Read before the arguments, so --login-sign-key replaces the environment's key, while a key
    // already in out takes precedence over the environment.
    if (const char* key = std::getenv("NAVAL_LOGIN_SIGN_KEY"); key && out.loginSignKey.empty()) out.loginSignKey = key;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the flag's value and moves i onto it, so the loop's own ++i
        // then steps past it. The value is taken as it stands, even when it begins with dashes.
        // The reference a was bound before i moved and still names the flag in messages.
        auto value = [&](std::string& into) -> std::optional<std::string> {
            if (i + 1 >= args.size()) return "missing value for " + a;
            into = args[++i];
            return std::nullopt;
        };
        std::optional<std::string> err;
        std::string v;
        if (a == "--content") err = value(out.contentDir);
        else if (a == "--storage") err = value(out.storageDir);
        else if (a == "--platform") err = value(out.platformUrl);
        else if (a == "--game") err = value(out.gameUrl);
        else if (a == "--res") err = value(out.resUrl);
        else if (a == "--channel") err = value(out.channel);
        else if (a == "--language") err = value(out.language);
        else if (a == "--headless") out.headless = true;
        else if (a == "--device-id") err = value(out.deviceId);
        else if (a == "--user") err = value(out.user);
        else if (a == "--create-role") err = value(out.createRole);
        else if (a == "--debug") out.debug = true;
        else if (a == "--login-sign-key") err = value(out.loginSignKey);
        else if (a == "--server") {
            err = value(v);
            if (!err) err = parseNumber(a, v, 1, 4294967295.0, out.server);
            // parseNumber lets fractions through, so "1.5" passes the range check and is refused
            // here; "1e3" is whole and counts as 1000.
            if (!err && out.server != std::floor(out.server)) err = "bad value for --server: " + v;
        }
        else if (a == "--alert") {
            err = value(out.alert);
            if (!err && out.alert != "retry" && out.alert != "quit") err = "bad value for --alert: " + out.alert;
        } else if (a == "--screen") {
            err = value(v);
            if (!err) {
                // "1136x640" splits at index 4 into "1136" and "640". With no 'x' the error is set
                // at once and skips both substr calls; "1136x" fails because the second half is
                // empty.
                const auto x = v.find('x');
                double w = 0, h = 0;
                if (x == std::string::npos) err = "bad value for --screen: " + v;
                if (!err) err = parseNumber(a, v.substr(0, x), 1, 16384, w);
                if (!err) err = parseNumber(a, v.substr(x + 1), 1, 16384, h);
                // Replaces parseNumber's message, which would quote only one half. Width and
                // height wait in locals, so the screen size changes only when both are good.
                if (err) err = "bad value for --screen: " + v;
                else out.screenWidth = w, out.screenHeight = h;
            }
        }
        else if (a == "--help" || a == "-h") out.help = true;
        else if (a == "--until") {
            err = value(out.until);
            if (!err && milestoneIndex(out.until) < 0) err = "unknown milestone for --until: " + out.until;
        } else if (a == "--fps") {
            err = value(v);
            if (!err) err = parseNumber(a, v, 0.01, 1000, out.frameRate);
            if (!err && out.frameRate <= 0) err = "bad value for --fps: " + v;
        } else if (a == "--timeout") {
            err = value(v);
            if (!err) err = parseNumber(a, v, 0.1, 86400, out.timeoutSeconds);
        } else {
            err = "unknown argument: " + a;
        }
        if (err) return err;
    }
    return std::nullopt;
}

}  // namespace client
