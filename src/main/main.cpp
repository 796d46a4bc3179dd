// The client executable: reads its settings, runs the start-up (client::Launch: the launcher,
// the boot loader, the game initialisation and the sign-in) on the real-clock loop and prints a
// summary. Exit status: 0 done (or stopped at --until), 1 a start-up step failed,
// 2 bad arguments.
#include <cstdio>
#include <string>
#include <vector>

#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"

namespace {
constexpr const char* kClientVersion = "0.1.0";
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    client::Settings settings;
    if (auto err = client::parseSettings(args, settings)) {
        std::fprintf(stderr, "client: %s\n%s", err->c_str(), client::usage().c_str());
        return 2;
    }
    if (settings.help) {
        std::fputs(client::usage().c_str(), stdout);
        return 0;
    }

    std::printf("client %s%s, %g fps\n", kClientVersion, settings.headless ? " (headless)" : " (no display: headless)",
                settings.frameRate);
    std::fflush(stdout);

    rt::EventLoop& loop = rt::EventLoop::current();
    loop.setFrameRate(settings.frameRate);
    client::Launch launch(settings, {[](const std::string& line) {
                                     std::printf("%s\n", line.c_str());
                                     std::fflush(stdout);
                                 },
                                 [](const std::string& line) {
                                     std::fprintf(stderr, "client: %s\n", line.c_str());
                                     std::fflush(stderr);
                                 }});
    launch.onFinished = [&loop] { loop.stop(); };
    launch.start();
    if (!launch.finished()) loop.run();
    std::fputs(client::Launch::describe(launch.summary()).c_str(), stdout);
    std::fflush(stdout);
    const int code = launch.exitCode();
    // The client's objects go while the process's own statics still live (the end of main would
    // leave the registry to the exit handlers, in no useful order).
    launch.onFinished = nullptr;
    rt::Singletons::reset();
    return code;
}
