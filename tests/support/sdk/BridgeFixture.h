#pragma once
// The channel bridges' tests: a manual clock and an application folder (StorageFixture), dummy SDK settings of the right forms, the device
// switched with platform("AND 4.4" / "IOS 7.0" / "LNX 9,0"), and a record of what the bridges
// tell the launcher and the game:
//
//   sdkInits     "SDK_INIT_COMPLETE" posts on "AppMain"
//   debugs       "AppDebug" messages on "AppMain"
//   alerts       native alerts asked for ("send_alert"): "title|message|button1"
//   logins       "login_complete" on the launcher's AppLoginManager
//   refreshes    the clock's times of the role refreshes (RoleGetInfoEvent on "main")
//   showInits    the loading clip shown (true) or hidden (false), in order
//   logs         every printed log line
#include <string>
#include <vector>

#include "rt/Connections.h"
#include "support/TempDir.h"

namespace testsupport::sdk {

class BridgeFixture : public StorageFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The running system by its version text ("AND 4.4", "IOS 7.0", "LNX 9,0"), before the
    // first read (AppConfig keeps the system it read first until the registry reset).
    void platform(const char* version);
    // A fresh run (registry reset, records cleared, SetUp again) on that system.
    void restart(const char* version);
    // Posts an MvcEvent on a channel.
    static void post(const char16_t* channel, const char16_t* type, const rt::Value& data = rt::Value());
    // Whether a log line contains the text.
    bool logged(const std::string& text) const;
    // The dummy value of a setting (of its form).
    static rt::String dummy(const char16_t* key);

    int sdkInits = 0;
    int logins = 0;
    std::vector<std::string> debugs;
    std::vector<std::string> alerts;
    std::vector<double> refreshes;
    std::vector<bool> showInits;
    std::vector<std::string> logs;

private:
    rt::Connections listeners_;
};

}  // namespace testsupport::sdk
