#include "main/Settings.h"

#include <cmath>
#include <cstdlib>

namespace client {

std::string usage() {
    return "usage: client [--content DIR] [--storage DIR] [--platform URL] [--game URL]\n"
           "              [--channel ID] [--language CODE] [--fps N] [--until MILESTONE] [--headless]\n";
}

std::optional<std::string> parseSettings(const std::vector<std::string>& args, Settings& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) -> std::optional<std::string> {
            if (i + 1 >= args.size()) return "missing value for " + a;
            into = args[++i];
            return std::nullopt;
        };
        std::optional<std::string> err;
        if (a == "--content") err = value(out.contentDir);
        else if (a == "--storage") err = value(out.storageDir);
        else if (a == "--platform") err = value(out.platformUrl);
        else if (a == "--game") err = value(out.gameUrl);
        else if (a == "--channel") err = value(out.channel);
        else if (a == "--language") err = value(out.language);
        else if (a == "--until") err = value(out.until);
        else if (a == "--headless") out.headless = true;
        else if (a == "--help" || a == "-h") out.help = true;
        else if (a == "--fps") {
            std::string v;
            err = value(v);
            if (!err) {
                char* end = nullptr;
                double fps = std::strtod(v.c_str(), &end);
                if (end == v.c_str() || *end || !std::isfinite(fps) || fps <= 0 || fps > 1000)
                    err = "bad frame rate: " + v;
                else
                    out.frameRate = fps;
            }
        } else {
            err = "unknown argument: " + a;
        }
        if (err) return err;
    }
    return std::nullopt;
}

}  // namespace client
