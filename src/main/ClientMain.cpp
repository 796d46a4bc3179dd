#include "main/ClientMain.h"

#include <cstdio>

#include "game/common/StaticData.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/EventLoop.h"
#include "rt/KeepUntilExit.h"
#include "rt/Singletons.h"

namespace client {

namespace {
constexpr const char* kClientVersion = "0.1.0";
}

int runClient(int argc, char** argv, const MainExtras& extras) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::string> err;
    if (extras.takeSettings) err = extras.takeSettings(args);
    Settings settings;
    if (!err) err = parseSettings(args, settings);
    if (err) {
        std::fprintf(stderr, "%s: %s\n%s%s", extras.name.c_str(), err->c_str(), usage().c_str(), extras.usage.c_str());
        return 2;
    }
    if (settings.help) {
        std::fputs(usage().c_str(), stdout);
        std::fputs(extras.usage.c_str(), stdout);
        return 0;
    }

    std::printf("%s %s%s, %g fps\n", extras.name.c_str(), kClientVersion,
                settings.headless ? " (headless)" : " (no display: headless)", settings.frameRate);
    std::fflush(stdout);

    rt::EventLoop& loop = rt::EventLoop::current();
    loop.setFrameRate(settings.frameRate);
    const std::string name = extras.name;
    int exitCode = 0;
    {
        Launch launch(settings, {[](const std::string& line) {
                                     std::printf("%s\n", line.c_str());
                                     std::fflush(stdout);
                                 },
                                 [name](const std::string& line) {
                                     std::fprintf(stderr, "%s: %s\n", name.c_str(), line.c_str());
                                     std::fflush(stderr);
                                 }});
        launch.onFinished = [&loop] { loop.stop(); };
        launch.start();
        if (!launch.finished()) loop.run();
        if (extras.afterStartUp) extras.afterStartUp(launch);
        std::fputs(Launch::describe(launch.summary()).c_str(), stdout);
        exitCode = launch.exitCode();
    }
    // The instances go now, the last made first, while every static they may touch on their way
    // out is still alive (left to the exit handlers, their order is not ours). The decoded
    // static tables are memory alone: the exit frees them with the process instead of object by
    // object (everything with an effect on its way out, the stores, files and sockets, still goes).
    if (game::common::StaticData::exists()) rt::keepUntilExit(game::common::StaticData::getInstance());
    rt::Singletons::reset();
    return exitCode;
}

}  // namespace client
