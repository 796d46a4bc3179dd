// The boot loader on the manual clock over a copy of the bundled content as the application
// folder (the app build unless a case says otherwise): the chain's steps and queue in order with
// the libraries' captions, the hand-over with the loading screen on top of GameMain, progress and
// layout, the start parameters, the dead ends with their retry, and its listeners.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GameMain.h"
#include "Main.h"
#include "assets/SymbolRegistry.h"
#include "game/app/AppLauncherAlert.h"
#include "game/app/AppSelectSevicePanel.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Resource.h"
#include "game/common/Version.h"
#include "game/events/core/LoadResEvent.h"
#include "game/ui/main/Loading.h"
#include "game/utils/StringUtil.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/MovieClip.h"
#include "rt/InputDriver.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"
#include "support/TempDir.h"
#include "game/BootLoaderFixture.h"

namespace {

namespace fs = std::filesystem;
using game::common::AppConfig;
using game::common::CommonNew;
using game::events::core::LoadResEvent;

class MainTest : public BootLoaderFixture {};

TEST_F(MainTest, TheChainRunsInOrderAndHandsOverWithTheLoadingScreenOnTop) {
    start();
    EXPECT_EQ(stage()->frameRate(), 30);
    ASSERT_TRUE(CommonNew::mainMc());
    EXPECT_EQ(CommonNew::mainMc()->parent().get(), static_cast<rt::DisplayObjectContainer*>(main.get()));
    ASSERT_TRUE(runTo("gameMain"));
    // The logo's text, then the layouts' progress: "010101" filled with "010116", the speed, the
    // item and the count (the last of 37).
    ASSERT_GE(texts.size(), 7u);
    EXPECT_EQ(texts[5], testsupport::bundledText("en", "010110"));
    const std::string pattern = testsupport::bundledText("en", "010101");
    ASSERT_NE(pattern.find("{0}"), std::string::npos);
    EXPECT_EQ(texts[6], game::utils::StringUtil::substitute(rt::String::fromUtf8(pattern),
                                                            rt::String::fromUtf8(testsupport::bundledText("en", "010116")),
                                                            0, 37, 37)
                            .toUtf8());
    EXPECT_EQ(steps, (std::vector<std::string>{"bootLoader", "config", "resources", "language", "loadingMovie", "logo",
                                               "layouts", "libraries", "gameMain"}));
    // The app build's start parameters: empty, with the defaults and the launcher's account.
    const auto& data = game::common::Version::initData();
    EXPECT_EQ(rt::toString(data->get(u"resurl")), u"");
    EXPECT_TRUE(data->get(u"is_qq").isBoolean() && !data->get(u"is_qq").asBoolean());
    EXPECT_EQ(rt::toString(data->get(u"passkey")), u"captain");
    EXPECT_EQ(CommonNew::service(), u"http://127.0.0.1:1/");

    // The queue, in order: the configuration, the tables, the loading screen, the logo, the 37
    // layout documents, then the libraries under their captions: the app library, no QQ icons,
    // and the program's own entries (GameMain.swf, game/module/) skipped in the app build.
    ASSERT_GE(queued.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(queued.begin(), queued.begin() + 5),
              (std::vector<std::string>{"config", "resConfig", "language", "loading", "logo"}));
    std::vector<std::string> captions = {"app"};
    for (const char* id : {"0020501", "0020502", "0020506", "0020153", "0020167", "0020503"})
        captions.push_back(testsupport::bundledText("en", id));
    ASSERT_GT(queued.size(), 5 + 37 + captions.size()) << ::testing::PrintToString(queued);
    // (GameMain's first item follows them.)
    const auto end = std::find(queued.begin(), queued.end(), "static_ver");
    ASSERT_GE(end - queued.begin(), static_cast<std::ptrdiff_t>(captions.size()));
    EXPECT_EQ(std::vector<std::string>(end - static_cast<std::ptrdiff_t>(captions.size()), end), captions);
    for (const char* skipped : {"0020505", "0020504", "0020507"})
        EXPECT_EQ(std::count(queued.begin(), queued.end(), testsupport::bundledText("en", skipped)), 0) << skipped;

    // The hand-over: GameMain in the root container, the loading screen above it.
    const auto& root = CommonNew::mainMc();
    ASSERT_TRUE(main->gameMain());
    EXPECT_EQ(main->gameMain()->name(), u"GameMain");
    const auto& bar = CommonNew::loadBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->name(), u"_loadBar");
    EXPECT_TRUE(bar->visible());
    EXPECT_EQ(root->getChildAt(root->numChildren() - 1), rt::Ref<rt::DisplayObject>(bar));
    EXPECT_EQ(root->getChildIndex(main->gameMain()), root->numChildren() - 2);
    ASSERT_TRUE(main->logo());
    EXPECT_FALSE(main->logo()->visible()) << "the logo is hidden in the app build";
}

// The bundled content has what the chain reads: a row for every library of the table, a file for
// each (the program's own entries, which the app build skips, are empty libraries for the web
// build), and the texts in both languages.
TEST(MainContentTest, EveryLibraryHasItsRowFileAndCaption) {
    for (const Main::Library& lib : Main::LIBRARIES()) {
        const std::string id = rt::String(lib.id).toUtf8();
        SCOPED_TRACE(id);
        const auto row = testsupport::bundledRow(id);
        ASSERT_FALSE(row.url.empty());
        const bool program = row.url.find("GameMain.swf") != std::string::npos || row.url.find("game/module/") != std::string::npos;
        EXPECT_EQ(program, id == "gameMain" || id == "gameUI");
        for (const char* language : {"en", "zh_cn"}) {
            std::string url = row.url;
            if (const auto at = url.find("{language}"); at != std::string::npos) url.replace(at, 10, language);
            EXPECT_TRUE(std::filesystem::exists(testsupport::bundledContent() / url)) << url;
        }
        if (*lib.captionId) {
            for (const char* language : {"en", "zh_cn"})
                EXPECT_FALSE(testsupport::bundledText(language, rt::String(lib.captionId).toUtf8()).empty()) << language;
        }
    }
    for (const char* text : {"010101", "010110", "010116", "010117", "0101171"})
        for (const char* language : {"en", "zh_cn"}) EXPECT_FALSE(testsupport::bundledText(language, text).empty()) << text;
    for (const char* file : {"asconfig", "assets/xml/ResConfig.xml", "assets/swf/Loading.swf", "assets/language/en/swf/Logo.swf",
                             "assets/language/zh_cn/swf/Logo.swf"})
        EXPECT_TRUE(std::filesystem::exists(testsupport::bundledContent() / file)) << file;
}

TEST_F(MainTest, AResizeKeepsTheLoadingScreenCentredOnItsBox) {
    start();
    ASSERT_TRUE(runTo("loadingMovie"));
    struct Case {
        double w, h;
    };
    for (const Case& k : {Case{1136, 640}, Case{1280, 800}, Case{960, 540}, Case{2000, 1200}}) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
        stage()->setStageSize(k.w, k.h);
        stage()->dispatchEvent(rt::make<rt::Event>(rt::Event::RESIZE));
        const auto& bar = CommonNew::loadBar();
        EXPECT_EQ(bar->x(), (CommonNew::gameStageWidth() - Main::BOX_WIDTH) / 2);
        EXPECT_EQ(bar->y(), (CommonNew::gameStageHeight() - Main::BOX_HEIGHT) / 2);
        const auto& root = CommonNew::mainMc();
        EXPECT_EQ(root->x(), (k.w - CommonNew::totalGameStageWidth()) / 2);
        EXPECT_EQ(root->y(), (k.h - CommonNew::totalGameStageHeight()) / 2);
        EXPECT_EQ(CommonNew::gameStageX(), static_cast<std::int32_t>(root->x()));
        ASSERT_TRUE(root->scrollRect());
        EXPECT_EQ(root->scrollRect()->width, CommonNew::totalGameStageWidth());
    }
}

TEST_F(MainTest, TheQQFlagIsTheExactTextTrue) {
    AppConfig::isApp() = false;  // the web build reads its start parameters
    struct Case {
        const char* given;  // nullptr: missing
        bool qq;
    };
    for (const Case& k : {Case{"true", true}, Case{"TRUE", false}, Case{"1", false}, Case{nullptr, false}}) {
        SCOPED_TRACE(k.given ? k.given : "(missing)");
        main = rt::make<Main>();
        if (k.given) main->parameters->set(u"is_qq", rt::String::fromUtf8(k.given));
        stage()->addChild(main);  // the web build starts itself
        EXPECT_EQ(CommonNew::is_QQ(), k.qq);
        EXPECT_TRUE(game::common::Version::initData()->hasOwn(u"resurl"));
        stage()->removeChild(main);
    }
    // On the QQ platform the web build queues the QQ icons first, and no app library.
    steps.clear();
    main = rt::make<Main>();
    main->onStep = [this](const char* step) { steps.push_back(step); };
    main->parameters->set(u"is_qq", rt::String(u"true"));
    queueListeners.add(*game::common::Resource::getInstance(), LoadResEvent::PROGRESS, [this](rt::Event& e) {
        const std::string name = static_cast<LoadResEvent&>(e).name.toUtf8();
        if (queued.empty() || queued.back() != name) queued.push_back(name);
    });
    stage()->addChild(main);
    ASSERT_TRUE(runTo("layouts"));
    advance(100);
    const auto docs = std::find(queued.begin(), queued.end(), "Component");
    ASSERT_NE(docs, queued.end());
    const auto qq = std::find(queued.begin(), queued.end(), testsupport::bundledText("en", "0020507"));
    ASSERT_NE(qq, queued.end());
    EXPECT_EQ(std::find(queued.begin(), queued.end(), testsupport::bundledText("en", "0020501")), qq + 1)
        << "the QQ icons come first";
    EXPECT_EQ(std::count(queued.begin(), queued.end(), "app"), 0);
}

TEST_F(MainTest, TheZipConfigurationTypeStillLoadsXmlInTheAppBuild) {
    std::string config = testsupport::readFileBytes(appRoot() / "asconfig");
    const auto at = config.find("\"config_type\"");
    ASSERT_NE(at, std::string::npos);
    const auto value = config.find('"', config.find(':', at) + 1);
    config.replace(value, config.find('"', value + 1) - value + 1, "\"zip\"");
    testsupport::writeFileBytes(appRoot() / "asconfig", config);
    start();
    ASSERT_TRUE(runTo("layouts")) << "no zip documents exist: the XML ones were read";
    EXPECT_EQ(CommonNew::configType(), u"zip");
    EXPECT_FALSE(Main::zipForm());
    EXPECT_NE(std::find(queued.begin(), queued.end(), "language"), queued.end());
}

// Each load of the chain that cannot be done shows the launcher alert; retry queues the same
// step again, and the chain goes on once the file is there.
TEST_F(MainTest, EachDeadEndAlertsAndRetryRunsItsStepAgain) {
    struct Case {
        const char* file;
        const char* step;     // the step that cannot complete
        const char* message;  // in the alert
    };
    const Case cases[] = {
        {"asconfig", "config", "asconfig"},
        {"assets/xml/ResConfig.xml", "resources", "ResConfig.xml"},
        {"assets/language/en/xml/Language.xml", "language", "Language.xml"},
        {"assets/swf/Loading.swf", "loadingMovie", "Loading.swf"},
        {"assets/language/en/swf/Logo.swf", "logo", "Logo.swf"},
        {"assets/xml/UIConfigs/Fleet.xml", "layouts", "UIConfigs/Fleet.xml"},
        {"assets/swf/GameUIView.swf", "libraries", "the library gameUIView"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        pointRootsAtTempDir();
        SetUp();
        steps.clear();
        const fs::path file = appRoot() / k.file;
        const std::string bytes = testsupport::readFileBytes(file);
        fs::remove(file);
        start();
        ASSERT_TRUE(waitForAlert());
        EXPECT_FALSE(reached(k.step));
        EXPECT_NE(alert()->message().toUtf8().find(k.message), std::string::npos) << alert()->message().toUtf8();
        testsupport::writeFileBytes(file, bytes);
        stage()->input().clickOn(u"launcherAlert.button1");
        EXPECT_TRUE(runTo(k.step)) << "retry";
        EXPECT_TRUE(runTo("gameMain"));
    }
}

TEST_F(MainTest, ItsListenersGoWhenItLeavesTheStageAndWithIt) {
    start();
    ASSERT_TRUE(runTo("config"));
    stage()->removeChild(main);
    EXPECT_FALSE(stage()->hasEventListener(rt::Event::RESIZE));
    // Destroyed mid-chain: the pending load's completion finds nothing to call.
    std::weak_ptr<Main> weak = main.shared();
    main = nullptr;
    EXPECT_TRUE(weak.expired());
    const std::size_t stepsBefore = steps.size();
    for (int i = 0; i < 50; ++i) advance(100);
    EXPECT_EQ(steps.size(), stepsBefore);
}

}  // namespace
