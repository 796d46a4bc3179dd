// The HUD's bottom bar, built from content/: the scene table (both builds, boss harbour, the
// harbour-discovery feature), the harbour rule, clicks by name path with their openers and
// guide reports, the guild-battle question, the reputation bar's first fill, the guide anchors,
// the task glow on the manual clock, and its lifetime.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "../feature/FeatureFixture.h"
#include "../../common/OpenerFakes.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/corps/CorpsQuitEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowSkins.h"
#include "game/module/dock/DockSupplyPanel.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/guide/GuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/ColorTransform.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/Analytics.h"
#include "support/FakeChat.h"
#include "support/FakeGameUI.h"
#include "support/SourceDir.h"

using game::common::SceneName;
using game::module::gameUI::BottomBar;
using game::vo::main::MainVO;

namespace {

using FN = game::module::feature::FeatureName;

// Every feature behind a bottom-bar key but the harbour discovery (which the scene tests switch).
const std::vector<int> kBarFeatures = {FN::EXCHANGE,       FN::HARBOR_NAVIGATE, FN::STORY,         FN::FLEET_EQUIP,
                                       FN::GOVERNOR_PEERAGE, FN::SHIPYARD_BUY,  FN::GUILD_GUILDS,  FN::HARBOR_SUPPLY,
                                       FN::INN_PARTNERS,   FN::TASK_MAIN,       FN::HARBOR_AUTOTRADE, FN::ASSISTANT_GAMES,
                                       FN::CHURCH_BLESS,   FN::CORSAIL};

// Puts a real BottomBar from the bundled layout, language and symbol files under a sprite named
// gameUI, with recording fakes for the HUD, the chat and the notices around it. Tests drive it
// through the model (scene, harbour, role, task) and through clicks by name path, then read
// visibility as short strings or the recorded opener calls. The order in most tests is build, then
// features and harbour, then enter(), since the bar answers to scene changes.
class BottomBarTest : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        setStageSize(1136, 640);
        // The symbols are defined before makeBar() so that the bar finds its graphics when it is
        // constructed.
        defineContentLibrary("assets/language/en/swf/LanguageImage.swf", "LanguageImage");
        defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
        pugi::xml_document language;
        // A fatal failure in SetUp keeps the test body from running, so an unreadable language
        // file is reported here and not as a row of wrong texts.
        ASSERT_TRUE(language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str()));
        for (auto item : language.document_element().children("item")) setText(item.attribute("id").value(), item.text().get());
        auto& C = game::common::Constants::UIC_GAME_UI();
        C = rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml"));
        game::common::Constants::UIC_TASK() =
            rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Task.xml"));
        // The bar changes parts of the HUD by itself in the app build. The fakes supply those
        // parts and keep a list of the calls they receive.
        hud = rt::make<testsupport::FakeGameUI>();
        chat = rt::make<testsupport::FakeChat>();
        hud->chat = chat;
        notify = rt::make<testsupport::FakeSystemNotify>();
        hud->notifyPart = notify;
        // Placeholders without graphics: their visibility is all that the tests look at.
        for (auto* b : {&hud->musicOn, &hud->musicOff, &hud->changeID, &hud->setting}) *b = rt::make<rt::SimpleButton>();
        hud->changeBottom = rt::make<rt::MovieClip>();
        hud->returnOldScene = rt::make<game::components::Button>();
        // The home scenes' openers queue their libraries and wait: the call is what counts here.
        game::common::CommonNew::res() = rt::make<testsupport::QueueRecorder>();
        ui->gameUI = hud;
        root = rt::make<rt::Sprite>();
        // Click paths begin with this name, as in gameUI.bottomBar.cityLayer.churchBtn.
        root->setName(u"gameUI");
        stage()->addChild(root);
        // An ordinary harbour in region 1 is in the model before the first bar is built.
        harbour(1, 1);
        makeBar();
    }
    void TearDown() override {
        // The bar leaves the stage and is released before the base class takes down the stage and
        // the model that it listens to.
        if (bar && bar->parent()) bar->parent()->removeChild(bar);
        bar = nullptr;
        FeatureFixture::TearDown();
    }

    // The old bar is taken off first. Otherwise two bars would follow the scene changes and a
    // click path could meet either of them.
    void makeBar() {
        if (bar && bar->parent()) bar->parent()->removeChild(bar);
        bar = rt::make<BottomBar>();
        bar->setY(560);
        root->addChild(bar);
        hud->bottomBar = bar;
    }
    static const rt::Ref<MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // Sets a new harbour object on the model, with both fields given, so nothing of the previous
    // harbour carries over.
    static void harbour(std::uint32_t id, std::uint32_t region) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = id;
        h->region_id = region;
        main()->harbor(h);
    }
    // The list passed to open() is the complete set of shown features. Calling this with false
    // therefore takes the harbour discovery away again.
    static void features(bool discover) {
        std::vector<int> shows = kBarFeatures;
        if (discover) shows.push_back(FN::HARBOR_DISCOVER);
        open(shows, {});
    }
    // The scene after the main city (so "unchanged" means as the main city left it).
    static void enter(std::uint32_t scene) {
        // 98 and 97 are used as scene numbers between the real ones, so that the following
        // assignment is a change even when the bar is already in that scene, for example on
        // enter(MAIN_CITY) from the main city.
        main()->nowScene(98);
        main()->nowScene(SceneName::MAIN_CITY);
        main()->nowScene(97);
        main()->nowScene(scene);
    }
    // The visible layers (city, harbour, story) and scene-switch buttons (in, out, sail).
    std::string state() const {
        // Three letters for the layers, a bar, three for the switch buttons, with a dot for
        // hidden. ".h.|.o." means the harbour layer with the way to the city; "..n" after the bar
        // means that the sail button alone shows.
        std::string s;
        s += bar->cityLayer()->visible() ? 'c' : '.';
        s += bar->harborLayer()->visible() ? 'h' : '.';
        s += bar->storyLayer()->visible() ? 's' : '.';
        s += '|';
        s += bar->inSideBtn()->visible() ? 'i' : '.';
        s += bar->outSideBtn()->visible() ? 'o' : '.';
        s += bar->toNavigate->visible() ? 'n' : '.';
        return s;
    }
    // The visible HUD parts the app build changes, and what it asked of the HUD.
    std::string hudState() const {
        // The order of this list is the order of the names in the result, and the expected strings
        // have to keep to it.
        std::vector<std::pair<const char*, rt::Ref<rt::DisplayObject>>> parts = {
            {"toggle", hud->changeBottom}, {"back", hud->returnOldScene}, {"account", hud->changeID},
            {"setting", hud->setting},     {"musicOn", hud->musicOn},     {"musicOff", hud->musicOff},
            {"bg", bar->bg},               {"corner", bar->rightBackThreeBg}, {"rep", bar->reputation},
            {"switch", bar->changeSceneBtn}, {"time", chat->timeText},    {"info", chat->inforText},
            {"announce", chat->announcementText}};
        std::string out;
        // Reads each part's own visible flag; a hidden parent does not show in it.
        for (const auto& [name, d] : parts)
            if (d->visible()) out += std::string(out.empty() ? "" : " ") + name;
        // Added once per call, so a scene that asked twice would produce a different string.
        for (const auto& c : hud->calls)
            if (c == "hideRight") out += " +hideRight";
        for (const auto& c : notify->calls)
            if (c == "hide") out += " +notifyHidden";
        return out;
    }
    // Shows the HUD parts and empties the call lists, so whatever is absent afterwards was hidden
    // by the next scene change. The bar's own parts, such as the background and the reputation
    // bar, are left as they are.
    void resetHud() {
        for (const auto& d : std::vector<rt::Ref<rt::DisplayObject>>{hud->changeBottom, hud->returnOldScene, hud->changeID,
                                                                      hud->setting, hud->musicOn, hud->musicOff,
                                                                      chat->timeText, chat->inforText, chat->announcementText})
            d->setVisible(true);
        chat->chatLayer->setVisible(true);
        hud->calls.clear();
        notify->calls.clear();
        chat->calls.clear();
    }
    // Every opener's call, in order.
    std::vector<std::string> opened() const { return ui->opened; }
    void clearOpened() { ui->opened.clear(); }
    void click(const std::string& path) {
        // The path is resolved by the names of the display objects, so renaming a layer or button
        // in the layout breaks the click here.
        input().clickOn(rt::String::fromUtf8("gameUI.bottomBar." + path));
        advance(20);
    }

    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<testsupport::FakeChat> chat;
    rt::Ref<testsupport::FakeSystemNotify> notify;
    rt::Ref<rt::Sprite> root;
    rt::Ref<BottomBar> bar;
};

constexpr std::uint32_t kCreateRole = 10, kWar = 15;

// ---- the scene table -------------------------------------------------------------------------

TEST_F(BottomBarTest, TheSceneTableByBuildBossHarbourAndHarbourDiscovery) {
    // The strings are in the form of state(). Without the harbour discovery the usual ways in and
    // out disappear, while the sail button stays, and so does the way in that the boss harbour
    // shows in the story, sailing and discovery scenes.
    struct Row {
        std::uint32_t scene;
        // boss off / on with the harbour discovery shown, then boss off / on without it.
        const char *plain, *boss, *noDiscover, *bossNoDiscover;
    };
    const Row rows[] = {
        {SceneName::MAIN_CITY, "c..|i..", "c..|i..", "c..|...", "c..|..."},
        {SceneName::MAIN_HARBOR, ".h.|.o.", ".hs|..n", ".h.|...", ".hs|..n"},
        {SceneName::CORSAIR, ".h.|.o.", ".h.|.o.", ".h.|...", ".h.|..."},
        {SceneName::UNCHARTED, "c..|i..", "c..|i..", "c..|...", "c..|..."},
        {SceneName::STORY, "..s|.o.", "..s|i..", "..s|...", "..s|i.."},
        {SceneName::NAVIGATE, ".h.|.o.", "...|i..", ".h.|...", "...|i.."},
        // The boss rule runs before the switch rule here: the way to the city shows.
        {SceneName::AUTO_TRADE, "c..|.o.", "c..|.o.", "c..|...", "c..|..."},
        {SceneName::DISCOVER, "c..|.o.", "c..|i..", "c..|...", "c..|i.."},
        {SceneName::CORPS, "..s|.o.", "..s|.o.", "..s|...", "..s|..."},
        {SceneName::FIGHT, "c..|i..", "c..|i..", "c..|...", "c..|..."},
        {kCreateRole, "c..|i..", "c..|i..", "c..|...", "c..|..."},
        {kWar, "c..|i..", "c..|i..", "c..|...", "c..|..."},
    };
    for (bool isApp : {false, true}) {
        if (isApp) app();
        else web();
        for (const Row& r : rows) {
            for (int column = 0; column < 4; ++column) {
                // Columns 0 and 1 have the harbour discovery, 2 and 3 do not; the odd ones are the
                // boss harbour. Column 3 is thus the boss harbour without discovery, the same
                // order as in `columns` below.
                const bool boss = column == 1 || column == 3, discover = column < 2;
                SCOPED_TRACE("app " + std::to_string(isApp) + " scene " + std::to_string(r.scene) + " boss " +
                             std::to_string(boss) + " discover " + std::to_string(discover));
                features(discover);
                // Harbour 28 is the boss harbour, 1 an ordinary one.
                harbour(boss ? 28 : 1, 1);
                // A fresh bar for each cell, because a sail button once shown stays visible and
                // would carry over from the main harbour row into the next ones.
                makeBar();
                enter(r.scene);
                const char* columns[] = {r.plain, r.boss, r.noDiscover, r.bossNoDiscover};
                std::string expected = columns[column];
                // The app build also hides the harbour layer in the corsair, sailing, trade and
                // discovery scenes.
                if (isApp && (r.scene == SceneName::CORSAIR || r.scene == SceneName::NAVIGATE ||
                              r.scene == SceneName::AUTO_TRADE || r.scene == SceneName::DISCOVER))
                    expected[1] = '.';
                EXPECT_EQ(state(), expected);
                EXPECT_EQ(bar->sceneName(), r.scene);
            }
        }
    }
}

TEST_F(BottomBarTest, TheAppBuildSetsTheHudsButtonsAndTheChatTextsPerScene) {
    app();
    features(true);
    // All parts but the return button, in the order hudState() writes them. The kWar row expects
    // exactly this.
    const std::string all = "toggle account setting musicOn musicOff bg corner rep switch time info announce";
    struct Row {
        std::uint32_t scene;
        std::string visible;
        const char* backLabel;
    };
    // A part that is not named must have been hidden by the scene, since resetHud() shows the HUD
    // and chat parts beforehand. The entries with a plus sign are calls: the sailing, trade and
    // discovery scenes also close the right side and the notices.
    const Row rows[] = {
        {SceneName::MAIN_CITY, "toggle musicOn musicOff bg corner rep switch time info announce", "040304"},
        {SceneName::MAIN_HARBOR, "toggle musicOn musicOff bg corner rep switch announce", "040304"},
        {SceneName::CORSAIR, "back announce", "040304"},
        {SceneName::UNCHARTED, "bg corner rep switch time info announce", "040304"},
        {SceneName::STORY, "back time info announce", "040304"},
        {SceneName::NAVIGATE, "back announce +hideRight +notifyHidden", "040304"},
        {SceneName::AUTO_TRADE, "back announce +hideRight +notifyHidden", "040304"},
        {SceneName::DISCOVER, "back announce +hideRight +notifyHidden", "040304"},
        {SceneName::CORPS, "back announce", "040311"},
        {SceneName::FIGHT, "bg corner rep switch", "040304"},
        {kWar, all, "040304"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        // Moves away first so that the row's scene counts as a change, and resets afterwards so
        // that the effects of 98 itself are not read as the row's.
        main()->nowScene(98);
        resetHud();
        main()->nowScene(r.scene);
        EXPECT_EQ(hudState(), r.visible);
        // The label is compared with the language text of the key. The guild scene is the one row
        // with a text of its own.
        EXPECT_EQ(hud->returnOldScene->label(), config->getLanguage(rt::String::fromUtf8(r.backLabel)));
        // Every app scene change resets the chat: its app layer hidden, the minimised layout.
        EXPECT_FALSE(chat->chatLayer->visible());
        // Comparing the whole list requires one call and no other for a scene change.
        EXPECT_EQ(chat->calls, std::vector<std::string>{"showAppChatMin"});
    }
    // In the web build only the bar's own table applies: the HUD is not touched.
    web();
    // The same steps as for a row above. The corsair scene hides most of the HUD in the app build,
    // so an unchanged full list shows that the web build leaves it alone.
    main()->nowScene(98);
    resetHud();
    main()->nowScene(SceneName::CORSAIR);
    EXPECT_EQ(hudState(), "toggle back account setting musicOn musicOff bg corner rep switch time info announce");
    EXPECT_TRUE(chat->chatLayer->visible());
    EXPECT_TRUE(chat->calls.empty());
}

// One bar is kept through the whole test, since it is the memory of the sail button that matters
// here. Harbour 28 shows the button, and it must then survive the scenes of an ordinary harbour.
TEST_F(BottomBarTest, TheSailButtonOnceShownStaysAndTheHarbourRuleFollowsTheHomeRegion) {
    web();
    features(true);
    harbour(28, 1);
    enter(SceneName::MAIN_HARBOR);
    ASSERT_TRUE(bar->toNavigate->visible());
    // In the boss harbour the map, trade and corsair buttons are hidden although its region is the
    // home region.
    EXPECT_FALSE(bar->mapBtn->visible());
    EXPECT_FALSE(bar->managedTradeBtn->visible());
    EXPECT_FALSE(bar->corsairBtn->visible());
    harbour(1, 1);
    for (std::uint32_t s : {SceneName::MAIN_CITY, SceneName::MAIN_HARBOR, SceneName::STORY, SceneName::NAVIGATE,
                            SceneName::AUTO_TRADE, SceneName::DISCOVER, SceneName::CORPS, SceneName::CORSAIR}) {
        // Set directly and not through enter(), so the bar goes straight from one scene to the
        // next.
        main()->nowScene(s);
        EXPECT_TRUE(bar->toNavigate->visible()) << s;
    }
    // The home harbour again, outside and inside the home region, also on the harbour's own
    // "all hidden" event.
    main()->nowScene(SceneName::MAIN_HARBOR);
    EXPECT_TRUE(bar->mapBtn->visible() && bar->managedTradeBtn->visible() && bar->corsairBtn->visible());
    EXPECT_TRUE(bar->theaterBtn->visible());
    EXPECT_FALSE(bar->storyLayer()->visible());
    // The region changes while the scene stays the same, and the event then makes the bar apply
    // the harbour rule again: region 2 is not the home region here, so the three buttons go.
    harbour(1, 2);
    game::mvc::control::MvcEventDispatcher::dispatchEvent(
        game::common::Constants::MAIN, rt::make<game::mvc::control::MvcEvent>(u"MainHarborManagerAllHideComplete"));
    EXPECT_FALSE(bar->mapBtn->visible() || bar->managedTradeBtn->visible() || bar->corsairBtn->visible());
    // Elsewhere the event does nothing to them.
    harbour(1, 1);
    main()->nowScene(SceneName::MAIN_CITY);
    game::mvc::control::MvcEventDispatcher::dispatchEvent(
        game::common::Constants::MAIN, rt::make<game::mvc::control::MvcEvent>(u"MainHarborManagerAllHideComplete"));
    EXPECT_FALSE(bar->mapBtn->visible());
}

TEST_F(BottomBarTest, TheAppBuildPutsTheFleetButtonBesideSupplyAndAboveTheReturnButton) {
    app();
    features(true);
    main()->nowScene(SceneName::MAIN_HARBOR);
    // In the app build the harbour scene places the fleet button by itself, relative to the supply
    // button, without a call from the test.
    EXPECT_EQ(bar->lineupBtn->x(), bar->supplyBtn->x() + 80);
    EXPECT_EQ(bar->lineupBtn->y(), bar->supplyBtn->y());
    // Above the return button (at stage 300, 500 with the scale 1): 10 right, 65 up.
    game::common::Common::game_ui_scale() = 1;
    // The return button needs a place on the stage for its position to be turned into stage
    // coordinates. With it at (300, 500) the fleet button must come to (310, 435).
    stage()->addChild(hud->returnOldScene);
    hud->returnOldScene->setX(300);
    hud->returnOldScene->setY(500);
    bar->setLinUpBtnPoint();
    // x() and y() are relative to the button's parent layer, so they are converted before they are
    // compared with stage values.
    const rt::Point at = bar->lineupBtn->parent()->localToGlobal(rt::Point(bar->lineupBtn->x(), bar->lineupBtn->y()));
    EXPECT_EQ(at.x, 310);
    EXPECT_EQ(at.y, 435);
    // Without the fleet feature, or in the web build, it stays.
    open({}, {});
    // 1 is a marker: if setLinUpBtnPoint() moved the button, this value would be gone. The two
    // halves test one condition each, first without the feature in the app build, then with the
    // feature in the web build.
    bar->lineupBtn->setX(1);
    bar->setLinUpBtnPoint();
    EXPECT_EQ(bar->lineupBtn->x(), 1);
    features(true);
    web();
    bar->setLinUpBtnPoint();
    EXPECT_EQ(bar->lineupBtn->x(), 1);
}

// ---- clicks ----------------------------------------------------------------------------------

TEST_F(BottomBarTest, EachButtonOpensItsWindowOrSceneWithItsGuideReport) {
    testsupport::defineWindowSkins(*config);  // the dock supply panel opens
    web();
    features(true);
    testsupport::startAnalytics();
    // Put in place before the first click, so that there is a current guide target when the rows
    // with a report run.
    auto target = rt::make<game::vo::guide::GuideTragetVO>();
    target->id = game::utils::GoogleGuideManager::DISCOVER_TASK_ID;
    target->scene = rt::numberToString(SceneName::DISCOVER);
    game::module::guide::GuideManager::getInstance()->currentGuideTarget(target);
    struct Row {
        std::uint32_t scene;
        const char* path;
        const char* opened;  // "" when the call goes elsewhere
        const char* report;  // the guide report's key, "" for none
    };
    // The opened column holds the opener's name, a colon and its arguments joined by bars, as the
    // fake writes them. Since the whole list is compared, a click that opened two windows would
    // fail.
    const Row rows[] = {
        {SceneName::MAIN_CITY, "cityLayer.churchBtn", "showChurch:reliefTab", ""},
        {SceneName::MAIN_CITY, "cityLayer.transactionBtn", "showExchange:exchangeTab", ""},
        {SceneName::MAIN_CITY, "cityLayer.officialBtn", "showGovernor:peeragesTab", ""},
        {SceneName::MAIN_CITY, "cityLayer.battleReportBtn", "showShipyard:shipBuildingTab", ""},
        {SceneName::MAIN_CITY, "cityLayer.chamberBtn", "showGuild:guildListTab|0", ""},
        {SceneName::MAIN_CITY, "cityLayer.tavernBtn", "showInn:partnerTab", ""},
        {SceneName::MAIN_CITY, "cityLayer.achievementBtn", "showAchievement:titleAchievementTab|0", ""},
        {SceneName::MAIN_CITY, "changeSceneBtn.inSide", "showMainHarbor:|false", "right_bottom_icon_to_harbor"},
        {SceneName::MAIN_HARBOR, "harborLayer.mapBtn", "showDiscover:false", "bottom_icon_discover"},
        {SceneName::MAIN_HARBOR, "harborLayer.theaterBtn", "showNavigate:0|false|false|1|false", ""},
        {SceneName::MAIN_HARBOR, "harborLayer.supplyBtn", "", ""},
        {SceneName::MAIN_HARBOR, "harborLayer.managedTradeBtn", "showAutoTrade", ""},
        {SceneName::MAIN_HARBOR, "harborLayer.corsairBtn", "showCorsair", ""},
        {SceneName::MAIN_HARBOR, "changeSceneBtn.outSide", "showMainCity", ""},
        {SceneName::MAIN_HARBOR, "rightBackThreeBg.taskBtn", "showTask:mainTaskTab", "right_bottom_icon_task"},
        {SceneName::MAIN_HARBOR, "rightBackThreeBg.copyBtn", "showStoryWindow:storyTab|0", ""},
        {SceneName::MAIN_HARBOR, "rightBackThreeBg.haituBtn", "showAssistent:assistentTab|", ""},
        {SceneName::STORY, "storyLayer.lineupBtn", "showFleet:formationTab|true", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        enter(r.scene);
        clearOpened();
        // The page views add up over the rows, so a row compares with the count taken just before
        // its own click.
        const auto before = testsupport::pageviews().size();
        click(r.path);
        if (*r.opened) EXPECT_EQ(opened(), (std::vector<std::string>{r.opened}));
        else {
            // The supply button opens a real panel. It is closed again so that it does not stand
            // in the way of the following clicks.
            auto dock = game::module::dock::DockSupplyPanel::existing();
            ASSERT_TRUE(dock);
            EXPECT_TRUE(dock->parent());
            dock->closePanel();
        }
        const auto views = testsupport::pageviews();
        if (*r.report) {
            ASSERT_EQ(views.size(), before + 1);
            // The key is searched for with its slashes, so a longer key that merely contains this
            // one does not match.
            EXPECT_NE(views.back().find(std::string("/") + r.report + "/"), std::string::npos) << views.back();
        } else {
            EXPECT_EQ(views.size(), before);
        }
    }
    // The guild button opens the guild's own tab for a role in a guild.
    auto role = rt::make<game::vo::main::RoleVO>();
    // Both guild fields are filled for the role. The button that led to the list of guilds in the
    // table now has to open the guild's own tab.
    role->guild_id = u"7";
    role->guild_title = u"Tide";
    main()->role(role);
    enter(SceneName::MAIN_CITY);
    clearOpened();
    click("cityLayer.chamberBtn");
    EXPECT_EQ(opened(), (std::vector<std::string>{"showGuild:guildInfoTab|0"}));
    // The sail button of a boss harbour sails as the navigation button does.
    harbour(28, 1);
    enter(SceneName::MAIN_HARBOR);
    clearOpened();
    click("changeSceneBtn.navigateBtn");
    EXPECT_EQ(opened(), (std::vector<std::string>{"showNavigate:0|false|false|1|false"}));
    // ... where the way to the city does nothing.
    bar->outSideBtn()->setVisible(true);
    clearOpened();
    click("changeSceneBtn.outSide");
    EXPECT_TRUE(opened().empty());
}

// A button whose feature is closed is taken out of the display list, not just hidden, so parent()
// is what tells. The bar follows later changes of the features without being built again.
TEST_F(BottomBarTest, LockedButtonsAreAbsentUntilTheirFeatureOpens) {
    web();
    open({}, {});
    enter(SceneName::MAIN_CITY);
    for (const auto& b : {bar->churchBtn, bar->transactionBtn, bar->officialBtn, bar->battleReportBtn, bar->chamberBtn,
                          bar->tavernBtn, bar->taskBtn, bar->storyBtn, bar->haituBtn})
        EXPECT_FALSE(b->parent()) << b->name().toUtf8();
    EXPECT_TRUE(bar->achievementBtn->parent()) << "not gated";
    EXPECT_FALSE(bar->reputation->parent());
    // One feature opens: its button returns to its own layer, and the exchange button stays out.
    open({FN::CHURCH_BLESS}, {});
    EXPECT_EQ(bar->churchBtn->parent(), bar->cityLayer());
    EXPECT_FALSE(bar->transactionBtn->parent());
}

TEST_F(BottomBarTest, LeavingTheGuildBattleAsksFirstAndOnlyOkSendsTheRequest) {
    web();
    loadContentStyles();
    defineContentLibrary("assets/swf/UI.swf", "UI");
    features(true);
    std::vector<std::string> sent;
    // Records the request to quit on the main dispatcher. Nothing should arrive there before the
    // question has been answered with OK.
    game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
        ->addEventListener(game::events::corps::CorpsQuitEvent::EVENT_ID, [&](rt::Event&) { sent.push_back("corpsQuit"); });
    enter(SceneName::CORPS);
    clearOpened();
    // Walks the top layer from the front to the back, so the alert opened last is found first.
    auto alert = [&]() -> rt::Ref<game::components::Alert> {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    };
    struct Case {
        const char* how;
        rt::Value detail;
        bool sends;
    };
    // An answer without a detail has to be treated like cancel: just the OK detail sends the
    // request.
    for (const Case& c : {Case{"cancel", rt::Value(game::components::Alert::CANCEL()), false},
                          Case{"no detail", rt::null, false}, Case{"ok", rt::Value(game::components::Alert::OK()), true}}) {
        SCOPED_TRACE(c.how);
        sent.clear();
        click("changeSceneBtn.outSide");
        auto a = alert();
        ASSERT_TRUE(a);
        EXPECT_EQ(a->styleName(), u"alert3");
        EXPECT_EQ(a->flags(), (std::vector<rt::String>{game::components::Alert::OK(), game::components::Alert::CANCEL()}));
        EXPECT_TRUE(a->message().contains(config->getLanguage(u"3000035")));
        // The question carries a coloured part, which is looked for by its colour value.
        EXPECT_TRUE(a->message().contains(u"ff1e00"));
        EXPECT_TRUE(sent.empty()) << "only asked";
        // The answer is given through the alert's close handler, with a detail of the test's
        // choice. That makes it possible to try a close without any detail, which no button of the
        // alert would give.
        game::events::core::CloseEvent close(u"close", c.detail);
        a->closeHandler(close);
        // Clears the answered alert, so that the next pass works with the one its own click opens.
        a->clear();
        EXPECT_EQ(sent, c.sends ? std::vector<std::string>{"corpsQuit"} : std::vector<std::string>{});
    }
    EXPECT_TRUE(opened().empty()) << "no scene switch from the guild battle";
}

// ---- the reputation bar ----------------------------------------------------------------------

TEST_F(BottomBarTest, TheFirstRoleFillsTheReputationBarOnceWithItsTip) {
    web();
    features(true);
    using game::utils::GameFormat;
    // The fill is (reputation - prev) / (max - prev) in percent. The frame takes the whole percent
    // and the text one decimal, both cut and not rounded: 2 of 3 is 66.66..., so frame 66 and
    // "66.6".
    struct Case {
        double prev, reputation, max;
        int frame;
        const char* shown;  // the percent with one decimal
        bool over;          // above the level: the extra text after the percent sign
    };
    // First row: (1500 - 1000) / (2000 - 1000) = 50 percent. The second gives 123.45, shown as
    // "123.4", while the clip stops at its frame 100. The last is 99.999999 and must read "99.9",
    // not 100.
    const Case cases[] = {
        {1000, 1500, 2000, 50, "50", false},
        {0, 12345, 10000, 123, "123.4", true},
        {0, 2, 3, 66, "66.6", false},
        // A level without a range shows the bar full rather than dividing by zero.
        {500, 500, 500, 100, "100", false},
        // From 10^8 on (the gain and the span each by its own amount) the larger myriad form.
        {0, 120000000, 300000000, 40, "40", false},
        {0, 99999999, 100000000, 99, "99.9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // A bar fills itself once, from the first role it meets, so every case needs a new one.
        makeBar();
        auto role = rt::make<game::vo::main::RoleVO>();
        role->prev_reputation = c.prev;
        role->reputation = c.reputation;
        role->max_reputation = c.max;
        main()->role(role);
        // The three clips must stand at the same frame. The upper limit is 100, however far the
        // reputation lies above the level.
        for (const char16_t* clip : {u"doinggoto", u"maingoto", u"headStart"})
            EXPECT_EQ(rt::as<rt::MovieClip>(bar->reputation->getChildByName(clip))->currentFrame(), std::min(c.frame, 100));
        const double gained = c.reputation - c.prev, span = c.max - c.prev;
        // The number format is chosen for the value passed in. In the last case the gain 99999999
        // takes the smaller form and the span 100000000 the larger one, both in the same tip.
        auto myriad = [](double v) {
            return (v >= 100000000 ? GameFormat::getMyriadNumber3(v) : GameFormat::getMyriadNumber2(v)).toUtf8();
        };
        const std::string expected = std::string("Reputation: ") + c.shown + "%" + (c.over ? " (above the level)" : "") +
                                     " \n" + myriad(gained) + " / " + myriad(span) + "\nReputation raises your peerage.";
        const std::string tip = game::utils::ToolTipUtil::getInstance(bar->reputation)->toolTip().toUtf8();
        EXPECT_EQ(tip, expected);
        // A later role change no longer refills the bar by itself (the role change effects
        // animate it from then on).
        auto next = rt::make<game::vo::main::RoleVO>();
        // This role would put the bar at frame 10, a value that none of the cases has, so a second
        // fill could not go unnoticed.
        next->prev_reputation = 0;
        next->reputation = 10;
        next->max_reputation = 100;
        main()->role(next);
        EXPECT_EQ(rt::as<rt::MovieClip>(bar->reputation->getChildByName(u"maingoto"))->currentFrame(), std::min(c.frame, 100));
        // Without this the next case's new bar would find the old role in the model when it joins
        // the stage and use up its one fill on it.
        main()->role(nullptr);
    }
    // Guards the checks above: if both formats gave the same text for a large number, the tips
    // could not show which one was used.
    EXPECT_NE(GameFormat::getMyriadNumber3(120000000), GameFormat::getMyriadNumber2(120000000)) << "the switch shows";
}

// ---- the guide anchors -----------------------------------------------------------------------

TEST_F(BottomBarTest, AnchorsAreStagePointsOfTheirButtons) {
    web();
    features(true);
    root->setX(7);
    root->setY(3);
    bar->setX(100);
    bar->setY(400);
    bar->setScaleX(2);
    bar->setScaleY(2);
    // For a guide anchor, dx goes left from the middle of the button and dy goes down from its top
    // edge.
    struct Row {
        std::uint32_t id;
        rt::Ref<rt::DisplayObject> container, button;
        double dx, dy;
    };
    const Row rows[] = {
        {3, bar->harborLayer(), bar->mapBtn, 5, 10},          {4, bar->harborLayer(), bar->theaterBtn, 5, 10},
        {5, bar->harborLayer(), bar->managedTradeBtn, 5, 10}, {6, bar->harborLayer(), bar->corsairBtn, 5, 10},
        {7, bar->rightBackThreeBg, bar->storyBtn, 25, 20},    {8, bar->rightBackThreeBg, bar->taskBtn, 15, 0},
        {9, bar->rightBackThreeBg, bar->haituBtn, 25, 10},    {10, bar->harborLayer(), bar->supplyBtn, 5, 10},
        {11, bar->cityLayer(), bar->transactionBtn, 5, 10},   {12, bar->cityLayer(), bar->officialBtn, 5, 10},
        {13, bar->cityLayer(), bar->churchBtn, 5, 10},        {14, bar->cityLayer(), bar->battleReportBtn, 5, 10},
        {15, bar->cityLayer(), bar->chamberBtn, 5, 10},       {16, bar->cityLayer(), bar->tavernBtn, 5, 10},
        {17, bar->storyLayer(), bar->lineupBtn, 5, 10},       {18, bar->cityLayer(), bar->achievementBtn, 5, 10},
    };
    // A point x inside the bar lies at 7 + 100 + 2 * x on the stage: the offset of the root, that
    // of the bar, then the scaled distance.
    auto onStage = [&](double x, double y) { return std::to_string(7 + 100 + 2 * x) + "," + std::to_string(3 + 400 + 2 * y); };
    // Both sides are turned into text with six decimals. Tiny rounding differences disappear, and
    // a null point prints as "null" instead of being dereferenced.
    auto text = [](const rt::Ref<rt::Point>& p) { return p ? std::to_string(p->x) + "," + std::to_string(p->y) : "null"; };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const double x = r.container->x() + r.button->x(), y = r.container->y() + r.button->y();
        // With false the anchor is the button's own origin; by default it is the guide position
        // with the offsets of the row.
        EXPECT_EQ(text(bar->getBottomPointById(r.id, false)), onStage(x, y));
        EXPECT_EQ(text(bar->getBottomPointById(r.id)), onStage(x + r.button->width() / 2 - r.dx, y + r.dy));
    }
    // The task button of the layout: the corner group at (760, -76), the button at its last
    // third (x 120), 60 wide: 15 left of its centre on its top edge.
    EXPECT_EQ(text(bar->getTaskBtnPoint()), onStage(760 + 120 + 30 - 15, -76));
    EXPECT_EQ(text(bar->getTaskBtnPoint(false)), onStage(760 + 120, -76));
    // The scene switch: 20 left of the button's centre, at half its height, whatever isGuide.
    for (std::uint32_t id : {1u, 2u}) {
        // Id 1 stands for the way to the city, id 2 for the way to the harbour.
        const auto& s = id == 1 ? bar->outSideBtn() : bar->inSideBtn();
        const std::string expected = onStage(bar->changeSceneBtn->x() + s->x() + s->width() / 2 - 20,
                                             bar->changeSceneBtn->y() + s->y() + s->height() / 2);
        EXPECT_EQ(text(bar->getBottomPointById(id)), expected);
        EXPECT_EQ(text(bar->getBottomPointById(id, false)), expected);
    }
    // 19 to 22: the role panel's, null without it; 0 and 23: null.
    for (std::uint32_t id : {0u, 19u, 22u, 23u}) EXPECT_FALSE(bar->getBottomPointById(id)) << id;
    auto role = rt::make<game::module::gameUI::RoleInfo>();
    role->setX(40);
    // The role panel is placed on the stage so that its own anchors are stage points as well. The
    // bar passes them on, and the test compares them with what the panel gives directly.
    stage()->addChild(role);
    hud->roleInfo = role;
    EXPECT_EQ(text(bar->getBottomPointById(19)), text(role->getSuppliesPoint()));
    EXPECT_EQ(text(bar->getBottomPointById(20)), text(role->getSailorsPoint()));
    EXPECT_EQ(text(bar->getBottomPointById(21)), text(role->getAchievementPoint()));
    EXPECT_EQ(text(bar->getBottomPointById(22)), text(role->getCoinsPoint()));
    EXPECT_FALSE(bar->getBottomPointById(23));
    // Without a HUD there is no role panel to ask, and the answer has to be null and not a crash.
    ui->gameUI = nullptr;
    EXPECT_FALSE(bar->getBottomPointById(19)) << "no HUD";
}

// ---- the task glow ---------------------------------------------------------------------------

TEST_F(BottomBarTest, TheTaskButtonGlowsFiveSecondsRestsFiveAndGlowsAgain) {
    web();
    features(true);
    main()->taskID(310);
    bar->tweenTask();
    ASSERT_TRUE(bar->isGlowing());
    advance(250);
    EXPECT_EQ(bar->taskBtn->filters()->length(), 1u);
    // The tint of the task layout (0xFF9900): its channels in that ratio.
    const auto ct = bar->taskBtn->colorTransform();
    EXPECT_GT(ct.redOffset, 0);
    // 0x99 / 0xFF is 153 / 255 = 0.6. The ratio holds at any strength of the glow, so the test
    // does not depend on how far the tween has come after 250 ms.
    EXPECT_NEAR(ct.greenOffset / ct.redOffset, 0x99 / 255.0, 1e-6);
    EXPECT_EQ(ct.blueOffset, 0);
    // 250 + 4850 = 5100 ms, just past the five seconds of glow and at the start of the rest.
    // Filter and tint must be gone by then.
    advance(4850);
    EXPECT_FALSE(bar->isGlowing());
    EXPECT_TRUE(bar->isResting());
    EXPECT_EQ(bar->taskBtn->filters()->length(), 0u);
    EXPECT_EQ(bar->taskBtn->colorTransform().redOffset, 0);
    // A stop while resting leaves the pause: the glow comes back after it.
    bar->tweenStop();
    // 10100 ms since the start: the pause ended at about 10000 and the second glow has begun.
    advance(5000);
    EXPECT_TRUE(bar->isGlowing());
    // Task 283 glows too; with a window open the pause's check finds the condition gone.
    main()->taskID(283);
    // The window opens in the middle of the second glow, which still runs out and goes over to the
    // rest.
    main()->nowWindow(rt::Value(u"window"));
    advance(5100);
    EXPECT_TRUE(bar->isResting());
    // At the end of this pause the window is still open, so neither a glow nor another pause
    // follows.
    advance(5000);
    EXPECT_FALSE(bar->isGlowing());
    EXPECT_FALSE(bar->isResting());
    // Another task, or a window open: nothing.
    bar->tweenTask();
    EXPECT_FALSE(bar->isGlowing());
    main()->nowWindow(rt::null);
    main()->taskID(5);
    bar->tweenTask();
    EXPECT_FALSE(bar->isGlowing());
    main()->taskID(310);
    bar->tweenTask();
    EXPECT_TRUE(bar->isGlowing());
    // Stopped in the middle of a glow: it ends at once and the filter is removed, without a wait
    // for the clock.
    bar->tweenStop();
    EXPECT_FALSE(bar->isGlowing());
    EXPECT_EQ(bar->taskBtn->filters()->length(), 0u);
}

// ---- lifetime --------------------------------------------------------------------------------

TEST_F(BottomBarTest, DestroyedMidGlowOrWhileListeningItLeavesNothingBehind) {
    web();
    features(true);
    main()->taskID(310);
    std::weak_ptr<BottomBar> gone;
    {
        // A second bar next to the fixture's, held by this local reference and by its parent, so
        // the test controls when it goes.
        auto glowing = rt::make<BottomBar>();
        root->addChild(glowing);
        glowing->tweenTask();
        advance(100);
        root->removeChild(glowing);
        EXPECT_FALSE(glowing->isGlowing()) << "leaving the stage ends the glow";
        // Started again while off the stage, to bring the bar into its pause. It is then destroyed
        // with the pause timer still pending.
        glowing->tweenTask();
        advance(5100);
        ASSERT_TRUE(glowing->isResting());
        gone = glowing.shared();
    }
    // Expires if neither the timer nor a listener owns the bar.
    EXPECT_TRUE(gone.expired());
    {
        // This one never joins the stage and never glows, so what is tested is the subscriptions
        // made by construction alone.
        auto listening = rt::make<BottomBar>();
        gone = listening.shared();
    }
    EXPECT_TRUE(gone.expired());
    // Runs beyond the pause of the destroyed bar, then raises the scene, role and harbour events.
    // A timer or listener left behind would now run on a bar that is gone.
    advance(10000);
    main()->nowScene(SceneName::MAIN_HARBOR);
    auto role = rt::make<game::vo::main::RoleVO>();
    main()->role(role);
    game::mvc::control::MvcEventDispatcher::dispatchEvent(
        game::common::Constants::MAIN, rt::make<game::mvc::control::MvcEvent>(u"MainHarborManagerAllHideComplete"));
    // The bar of the fixture still follows. Off the stage it listens no more; back, it applies
    // what it missed (the scene, the first role) and listens again.
    EXPECT_TRUE(bar->harborLayer()->visible());
    // The role is taken away before the new bar is built. Otherwise the bar would fill from it on
    // joining the stage and there would be nothing left to catch up on.
    main()->role(nullptr);
    makeBar();  // one whose reputation bar is still to be filled
    main()->nowScene(SceneName::MAIN_HARBOR);
    root->removeChild(bar);
    main()->nowScene(SceneName::MAIN_CITY);
    auto later = rt::make<game::vo::main::RoleVO>();
    later->reputation = 30;
    later->max_reputation = 100;
    main()->role(later);
    // Off the stage the bar still shows the harbour, and its reputation clip stands at the first
    // frame, although scene and role have both changed in the model.
    EXPECT_TRUE(bar->harborLayer()->visible());
    EXPECT_EQ(rt::as<rt::MovieClip>(bar->reputation->getChildByName(u"maingoto"))->currentFrame(), 1);
    root->addChild(bar);
    EXPECT_EQ(state(), "c..|i..");
    // 30 of 100 from a start of 0 gives frame 30: the role missed while off the stage counts as
    // the first one.
    EXPECT_EQ(rt::as<rt::MovieClip>(bar->reputation->getChildByName(u"maingoto"))->currentFrame(), 30);
    main()->nowScene(SceneName::STORY);
    EXPECT_TRUE(bar->storyLayer()->visible());
    // Off and back with nothing changed: nothing is applied again.
    bar->cityLayer()->setVisible(true);
    root->removeChild(bar);
    root->addChild(bar);
    EXPECT_TRUE(bar->cityLayer()->visible());
}

}  // namespace
