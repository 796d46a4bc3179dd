// The client executable: reads its settings, starts the loop on the real clock and runs the
// start-up as far as it goes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "main/Settings.h"
#include "rt/EventLoop.h"
#include "rt/RuntimeSettings.h"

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
    std::error_code ec;
    std::filesystem::path content = std::filesystem::absolute(settings.contentDir, ec);
    rt::RuntimeSettings::setApplicationRoot(content);
    if (!settings.storageDir.empty())
        rt::RuntimeSettings::setStorageRoot(std::filesystem::absolute(settings.storageDir, ec));

    std::printf("client %s\n", kClientVersion);
    std::printf("  content  %s\n", settings.contentDir.c_str());
    std::printf("  storage  %s\n", rt::RuntimeSettings::storageRoot().string().c_str());
    std::printf("  fps      %g%s\n", settings.frameRate, settings.headless ? " (headless)" : "");

    rt::EventLoop& loop = rt::EventLoop::current();
    loop.setFrameRate(settings.frameRate);
    int code = 0;
    // Nothing to start yet: one turn of the loop, then out.
    loop.post([&] { loop.stop(); });
    loop.run();
    std::printf("done\n");
    return code;
}
