// The bundled local servers for scripts/run: content, platform service, game server and chat
// over one content folder on loopback ports. Prints one line per service ("NAME URL"), writes
// the same lines to --ports-file when given (complete or not at all), and runs until SIGINT,
// SIGTERM or --max-seconds.
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "support/LocalServer.h"

namespace {

constexpr long kDefaultMaxSeconds = 3600;

// The default and the upper limit are repeated here as text; they have to change together with
// kDefaultMaxSeconds and the check in parse().
const char* kUsage =
    "usage: localserver [--content DIR] [--ports-file FILE] [--max-seconds N]\n"
    "  --content DIR      the content folder (default: content)\n"
    "  --ports-file FILE  also write the service lines to FILE (removed again on exit)\n"
    "  --max-seconds N    stop after N seconds (default 3600, at most 604800)\n"
    "  --login-sign-key K the web login's signing key (default: $NAVAL_LOGIN_SIGN_KEY; prefer\n"
    "                     the variable: a command line is visible to other users)\n"
    "The web login signs in the account whose key is $NAVAL_PASSKEY (default \"test\").\n";

// An empty portsFile means no file is written, and an empty loginSignKey lets main() look in the
// environment.
struct Args {
    std::string content = "content";
    std::string portsFile;
    long maxSeconds = kDefaultMaxSeconds;
    std::string loginSignKey;
};

// Stops at the first bad argument with the reason in err; fields read before it keep their new
// values. A repeated option overrides the earlier one.
bool parse(int argc, char** argv, Args& a, std::string& err) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i onto the value so the loop skips it. The next argument is taken whatever it
        // looks like: "--content --ports-file" makes "--ports-file" the folder.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                err = "missing value for " + arg;
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--content") {
            if (!value(a.content)) return false;
        } else if (arg == "--ports-file") {
            if (!value(a.portsFile)) return false;
        } else if (arg == "--login-sign-key") {
            if (!value(a.loginSignKey)) return false;
        } else if (arg == "--max-seconds") {
            std::string v;
            if (!value(v)) return false;
            char* end = nullptr;
            // strtol sets errno only on failure, so an old value must be cleared first.
            errno = 0;
            const long n = std::strtol(v.c_str(), &end, 10);
            // *end rejects trailing text such as "10s", errno an overflow, and the last test
            // anything above 7 * 24 * 3600 = 604800 seconds.
            if (v.empty() || *end || errno || n <= 0 || n > 7 * 24 * 3600) {
                err = "bad --max-seconds: " + v;
                return false;
            }
            a.maxSeconds = n;
        } else {
            err = "unknown argument: " + arg;
            return false;
        }
    }
    return true;
}

// Written to a temporary file beside it and renamed, so a reader never sees half of it.
void writePortsFile(const std::filesystem::path& file, const std::string& lines) {
    // The same folder keeps the rename within one file system, where it replaces the target in one
    // step.
    const std::filesystem::path tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << lines;
        // Flushed before the check so that a failed write shows in the stream's state; the block
        // then closes the file before the rename.
        out.flush();
        if (!out) throw std::runtime_error("localserver: cannot write " + tmp.string());
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        // Passing ec keeps a failed cleanup from throwing in place of the error below.
        std::filesystem::remove(tmp, ec);
        throw std::runtime_error("localserver: cannot write " + file.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    std::string err;
    // Help is recognised only as the sole argument; beside others, parse() reports it as unknown.
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!parse(argc, argv, args, err)) {
        std::fprintf(stderr, "localserver: %s\n%s", err.c_str(), kUsage);
        // 2 stands for a usage error, 1 for a failure while starting or running.
        return 2;
    }

    // The signals are taken by sigtimedwait below; every server thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // This must come before the server is created. A signal that arrives during startup stays
    // pending, and the wait below picks it up.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    int code = 0;
    try {
        testsupport::LocalServer::Options options;
        options.loginSignKey = args.loginSignKey;
        // The command line wins over the variable, and an empty value counts as not given.
        if (options.loginSignKey.empty())
            if (const char* k = std::getenv("NAVAL_LOGIN_SIGN_KEY")) options.loginSignKey = k;
        // An empty variable is ignored, which leaves the option's own default.
        if (const char* p = std::getenv("NAVAL_PASSKEY"); p && *p) options.passkey = p;
        options.contentDir = args.content;
        testsupport::LocalServer server(options);
        const std::string lines = server.portLines();
        // The file is written before anything is printed, so whoever reads the lines on stdout can
        // already open it.
        if (!args.portsFile.empty()) writePortsFile(args.portsFile, lines);
        std::fputs(lines.c_str(), stdout);
        std::fprintf(stdout, "ready: %zu static tables (version %s), %zu scripted replies\n", server.tableCount(),
                     server.staticVersion().c_str(), server.replyCount());
        // Output to a pipe is buffered in full; without the flush a waiting script would see
        // nothing until exit.
        std::fflush(stdout);

        timespec limit{args.maxSeconds, 0};
        // The wait takes a duration, so the end time is kept to work out the rest after an
        // interruption: of 3600 seconds, one after 600 leaves 3000. Reusing the full limit would
        // start the time over.
        const std::time_t until = std::time(nullptr) + args.maxSeconds;
        int sig = -1;
        while (true) {
            sig = sigtimedwait(&stopSignals, nullptr, &limit);
            if (sig >= 0) break;
            if (errno != EINTR) break;  // EAGAIN: the time is up
            const std::time_t left = until - std::time(nullptr);
            if (left <= 0) break;
            limit = {left, 0};
        }
        // sig is still -1 when the time ran out.
        std::fprintf(stdout, "stopping (%s)\n", sig == SIGINT ? "SIGINT" : sig == SIGTERM ? "SIGTERM" : "time limit");
        std::fflush(stdout);
        server.stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        code = 1;
    }
    // Reached after a failure as well, so no ports file is left naming servers that are gone. The
    // error code form ignores a file that doesn't exist.
    if (!args.portsFile.empty()) {
        std::error_code ec;
        std::filesystem::remove(args.portsFile, ec);
    }
    return code;
}
