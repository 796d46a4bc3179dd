#pragma once
// Runtime-wide settings of the host: where the application's content lives and where the
// runtime keeps its per-user data (local stores, files under app-storage:/). Tests point both
// at temporary folders; every value returns to its default at a singleton reset.
#include <filesystem>

namespace rt {

class RuntimeSettings {
public:
    // The application folder (File.applicationDirectory, "app:/"). Default: "content" under
    // the working directory.
    static std::filesystem::path applicationRoot();
    static void setApplicationRoot(const std::filesystem::path& p);

    // The storage root (File.applicationStorageDirectory, "app-storage:/", local stores).
    // Default: $XDG_DATA_HOME/navalclient, or ~/.local/share/navalclient when XDG_DATA_HOME is
    // unset or not absolute.
    static std::filesystem::path storageRoot();
    static void setStorageRoot(const std::filesystem::path& p);

    // The default storage root from the environment (no setting applied).
    static std::filesystem::path defaultStorageRoot();
};

}  // namespace rt
