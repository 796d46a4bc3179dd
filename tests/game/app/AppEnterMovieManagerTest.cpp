// The enter screen and the region list against a loopback platform: the reply table (each row a
// fresh manager), the retry through the launcher alert, and the query's encoding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LauncherAlertBridge.h"
#include "game/app/AppEnterMovieManager.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/RecommendSimpleVO.h"
#include "game/vo/RegionalSimpleVO.h"
#include "game/vo/ServerSimpleVO.h"
#include "assets/SymbolRegistry.h"
#include "game/utils/Log.h"
#include "rt/Capabilities.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"
#include "rt/Connections.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/HttpTestServer.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

using game::app::AppEnterMovieManager;
using game::common::AppConfig;
using game::common::CommonNew;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::HttpReply;
using testsupport::HttpTestServer;

// Runs the manager against a real loopback server while the recorders note what it sends out:
// loading states and debug lines on the AppMain channel, alerts through AppManager, and
// completions from the manager itself. play() queues a reply, starts the enter movie and waits for
// one of the two outcomes, after which the tests read the recorders and the lists in AppConfig.
class AppEnterMovieManagerTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        prepare();
    }
    // A fresh run: the registries reset, the launcher library defined, the recorders listening.
    void fresh() {
        // The connections and references go first, so that nothing still holds on to the
        // dispatchers and the manager when the singletons are reset.
        listeners.clear();
        manager = nullptr;
        root = nullptr;
        rt::Singletons::reset();
        // The reset is followed by the set-up a run depends on. The symbol registry has to be
        // installed before prepare(), which defines the launcher library again.
        rt::EventLoop::installManual();
        pointRootsAtTempDir();
        assets::SymbolRegistry::install();
        game::utils::Log::setTraceSink([](const rt::String&) {});
        prepare();
    }
    // Shared by SetUp() and fresh(). The server is a member and is not renewed here, so its queued
    // replies and recorded requests last for the whole test.
    void prepare() {
        defineFile(testsupport::bundledContent() / "AppMain.swf", "AppMain");
        CommonNew::setLanguage(u"en");
        // Points the manager at the loopback server; this must be set before the movie is started,
        // since the request depends on it.
        AppEnterMovieManager::platformURL() = rt::String::fromUtf8(platform.baseUrl());
        root = rt::make<rt::Sprite>();
        rt::Stage::getInstance()->addChild(root);
        auto channel = MvcEventDispatcher::getInstance(u"AppMain");
        // Every value is kept in order, so a test can compare the whole show and hide sequence and
        // not just the last state.
        listeners.add(*channel, u"INIT_LOAD_SHOW_OR_HIDE", [this](rt::Event& e) {
            loading.push_back(rt::toBoolean(static_cast<MvcEvent&>(e).data));
        });
        listeners.add(*channel, u"AppDebug", [this](rt::Event& e) {
            debugLines.push_back(rt::toString(static_cast<MvcEvent&>(e).data).toUtf8());
        });
        game::common::AppManager::getInstance()->addSendAlertEvent(listeners, [this](rt::Event&) { ++alerts; });
    }
    void TearDown() override {
        // The handlers capture the fixture, so they are disconnected before anything else is taken
        // down.
        listeners.clear();
        manager = nullptr;
        SymbolFixture::TearDown();
    }

    // A fresh manager plays its movie to the end and waits for the reply's outcome.
    void play(const std::string& reply, bool json = true) {
        // Queued before the manager starts, so the reply is waiting when the request arrives. A
        // reply that a test queued earlier for the same path is served first.
        platform.enqueue("/site/regionals", json ? HttpReply::json(reply) : HttpReply::text(reply));
        manager = AppEnterMovieManager::getInstance();
        // The counters belong to the fixture and would otherwise carry over from an earlier row of
        // the same test.
        completes = 0;
        alerts = 0;
        loading.clear();
        debugLines.clear();
        // Connected before the movie is added, so the completion cannot be missed.
        listeners.add(*manager, AppEnterMovieManager::PLAY_COMPLETE, [this](rt::Event&) { ++completes; });
        manager->addEnterMovie(root);
        pulses(61);
        // A failed reply raises an alert and no completion, so waiting for the completion alone
        // would not end.
        runUntil([&] { return completes > 0 || alerts > 0; });
    }

    HttpTestServer platform;
    rt::Ref<rt::Sprite> root;
    rt::Ref<AppEnterMovieManager> manager;
    int completes = 0;
    int alerts = 0;
    std::vector<bool> loading;
    std::vector<std::string> debugLines;
    // Declared last and so destroyed first, while the objects and counters its handlers use still
    // exist.
    rt::Connections listeners;
};

// The callers use the result without a check, so the id must be one that the reply put into the
// list. The key is the numeric id wrapped in a Value.
rt::Ref<game::vo::RegionalSimpleVO> region(std::uint32_t id) {
    return AppConfig::regionalList()->getValueByKey(rt::Value(id)).as<game::vo::RegionalSimpleVO>();
}

TEST_F(AppEnterMovieManagerTest, RepliesAndWhatTheListsBecome) {
    struct Row {
        const char* name;
        const char* language;
        std::string reply;
        bool json;
        bool completes;
        // A plain function pointer, so the checks capture nothing and read their results from
        // AppConfig.
        void (*check)();
    } rows[] = {
        {"a repeated language: the later recommendation", "en",
         R"({"recommendList":[{"regionalID":1,"serverID":1,"language":"en"},{"regionalID":2,"serverID":5,"language":"en"}],
             "areas":[{"regionalID":1,"language":"en","serviceList":[{"serverID":1}]}]})",
         true, true,
         [] {
             // Both records are for en, and the map is keyed by language, so server 5 of the
             // second record takes the place of server 1.
             auto r = AppConfig::recommendList()->getValueByKey(rt::Value(u"en")).as<game::vo::RecommendSimpleVO>();
             ASSERT_TRUE(r);
             EXPECT_EQ(r->serverID, 5u);
             EXPECT_EQ(region(1)->serviceList->length(), 1);
         }},
        {"empty arrays: two empty maps", "en", R"({"recommendList":[],"areas":[]})", true, true,
         [] {
             // The region left from before the request is gone too: a good reply replaces the
             // lists and does not add to them.
             EXPECT_EQ(AppConfig::recommendList()->length(), 0);
             EXPECT_EQ(AppConfig::regionalList()->length(), 0);
         }},
        {"no serviceList, or one that is not an array: no servers", "en",
         R"({"recommendList":[],"areas":[{"regionalID":3},{"regionalID":4,"serviceList":{"serverID":1}}]})", true, true,
         [] {
             // The region still gets a server map, only an empty one. A single object in place of
             // the array is not read as one server.
             EXPECT_EQ(region(3)->serviceList->length(), 0);
             EXPECT_EQ(region(4)->serviceList->length(), 0);
         }},
        {"jp keeps the servers of type 1", "jp",
         R"({"recommendList":[],"areas":[{"regionalID":5,"serviceList":[{"serverID":1,"type":1},{"serverID":2,"type":2},{"serverID":3}]}]})",
         true, true,
         [] {
             // Of the three servers only number 1 stays: number 2 has type 2, and number 3 has no
             // type at all.
             ASSERT_EQ(region(5)->serviceList->length(), 1);
             EXPECT_TRUE(region(5)->serviceList->getValueByKey(rt::Value(1)).is<game::vo::ServerSimpleVO>());
         }},
        {"not JSON: the lists stay", "en", "<html>busy</html>", false, false,
         [] { EXPECT_EQ(AppConfig::regionalList()->length(), 1); }},
        {"no areas: neither list changes", "en", R"({"recommendList":[{"regionalID":9,"serverID":9,"language":"en"}]})",
         true, false,
         [] {
             // The reply does carry a recommendation, yet the list stays empty, so nothing is
             // stored until both parts have been found.
             EXPECT_EQ(AppConfig::recommendList()->length(), 0);
             EXPECT_EQ(AppConfig::regionalList()->length(), 1);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Must come before the lists and the language are set, as it resets the singletons and
        // puts the language back to en.
        fresh();
        // What an earlier reply left: one recommendation-free map and one region.
        AppConfig::recommendList() = rt::make<game::utils::HashMap>();
        AppConfig::regionalList() = rt::make<game::utils::HashMap>();
        // This one region is what the failing rows count on when they expect a length of 1
        // afterwards.
        AppConfig::regionalList()->add(rt::Value(rt::make<game::vo::RegionalSimpleVO>()));
        CommonNew::setLanguage(rt::String::fromUtf8(row.language));
        play(row.reply, row.json);
        // Exactly one of the two outcomes is expected for each row, and only once.
        EXPECT_EQ(completes, row.completes ? 1 : 0);
        EXPECT_EQ(alerts, row.completes ? 0 : 1);
        // The loading clip shows for the request and hides after it, whatever the outcome.
        EXPECT_EQ(loading, (std::vector<bool>{true, false}));
        // The movie and the text leave the layer only on success.
        EXPECT_EQ(manager->layer()->numChildren(), row.completes ? 0 : 2);
        row.check();
        if (!row.completes) {
            // Both failing rows, the text that is not JSON and the reply without areas, must
            // report through this debug line. Only its beginning is compared, since what follows
            // may vary.
            EXPECT_NE(std::find_if(debugLines.begin(), debugLines.end(),
                                   [](const std::string& l) { return l.rfind("解析服务器数据出错:", 0) == 0; }),
                      debugLines.end());
        }
    }
}

TEST_F(AppEnterMovieManagerTest, ATransportFailureIsRetriedFromTheAlertsButton) {
    ::app::LauncherAlertBridge::getInstance();
    // Served to the first request, whose connection closes without an answer. The good reply
    // queued inside play() is left for the retry.
    platform.enqueue("/site/regionals", HttpReply::closeBeforeHeaders());
    play(R"({"recommendList":[],"areas":[{"regionalID":1}]})");
    ASSERT_EQ(completes, 0);
    ASSERT_EQ(alerts, 1);
    auto stage = rt::Stage::getInstance();
    ASSERT_TRUE(stage->getChildByName(u"launcherAlert"));
    // The retry starts only with this click. It goes through the stage's input, so the alert has
    // to be on the stage and reachable.
    stage->input().clickOn(u"launcherAlert.button1");
    runUntil([&] { return completes > 0; });
    // Gives a second completion the time to show up before the count is checked.
    pulses(5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(manager->requests(), 2);
    EXPECT_EQ(AppConfig::regionalList()->length(), 1);
    EXPECT_FALSE(manager->enterMc()->parent());
    // One show and hide pair for each of the two requests.
    EXPECT_EQ(loading, (std::vector<bool>{true, false, true, false}));
}

TEST_F(AppEnterMovieManagerTest, EveryQueryValueDecodesBackToTheDevicesValue) {
    rt::Capabilities::setOs(u"Linux & Co 1.0 ver=2");
    // Without encoding, the & would end deviceID after "id one" and add a second fuid with the
    // value evil.
    AppConfig::DEVICE_ID() = u"id one&fuid=evil";
    AppConfig::CPU_FREQ() = u"";
    play(R"({"recommendList":[],"areas":[]})");
    const auto requests = platform.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_EQ(r.param("deviceID"), "id one&fuid=evil");
    EXPECT_EQ(r.param("os"), "Linux & Co 1.0 ver=2");
    // The query has a fuid of its own, so a count of one means that the text inside deviceID did
    // not become another.
    EXPECT_EQ(r.params.count("fuid"), 1u);
    // An empty value is still sent: the key is present and decodes to an empty string.
    EXPECT_EQ(r.params.count("cpu"), 1u);
    EXPECT_EQ(r.param("cpu"), "");
    EXPECT_EQ(r.param("language"), "en");
    // The full number of parameters, so a value that split into extra ones would be noticed here
    // as well.
    EXPECT_EQ(r.params.size(), 10u);
    EXPECT_EQ(r.query.rfind("tmp=", 0), 0u);
}

TEST_F(AppEnterMovieManagerTest, TheEnterScreenShowsTheLanguagesLogo) {
    play(R"({"recommendList":[],"areas":[]})");
    // The clip has already left the layer after the successful reply, but the manager still holds
    // it, so its children can be read.
    ASSERT_TRUE(manager->enterMc());
    for (const char16_t* logo : {u"logojp", u"logozh_cn", u"logozh_tw"})
        EXPECT_FALSE(manager->enterMc()->getChildByName(logo)->visible());
    // The language set in prepare() is en, so this is the one logo of the four that may be seen.
    EXPECT_TRUE(manager->enterMc()->getChildByName(u"logoen")->visible());
    EXPECT_EQ(manager->enterMc()->scaleX(), 1.3);
    // The layer is clipped by a scroll rectangle; it is checked for existence first, because the
    // next line reads its width.
    ASSERT_TRUE(manager->layer()->scrollRect());
    EXPECT_EQ(manager->layer()->scrollRect()->width, 800);
}

}  // namespace
