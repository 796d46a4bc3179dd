// The device-id extension's stand-in: the id of the settings, else one generated once and kept
// in the storage folder; failures are errors the caller can report.
#include <gtest/gtest.h>

#include "app/AirDeviceId.h"
#include "rt/Error.h"
#include "rt/EventLoop.h"
#include "rt/ExtensionContext.h"
#include "rt/Singletons.h"
#include "support/TempDir.h"

namespace {

using app::AirDeviceId;
namespace fs = std::filesystem;

class AirDeviceIdTest : public StorageFixture {
protected:
    void restart() {
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        pointRootsAtTempDir();
    }
};

TEST_F(AirDeviceIdTest, TheSettingIsTheId) {
    AirDeviceId::installStandIn(u"device-42");
    EXPECT_EQ(AirDeviceId::getInstance()->getDeviceId(), u"device-42");
    EXPECT_FALSE(fs::exists(storageRoot() / "deviceId")) << "nothing written";
}

TEST_F(AirDeviceIdTest, WithoutASettingOneIdIsMadeAndKept) {
    AirDeviceId::installStandIn(u"");
    const rt::String first = AirDeviceId::getInstance()->getDeviceId();
    EXPECT_EQ(first.length(), 32u);
    EXPECT_EQ(AirDeviceId::getInstance()->getDeviceId(), first);
    restart();  // the next run
    AirDeviceId::installStandIn(u"");
    EXPECT_EQ(AirDeviceId::getInstance()->getDeviceId(), first);

    // A kept file that is no plain id is replaced.
    testsupport::writeFileBytes(storageRoot() / "deviceId", "../../etc\n");
    const rt::String again = AirDeviceId::getInstance()->getDeviceId();
    EXPECT_EQ(again.length(), 32u);
    EXPECT_NE(again, first);
}

TEST_F(AirDeviceIdTest, FailuresAreErrors) {
    EXPECT_THROW(AirDeviceId::getInstance()->getDeviceId(), rt::Error) << "no extension";
    AirDeviceId::installStandIn(u"");
    fs::remove_all(storageRoot());
    testsupport::writeFileBytes(storageRoot(), "a file where the folder should be");
    EXPECT_THROW(AirDeviceId::getInstance()->getDeviceId(), rt::Error);
}

}  // namespace
