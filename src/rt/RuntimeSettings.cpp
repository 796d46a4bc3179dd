/*
 * Answers where content and per-user data live: a path that was set wins, otherwise the default is
 * worked out from the environment on each call. Both paths sit in one static struct, reached
 * through settings(), which also registers the reset hook.
 */
#include "rt/RuntimeSettings.h"

#include <cstdlib>
#include <optional>

#include "rt/Singletons.h"

namespace rt {

namespace {

struct Settings {
    std::optional<std::filesystem::path> applicationRoot;
    std::optional<std::filesystem::path> storageRoot;
    bool hooked = false;
};

Settings& settings() {
    static Settings s;
    // The reset assigns a whole new Settings, which clears hooked as well, so the next use
    // registers the hook again.
    if (!s.hooked) {
        s.hooked = true;
        Singletons::onReset([] { settings() = Settings{}; });
    }
    return s;
}

// Absolute, normal, without a trailing separator.
std::filesystem::path clean(const std::filesystem::path& p) {
    std::filesystem::path n = std::filesystem::absolute(p).lexically_normal();
    // "/a/b/" has an empty file name and becomes "/a/b"; "/" has no relative part and is left
    // alone.
    if (n.filename().empty() && n.has_relative_path()) n = n.parent_path();
    return n;
}

}  // namespace

std::filesystem::path RuntimeSettings::defaultStorageRoot() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "navalclient";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = (home && *home) ? std::filesystem::path(home)
                                                  : std::filesystem::temp_directory_path();
    return base / ".local" / "share" / "navalclient";
}

std::filesystem::path RuntimeSettings::applicationRoot() {
    Settings& s = settings();
    if (s.applicationRoot) return *s.applicationRoot;
    // With the error code, a working directory that cannot be read gives "/content" instead of an
    // exception.
    std::error_code ec;
    std::filesystem::path cwd = std::filesystem::current_path(ec);
    return (ec ? std::filesystem::path("/") : cwd) / "content";
}

void RuntimeSettings::setApplicationRoot(const std::filesystem::path& p) {
    settings().applicationRoot = clean(p);
}

std::filesystem::path RuntimeSettings::storageRoot() {
    Settings& s = settings();
    if (s.storageRoot) return *s.storageRoot;
    return defaultStorageRoot();
}

void RuntimeSettings::setStorageRoot(const std::filesystem::path& p) {
    settings().storageRoot = clean(p);
}

}  // namespace rt
