// The launcher road in process on the SDK channels: "mobage" with the scripted Mobage SDK
// through its login to the version check and a purchase against the local payment service,
// and "91new" without its SDK on this desktop (ready at once, every request "not available").
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/SdkSettings.h"
#include "game/app/AppMain.h"
#include "game/app/AppPayManager.h"
#include "game/common/AppConfig.h"
#include "game/events/role/RoleGetInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/sdk/SdkStandIns.h"

namespace {

namespace fs = std::filesystem;
using client::Launch;
using client::Settings;
using game::mvc::control::MvcEventDispatcher;

// Each test builds a content copy for its channel, turns it into launcher settings against the
// local server, drives a Launch on the manual clock and then reads the launch summary and the
// gathered log lines. The channel comes only from the content directory handed to settingsFor; the
// rest of the settings is the same for both tests.
class ChannelBridgesLaunchTest : public StorageFixture {
protected:
    // The bundled content with the channel file of `channel`.
    fs::path contentFor(const std::string& channel) const {
        // The copy lives in the test's temp root, so writing the channel leaves the shared bundled
        // content as it was. The channel file is written after the copy, which overwrites existing
        // files and could otherwise replace it.
        const fs::path dir = tempRoot() / "content";
        fs::copy(testsupport::bundledContent(), dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        testsupport::writeFileBytes(dir / "asfuid", channel);
        return dir;
    }
    Settings settingsFor(const fs::path& content, const testsupport::LocalServer& server) const {
        Settings s;
        s.contentDir = content.string();
        s.storageDir = storageRoot().string();
        s.deviceId = "e2e-device";
        s.language = "en";
        s.platformUrl = server.platformUrl();
        s.until = "fileCheck";  // the launcher's own road (BootTest goes on)
        return s;
    }
    // Drives the launch until it finishes or 600 rounds of 100 ms, 60 s of the manual clock, have
    // passed. It asserts nothing itself, so the caller checks finished(). The trace sink is set
    // before start() so that the first lines are kept too.
    void run(Launch& launch) {
        game::utils::Log::setTraceSink([this](const rt::String& l) { lines.push_back(l.toUtf8()); });
        launch.start();
        for (int i = 0; i < 600 && !launch.finished(); ++i) {
            advance(100);
            runUntil([&] { return launch.finished(); }, 100);
        }
    }
    // Matches text anywhere within a line, so a prefix or suffix on the line does not matter.
    bool logged(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // Both callbacks append to the fixture's lines and hold this, so the Launch given them must
    // not outlive the test.
    Launch::Output output() {
        return {[this](const std::string& l) { lines.push_back(l); }, [this](const std::string& l) { lines.push_back(l); }};
    }
    // The trace lines and both output streams in one list, in order of arrival.
    std::vector<std::string> lines;
};

TEST_F(ChannelBridgesLaunchTest, MobageLogsInThroughItsSdkAndAPurchaseRefreshesTheRole) {
    testsupport::LocalServer server({.contentDir = testsupport::bundledContent()});
    const fs::path content = contentFor("mobage");
    std::string root = server.platformUrl();
    root.pop_back();
    // The payment root and the scripted SDK are in place before the launch, because the login
    // already calls the SDK.
    app::SdkSettings::set(u"MOBAGE_GAME_SERVER_ROOT", rt::String::fromUtf8(root));
    testsupport::sdk::MobageStandIn sdk;
    Launch launch(settingsFor(content, server), output());
    run(launch);
    ASSERT_TRUE(launch.finished());
    const auto& sum = launch.summary();
    EXPECT_TRUE(sum.reached("login")) << sum.error;
    EXPECT_TRUE(sum.reached("versionCheck")) << sum.error;
    EXPECT_EQ(sdk.callsOf("Mobage.checkLoginStatus").size(), 1u);
    EXPECT_EQ(game::common::AppConfig::mobageUID(), u"M-1");

    // A purchase of the signed-in role through the launcher payment.
    auto role = rt::make<game::vo::main::RoleVO>();
    role->uid = u"U-1";
    role->nickname = u"Quill";
    game::model::MainModelLocator::getInstance()->main->role(role);
    int refreshes = 0;
    // Declared after the counter its callback changes, so it is destroyed first.
    rt::Connections listeners;
    listeners.add(*MvcEventDispatcher::getInstance(u"main"), game::events::role::RoleGetInfoEvent::EVENT_ID,
                  [&](rt::Event&) { ++refreshes; });
    game::app::AppPayManager::getInstance()->pay(rt::Stage::getInstance(), u"gold", 30);
    ASSERT_TRUE(runUntil([&] { return sdk.openAlerts > 0; }));
    // The purchase refreshes the role only once its alert is closed: the count is still 0 while
    // the alert is open.
    EXPECT_EQ(refreshes, 0);
    sdk.closeAlert();
    ASSERT_TRUE(runUntil([&] { return refreshes > 0; }));
    EXPECT_EQ(refreshes, 1);
    const auto requests = server.mobageRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2], "closetrans.ashx?transid=T-1&sessionid=SS-1&sid=1");

    // An expired session: the same transaction is closed again with a new session id.
    server.scriptMobageClose({"1001"});
    // The first purchase left three requests, so this one's start at index 3. The close of T-2
    // with SS-1 gets the scripted 1001, and index 6 closes T-2 again with SS-2, which makes seven
    // in all.
    game::app::AppPayManager::getInstance()->pay(rt::Stage::getInstance(), u"gold", 30);
    ASSERT_TRUE(runUntil([&] { return sdk.openAlerts > 0; }));
    sdk.closeAlert();
    ASSERT_TRUE(runUntil([&] { return sdk.openAlerts > 0 && server.mobageRequests().size() == 7; }));
    const auto again = server.mobageRequests();
    EXPECT_EQ(again[3], "closetrans.ashx?transid=T-2&sessionid=SS-1&sid=1");
    EXPECT_EQ(again[6], "closetrans.ashx?transid=T-2&sessionid=SS-2&sid=1");
    // One transaction for each purchase: the second close reuses T-2 and creates no third.
    EXPECT_EQ(sdk.callsOf("Debit.createTransaction").size(), 2u);
    sdk.closeAlert();
    // The count runs over both purchases, so the refused close adds no refresh of its own.
    ASSERT_TRUE(runUntil([&] { return refreshes == 2; }));
    // Session ids must not show up in the trace or in either output stream.
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("SS-1"), std::string::npos) << l;
        EXPECT_EQ(l.find("SS-2"), std::string::npos) << l;
    }
}

TEST_F(ChannelBridgesLaunchTest, NinetyOneWithoutItsSdkStartsAndAnswersNotAvailable) {
    testsupport::LocalServer server({.contentDir = testsupport::bundledContent()});
    const fs::path content = contentFor("91new");
    Launch launch(settingsFor(content, server), output());
    std::vector<std::string> debugs;
    rt::Connections listeners;
    // Listening starts before the launch, so debug messages sent during startup are gathered as
    // well.
    listeners.add(*MvcEventDispatcher::getInstance(u"AppMain"), u"AppDebug", [&](rt::Event& e) {
        debugs.push_back(rt::toString(static_cast<game::mvc::control::MvcEvent&>(e).data).toUtf8());
    });
    game::utils::Log::setTraceSink([this](const rt::String& l) { lines.push_back(l.toUtf8()); });
    launch.start();
    // This test stops at the "regions" step instead of waiting for the launch to finish, so it has
    // its own loop in place of run(), limited to 100 rounds or 10 s of the manual clock.
    for (int i = 0; i < 100 && !launch.summary().reached("regions"); ++i) {
        advance(100);
        runUntil([&] { return launch.summary().reached("regions"); }, 100);
    }
    EXPECT_TRUE(launch.summary().reached("sdk"));
    EXPECT_TRUE(logged("91 not available"));
    // A login request sent by hand with an empty value. The answer is looked for among the
    // AppDebug messages and must match whole, unlike the search in logged().
    MvcEventDispatcher::dispatchEvent(u"AppMain", rt::make<game::mvc::control::MvcEvent>(u"91Login", rt::Value()));
    EXPECT_NE(std::find(debugs.begin(), debugs.end(), "91 not available"), debugs.end());
}

}  // namespace
