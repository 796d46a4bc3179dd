// The game entry against the scripted game server: initGame, the sign-in chain through the
// main controller, the loading-screen texts, the role-creation road, the start link of a
// shared battle, and the launcher alert of a failed step (retry and quit).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/SymbolRegistry.h"
#include "game/GameWiring.h"
#include "game/app/AppLauncherAlert.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/OpenerFakes.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/common/Version.h"
#include "game/model/MainModelLocator.h"
#include "game/module/createRole/CreateRole.h"
#include "game/module/createRole/ICreateRole.h"
#include "game/module/mainCity/IMainCity.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/MainVO.h"
#include "rt/DataEvent.h"
#include "rt/DynObject.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/createRole/CreateRoleOpener.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/JSON.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/FakeGameUI.h"
#include "support/GameServerFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace {

using game::common::Common;
using game::common::CommonNew;
using game::common::SceneName;
using game::common::UIManager;
using testsupport::GameReply;

// Runs the game's entry from initGame against a scripted server and checks the requests sent, the
// loading-screen texts and the scene reached. The fixture replaces the config, the load queue and
// the HUD with test objects, so a test scripts its replies first and calls initGame afterwards.
// The replies carry the chain as far as a resource load, which stays open until the test calls
// queue->finish(); the scene switch behind it then needs the clock advanced. Texts and getUID
// events are collected from SetUp on, so the expected lists cover the whole run.
const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

class UIManagerSigninTest : public testsupport::GameServerFixture {
protected:
    // The base SetUp has to run first because ui and its manager are used below. The two listeners
    // are in place before a test can call initGame, so that even the first loading text is
    // recorded.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        assets::SymbolRegistry::install();
        const auto content = testsupport::bundledContent();
        // This catalogue declares the one symbol that the loadBar view in the XML below names. The
        // two spellings have to agree for the bar to find its view.
        assets::SymbolRegistry::getInstance()->defineLibrary(
            u"bar", u"bar.swf",
            R"({"format": "symbol-catalogue/1", "library": "bar", "root": null, "symbols": [{"name": "mainUI.LoadBar", "kind": "MovieClip"}]})");
        game::common::Constants::UIC_MAIN_UI() =
            rt::XML::parse(u"<MainUI><loadBar><view>mainUI.LoadBar</view></loadBar></MainUI>");
        config = rt::make<testsupport::TableConfig>(testsupport::readFileBytes(content / "assets/xml/ResConfig.xml"));
        // Only these two keys have a text. The tests expect another key back in brackets, as in
        // [010105] or [0020126], so adding a text here changes the expected lists. The {0} is
        // where the version number goes in the context menu caption.
        config->texts = {{"0270001", "Version {0}"}, {"0020154", "City "}};
        CommonNew::config() = config;
        queue = rt::make<testsupport::QueueRecorder>();
        CommonNew::res() = queue;
        hud = rt::make<testsupport::FakeGameUI>();
        hud->makeParts();
        ui->gameUI = hud;
        m = ui->manager;
        // The cast is unchecked, so it holds only while whatever is dispatched under DATA really
        // is a DataEvent.
        m->addEventListener(rt::DataEvent::DATA, [this](rt::Event& e) {
            texts.push_back(static_cast<rt::DataEvent&>(e).data().toUtf8());
        });
        game::mvc::control::MvcEventDispatcher::getInstance(u"main")->addEventListener(u"getUID", [this](rt::Event&) {
            ++getUIDs;
        });
    }

    // Gives the requests in the order the server received them, failed ones included. Dropping the
    // first character turns /login/signin into login/signin, so a path must not be empty:
    // substr(1) would throw on it.
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests()) out.push_back(r.path.substr(1));
        return out;
    }
    // The values are raw JSON, so the inner quotes make the uid a JSON string rather than a
    // number.
    static GameReply signedIn() { return GameReply().raw("uid", R"("77")").raw("s_ver", R"("s2")"); }
    static GameReply loginInfo() { return GameReply().raw("harbor", R"({"harbor_id": 1, "template": "city1"})"); }
    // The load count runs on through the whole test and is never reset here, so a second load is
    // awaited with 2, not with 1.
    bool waitForLoads(int n) { return runUntil([&] { return queue->loads >= n; }); }
    rt::InputDriver& input() { return rt::Stage::getInstance()->input(); }

    rt::Ref<testsupport::TableConfig> config;
    rt::Ref<testsupport::QueueRecorder> queue;
    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<UIManager> m;
    std::vector<std::string> texts;
    int getUIDs = 0;
};

TEST_F(UIManagerSigninTest, TheSignInEndsInTheMainCity) {
    game::common::AppConfig::isApp() = false;
    replyTo("login/signin", signedIn());
    replyTo("login/getlogininfo", loginInfo());
    m->initGame();
    ASSERT_TRUE(m->loadBar());
    ASSERT_TRUE(Common::request());
    EXPECT_EQ(hud->parent().get(), ui->gameUILayer.get()) << "the HUD waits on its layer";
    EXPECT_EQ(m->contextMenuCaption().toUtf8(), "Version " + rt::String(game::common::Version::VER).toUtf8());
    ASSERT_TRUE(waitForLoads(1));
    EXPECT_EQ(actions(), (std::vector<std::string>{"login/signin", "login/getlogininfo"}));
    // The uid of the first reply must travel in the body of the second request, which shows that
    // the information is asked for with the account just signed in.
    EXPECT_EQ(rt::toString(rt::getProperty(server.requests().back().json(), u"uid")).toUtf8(), "77");
    EXPECT_EQ(Common::uid().toUtf8(), "77");
    EXPECT_EQ(Common::s_ver().toUtf8(), "s2");
    EXPECT_EQ(getUIDs, 1);
    // A failed sign-in leaves a single [010105], so the second one belongs to the step after the
    // success. The clear then takes the loading screen away.
    EXPECT_EQ(texts, (std::vector<std::string>{"[010105]", "[010105]", "clear"}));
    // The load is held open up to here. Finishing it lets the city be entered, and the 1000 ms let
    // the scene switch run to its end.
    queue->finish();
    advance(1000);
    EXPECT_TRUE(m->iMainCity());
    EXPECT_EQ(mainVO()->nowScene(), static_cast<std::int32_t>(SceneName::MAIN_CITY));
    EXPECT_FALSE(m->alert());
}

TEST_F(UIManagerSigninTest, AFailedSignInShowsTheLauncherAlertAndRetries) {
    replyTo("login/signin", GameReply().error("ERROR_SERVER_BUSY", "login/signin", "busy"));
    m->initGame();
    // The alert pointer is tested before showing(), since there may be no alert until a step has
    // failed.
    ASSERT_TRUE(runUntil([&] { return m->alert() && m->alert()->showing(); }));
    EXPECT_NE(m->alert()->message().toUtf8().find("ERROR_SERVER_BUSY"), std::string::npos) << m->alert()->message().toUtf8();
    EXPECT_EQ(texts, (std::vector<std::string>{"[010105]"})) << "the loading screen stays";
    EXPECT_EQ(getUIDs, 0);

    // The good replies have to replace the failing one before the click, because the retry sends
    // the request again. The failed attempt stays in the server's log, which is why login/signin
    // is expected twice.
    replyTo("login/signin", signedIn());
    replyTo("login/getlogininfo", loginInfo());
    input().clickOn(u"launcherAlert.button1");
    ASSERT_TRUE(waitForLoads(1));
    EXPECT_EQ(actions(), (std::vector<std::string>{"login/signin", "login/signin", "login/getlogininfo"}));
    EXPECT_EQ(texts.back(), "clear");
}

// The retry resumes at the step that failed: the sign-in has already succeeded and is not
// repeated, so the log ends with one login/signin and two login/getlogininfo.
TEST_F(UIManagerSigninTest, AFailedLoginInformationShowsTheAlertAndItsRetryAsksAgain) {
    replyTo("login/signin", signedIn());
    replyTo("login/getlogininfo", GameReply().error("ERROR_DB", "login/getlogininfo", "down"));
    m->initGame();
    ASSERT_TRUE(runUntil([&] { return m->alert() && m->alert()->showing(); }));
    EXPECT_EQ(texts.back(), "clear") << "the loading screen goes in both outcomes";
    EXPECT_EQ(actions(), (std::vector<std::string>{"login/signin", "login/getlogininfo"}));
    replyTo("login/getlogininfo", loginInfo());
    input().clickOn(u"launcherAlert.button1");
    ASSERT_TRUE(waitForLoads(1));
    EXPECT_EQ(actions(), (std::vector<std::string>{"login/signin", "login/getlogininfo", "login/getlogininfo"}))
        << "the information alone asked again";
}

// ERROR_USER_NOT_EXISTS is an answer here and not a failure: no alert comes up, and the
// role-creation libraries are queued in place of the city. The test then plays the role module's
// part and asks for the login information itself.
TEST_F(UIManagerSigninTest, AnAccountWithoutARoleCreatesOneAndEntersTheMainCity) {
    const auto content = testsupport::bundledContent();
    assets::SymbolRegistry::getInstance()->defineLibrary(
        u"CreateRoleView", u"CreateRoleView.swf",
        testsupport::readFileBytes(content / "assets/language/en/swf/CreateRoleView.swf"));
    game::common::Constants::UIC_CREATE_ROLE() =
        rt::XML::parseUtf8(testsupport::readFileBytes(content / "assets/xml/UIConfigs/CreateRole.xml"));
    queue->json[u"RoleNameStaticData"] = rt::JSON::parse(testsupport::readFileBytes(content / "static/nicknames.json"));
    CommonNew::canCreatRoleShowMovie() = true;
    replyTo("login/signin", signedIn());
    replyTo("login/getlogininfo", GameReply().error("ERROR_USER_NOT_EXISTS", "login/getlogininfo", "no role"));
    m->initGame();
    ASSERT_TRUE(waitForLoads(1));
    // The order of the entries counts, and {language} is still unfilled at this point, so the
    // queue is handed the path pattern and not the final path.
    EXPECT_EQ(queue->queued,
              (std::vector<std::string>{"createRoleView|[0020126]|assets/language/{language}/swf/CreateRoleView.swf|class|1",
                                        "createRole|[0020125]|game/module/CreateRole.swf|class|1"}));
    queue->finish();
    EXPECT_EQ(mainVO()->nowScene(), static_cast<std::int32_t>(SceneName::CREATE_ROLE));
    EXPECT_EQ(m->createRoleModule().get(),
              rt::as<game::module::createRole::ICreateRole>(game::module::createRole::CreateRole::instance()).get());
    EXPECT_TRUE(m->isShowMovie()) << "the opening movie is to play in the city";
    EXPECT_FALSE(m->alert());

    // A second opening loads nothing.
    queue->queued.clear();
    // The list was emptied just before, so anything in it would come from this second call. The
    // load count stays at 1 for the same reason.
    game::module::createRole::showCreateRole();
    EXPECT_TRUE(queue->queued.empty());
    EXPECT_EQ(queue->loads, 1);

    // The role module asks for the login information again once the role exists.
    replyTo("login/getlogininfo", loginInfo());
    m->getLoginInfo();
    ASSERT_TRUE(waitForLoads(2));
    // rfind with position 0 is a prefix test: it accepts movieView| only at the start of an entry,
    // whatever fields follow.
    EXPECT_NE(std::find_if(queue->queued.begin(), queue->queued.end(),
                           [](const std::string& q) { return q.rfind("movieView|", 0) == 0; }),
              queue->queued.end())
        << "the movie's library comes with the city";
    queue->finish();
    advance(400);  // past the switch interval
    EXPECT_EQ(mainVO()->nowScene(), static_cast<std::int32_t>(SceneName::MAIN_CITY));
}

TEST_F(UIManagerSigninTest, AStartLinkWithAFightIdReplaysItWithoutSigningIn) {
    game::common::AppConfig::isApp() = false;
    // The id has to be in the start data before initGame, which chooses between the sign-in and
    // the replay. With 123 the fight is opened as null|123 and the HUD is not put on its layer.
    game::common::Version::initData()->set(u"fid", rt::Value(u"123"));
    m->initGame();
    settle();
    EXPECT_EQ(actions(), std::vector<std::string>{"battle/show"}) << "only the report is asked for";
    EXPECT_EQ(ui->calls("showFight"), (std::vector<std::string>{"null|123"}));
    EXPECT_EQ(texts, (std::vector<std::string>{"clear"}));
    EXPECT_EQ(mainVO()->state(), 2);
    EXPECT_NE(hud->parent().get(), ui->gameUILayer.get());
}

// The reply is the ordinary login information with one more key, so that key alone turns the road
// from the city to the exploration.
TEST_F(UIManagerSigninTest, ALoginInformationWithTheUnchartedKeyOpensTheExploration) {
    replyTo("login/signin", signedIn());
    replyTo("login/getlogininfo", loginInfo().raw("uncharted", R"("")"));
    m->initGame();
    ASSERT_TRUE(runUntil([&] { return !ui->calls("showUncharted").empty(); }));
    ASSERT_FALSE(queue->queued.empty());
    EXPECT_EQ(queue->queued.front().substr(0, queue->queued.front().find('|')), "unchartedView") << "not the main city";
    EXPECT_EQ(texts.back(), "clear");
}

// The button comes back unless the app shows its bottom bar: web with the bar gives true, app
// without it true, app with it false.
TEST_F(UIManagerSigninTest, TheEndOfTheSharedBattleBringsTheMusicButtonBack) {
    struct Case {
        const char* name;
        bool app, barShown;
        bool musicShown;
    };
    for (const Case& c : {Case{"web", false, true, true}, Case{"app, bar hidden", true, false, true},
                          Case{"app, bar shown", true, true, false}}) {
        SCOPED_TRACE(c.name);
        game::common::AppConfig::isApp() = c.app;
        hud->bottomBar->setVisible(c.barShown);
        // Hidden before each case, so that a visible button can only come from the call below and
        // not from the round before.
        hud->musicOn->setVisible(false);
        m->siglePlayFight();
        EXPECT_EQ(hud->musicOn->visible(), c.musicShown);
    }
}

}  // namespace
