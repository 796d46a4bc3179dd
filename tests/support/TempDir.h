#pragma once
// Temporary folders and whole-file reads and writes for tests that touch the disk.
//
//   testsupport::TempDir dir("content");          // /tmp/content-XXXXXX, removed with `dir`
//   testsupport::writeFileBytes(dir.path() / "a/b.xml", "<b/>");
//
//   class MyTest : public StorageFixture {};      // app:/ and app-storage:/ in a fresh folder
#include <filesystem>
#include <string>
#include <string_view>

#include "support/ManualClockFixture.h"

namespace testsupport {

// A folder of its own under the system temp folder, removed with everything in it (read-only
// folders included) when the object goes.
class TempDir {
public:
    explicit TempDir(std::string_view prefix = "naval-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The whole file, byte for byte; throws std::runtime_error when it cannot be read.
std::string readFileBytes(const std::filesystem::path& p);
// Replaces the file with `bytes`, creating its parent folders; throws std::runtime_error when
// it cannot be written.
void writeFileBytes(const std::filesystem::path& p, std::string_view bytes);

}  // namespace testsupport

// A manual clock plus a fresh temporary folder holding the application folder (appRoot(),
// "app:/") and the storage root (storageRoot(), "app-storage:/" and the local stores), both
// created empty and set in RuntimeSettings.
class StorageFixture : public ManualClockFixture {
protected:
    void SetUp() override;

    // Sets both roots again: a registry reset (a simulated restart) puts them back at their
    // defaults.
    void pointRootsAtTempDir() const;

    const std::filesystem::path& tempRoot() const { return temp_.path(); }
    std::filesystem::path appRoot() const { return temp_.path() / "app"; }
    std::filesystem::path storageRoot() const { return temp_.path() / "data"; }

private:
    testsupport::TempDir temp_{"naval-storage"};
};
