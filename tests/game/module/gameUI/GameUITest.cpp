// The HUD module on the bundled skin and layout: its construction order and first state in both
// builds, the interface's operations through IGameUI, the music switch on the per-user store,
// the buttons through the input driver, the app toggle and return button, the re-layout on
// every stage resize and a layout without the optional elements.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "../WindowSkins.h"
#include "../feature/FeatureFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/GameSoundManager.h"
#include "game/common/GameUpdateManager.h"
#include "game/common/SceneName.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/model/MainModelLocator.h"
#include "rt/ColorTransform.h"
#include "rt/Array.h"
#include "rt/Date.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/BossModelLocator.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/cdList/CDList.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/NoticeBoard.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/notify/ISystemNotify.h"
#include "game/module/gameUI/AutoSettingPanel.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/boss/IBossBattleArena.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/module/gameUI/worldActivity/popular/IPopular.h"
#include "game/module/gameUI/worldActivity/popular/Popular.h"
#include "game/module/guide/GuideManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/BitmapDataArrayCacheManager.h"
#include "game/utils/SharedObjectManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/ui/Layout.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/BitmapData.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/SimpleButton.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "support/GuideWatch.h"
#include "support/SingletonChecks.h"
#include "support/SourceDir.h"

using game::common::AppConfig;
using game::module::gameUI::GameUI;
using game::module::gameUI::IGameUI;

namespace {

// Builds the whole HUD from the bundled skins, texts and layout and works it through IGameUI, the
// input driver and the main model. The build kind, the layout document and the role are read while
// the HUD is constructed, so a test sets them before build(). After that, state moves along three
// paths: calls on the interface, clicks on named buttons, and changes published by the model or
// the stage. Many expectations are about child order, since that is what decides which part lies
// over another. The last test destroys the HUD and publishes to the objects that outlive it.
static_assert(ClosedSingleton<game::module::gameUI::GameUI>);

class GameUITest : public FeatureFixture {
protected:
    // The stage size is fixed at 1136 x 640 because positions in the tests are derived from it,
    // and the real English texts are loaded because some labels are compared word for word. The
    // role is set here so that the HUD finds one when it is built.
    void SetUp() override {
        FeatureFixture::SetUp();
        setStageSize(1136, 640);
        defineContentLibrary("assets/language/en/swf/LanguageImage.swf", "LanguageImage");
        defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
        defineContentLibrary("assets/swf/AppView.swf", "AppView");
        pugi::xml_document language;
        ASSERT_TRUE(language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str()));
        for (auto item : language.document_element().children("item")) setText(item.attribute("id").value(), item.text().get());
        layoutDoc(bundledLayout());
        auto role = rt::make<game::vo::main::RoleVO>();
        role->level = 30;
        main()->role(role);
    }
    // The stage holds a reference to the HUD as well, so it is taken off the stage and released
    // before the base class tears down what it depends on.
    void TearDown() override {
        if (hud && hud->parent()) hud->parent()->removeChild(hud);
        hud = nullptr;
        FeatureFixture::TearDown();
    }

    static std::string bundledLayout() {
        return testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml");
    }
    // Replaces the layout document as a whole. It has an effect only on a HUD built afterwards.
    static void layoutDoc(const std::string& xml) { game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(xml); }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }

    // The HUD, on the stage.
    GameUI& build() {
        // The instance goes on the stage before show(), and a short step lets the work deferred to
        // the next frames run, so that tests see the settled first state.
        hud = GameUI::instance();
        stage()->addChild(hud);
        hud->show();
        advance(20);
        return *hud;
    }
    // Index order is drawing order, so the first name is the bottom part and the last one lies on
    // top.
    std::vector<std::string> childNames() const {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < hud->numChildren(); ++i) names.push_back(hud->getChildAt(i)->name().toUtf8());
        return names;
    }
    // Returns the named part and everything above it, which lets a test ignore what lies below. If
    // the name is missing the result is empty and the comparison fails with a readable difference.
    std::vector<std::string> partsFrom(const std::string& first) const {
        auto all = childNames();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == first) return {all.begin() + static_cast<std::ptrdiff_t>(i), all.end()};
        return {};
    }
    // Clicks by path through the input driver, so the button has to be visible and reachable, not
    // just present.
    void click(const std::string& name) {
        input().clickOn(rt::String::fromUtf8("gameUI." + name));
        advance(20);
    }
    // Reads the choice kept by the sound manager, as opposed to the buttons' present state, so the
    // two can be compared.
    static bool storedOn() { return game::common::GameSoundManager::getInstance()->isDefaultPlaySound(); }

    // Kept as a member so that TearDown can remove the HUD even when a test stopped early; the
    // destruction test sets it to null itself.
    rt::Ref<GameUI> hud;
};

// The expected children from the chat upwards, bottom first. The settings button, the activity
// column and the popular-goods widget are absent because they are off the HUD at this point.
const std::vector<std::string> kWebOrder = {"_chatNew",  "appGoToWebGameLink", "roleInfo",        "noticeBoard",
                                            "rightButtonBar", "bottomBar",     "_textGo",         "_notify",
                                            "_bossInfo", "_bossBattleArena",   "_cdList",
                                            "APPGmBtn",  "changeID",           "musicOn",         "musicOff"};

TEST_F(GameUITest, BuildsItsPartsBottomToTopInTheWebBuild) {
    // A generic element ahead of the bundled entries.
    auto doc = bundledLayout();
    // The 8 is the length of "<GameUI>", so the new element becomes the first entry of the layout,
    // ahead of the known ones.
    doc.insert(doc.find("<GameUI>") + 8,
               "<displayObject view=\"gameUI.btn.APPGmBtn\" name=\"frameIcon\" property='{\"x\":1,\"y\":2}'/>");
    layoutDoc(doc);
    build();
    const auto names = childNames();
    ASSERT_FALSE(names.empty());
    // Elements without a special role are added first and start hidden, so they end up below the
    // HUD's own parts.
    EXPECT_EQ(names.front(), "frameIcon");
    EXPECT_FALSE(hud->getChildByName(u"frameIcon")->visible());
    // The settings button follows its feature gate (locked here: taken off the HUD).
    // The popular-goods widget and the activity column, hidden views until shown, wait off the
    // HUD (the widget also while its feature is locked); the
    // refresh puts it on top.
    EXPECT_EQ(partsFrom("_chatNew"), kWebOrder);
    EXPECT_EQ(hud->getActivityList()->parent(), nullptr);
    // The column needs a scene in which it may appear; in the main city showGiftBtn() adds it as
    // the last child, on top.
    main()->nowScene(game::common::SceneName::MAIN_CITY);
    hud->showGiftBtn();
    EXPECT_EQ(childNames().back(), "_activityList");
    ASSERT_NE(hud->settingBtn(), nullptr);
    // The button object exists although its feature is locked; only its place on the HUD is
    // missing, so callers of settingBtn() still get something to hold.
    EXPECT_EQ(hud->settingBtn()->parent(), nullptr);
    EXPECT_EQ(hud->name(), u"gameUI");
    // The HUD itself takes no mouse input, so clicks beside its parts pass through to the scene,
    // while the parts still react.
    EXPECT_FALSE(hud->mouseEnabled());

    // From here the name ui means the HUD's interface and hides the fixture's member of the same
    // name.
    IGameUI& ui = *hud;
    EXPECT_TRUE(hud->getChildByName(u"_textGo")->visible());
    EXPECT_TRUE(ui.notify()->isShow());
    EXPECT_FALSE(hud->getChildByName(u"_bossInfo")->visible());
    EXPECT_FALSE(hud->getChildByName(u"_bossBattleArena")->visible());
    EXPECT_TRUE(ui.getCDList()->visible());
    // Placed at (922, 36), then laid out for the stage: 78 from its right edge.
    EXPECT_EQ(ui.getActivityList()->x(), 1136 - 78);
    EXPECT_EQ(ui.getActivityList()->y(), 36);
    // Web build: no toggle, no return button; the account, service and web-game controls hidden.
    EXPECT_EQ(ui.appChangeBottomBtn(), nullptr);
    // These two controls are null in the web build and not merely hidden, so a caller has to test
    // them before use. The controls checked next do exist and are just invisible.
    EXPECT_EQ(ui.returnOldSecneBtn(), nullptr);
    EXPECT_FALSE(ui.changeIDBtn()->visible());
    EXPECT_FALSE(ui.APPGm()->visible());
    EXPECT_FALSE(ui.appGoToWebGameLinkBtn()->visible());
    EXPECT_NE(ui.appGoToWebGameLinkBtn()->htmlText().indexOf(u"Play on the web"), -1);

    // Asking again must return the HUD already built, not a second one.
    EXPECT_EQ(GameUI::instance().get(), hud.get());
}

TEST_F(GameUITest, TheAppBuildEndsWithTheToggleAndTheReturnButtonAndHidesTheRightBar) {
    // Must be set before build(), because the construction chooses its parts by this flag.
    AppConfig::isApp() = true;
    build();
    auto names = childNames();
    ASSERT_GE(names.size(), 2u);
    // The app's two extra buttons are the last children, so nothing of the HUD can cover them.
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
              (std::vector<std::string>{"_appChangeBottomBtn", "_returnOldSecneBtn"}));
    IGameUI& ui = *hud;
    EXPECT_FALSE(ui.getRightButtenBar()->visible());
    EXPECT_TRUE(ui.notify()->isShow());
    // In the app these controls belong to the right-hand menu and stay hidden until the toggle
    // opens it.
    for (const auto& b : {ui.settingBtn(), ui.musicOnBtn(), ui.musicOffBtn(), ui.changeIDBtn(), ui.APPGm()})
        EXPECT_FALSE(b->visible()) << b->name().toUtf8();
    EXPECT_FALSE(ui.returnOldSecneBtn()->visible());
    EXPECT_EQ(ui.returnOldSecneBtn()->label(), u"Back");
    EXPECT_EQ(ui.appChangeBottomBtn()->x(), 5);
    // The app starts with the device's own scale factor as the interface scale.
    EXPECT_EQ(game::common::Common::game_ui_scale(), AppConfig::guss());
    EXPECT_NE(ui.getAppChangeBottomBtnPoint(), nullptr);
    EXPECT_NE(ui.getReturnOldSecneBtn(), nullptr);
}

TEST_F(GameUITest, TheInterfaceAnswersThroughIGameUI) {
    build();
    IGameUI& ui = *hud;
    auto* right = ui.getRightButtenBar().get();
    auto* bottom = ui.getBottomBar().get();
    struct Anchor {
        std::uint32_t id;
        rt::Ref<rt::Point> expected;
    };
    // The HUD passes an id on to the bar that owns it: 22 and 28 to the bottom bar, 23 to 27 to a
    // button of the right bar. The expected points are taken straight from the bars, so no
    // coordinates are repeated here.
    const std::vector<Anchor> anchors = {
        {22, bottom->getBottomPointById(22, true)}, {23, right->getGoodsBtnPoint(true)},
        {24, right->getSkillsBtnPoint(true)},       {25, right->getFleetBtnPoint(true)},
        {26, right->getPartnerBtnPoint(true)},      {27, right->getArenaBtnPoint(true)},
        {28, bottom->getBottomPointById(28, true)},
    };
    for (const auto& a : anchors) {
        SCOPED_TRACE(a.id);
        auto got = ui.getBottomPointById(a.id, true);
        // Both sides must agree on whether there is a point at all; a null from the bar has to
        // come through as null.
        ASSERT_EQ(got == nullptr, a.expected == nullptr);
        if (got) { EXPECT_EQ(std::make_pair(got->x, got->y), std::make_pair(a.expected->x, a.expected->y)); }
    }

    // The boss pairs: (true, false) keeps what was shown. The boss widget shows only for a
    // running boss in the boss harbour with its feature shown.
    auto info = hud->getChildByName(u"_bossInfo");
    {
        // The boss widget has several conditions of its own, and all are met here so that the
        // pairs below test nothing but the two flags.
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        auto harbour = rt::make<game::vo::harbor::HarborSimpleVO>();
        harbour->harbor_id = 28;
        main->harbor(harbour);
        main->nowScene(game::common::SceneName::MAIN_HARBOR);
        auto shows = rt::make<rt::Array>();
        shows->push(50);
        game::model::FeatureModelLocator::getInstance()->shows = shows;
        auto game = rt::make<game::vo::main::WorldGameVO>();
        // The clock gives milliseconds and stop_time is in seconds: ten minutes are added before
        // dividing, so the boss is still running.
        game->stop_time = (rt::Date::now() + 600000) / 1000;
        main->bossWorldGameSimpleVO(game);
        auto boss = rt::make<game::vo::boss::BossVO>();
        // Life above 0 keeps the boss alive for the widget.
        boss->life = 10;
        boss->total_life = 100;
        game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO(boss);
    }
    auto arena = hud->getChildByName(u"_bossBattleArena");
    struct Pair {
        bool a, b, infoShown, arenaShown;
    };
    // The rows build on each other. The first shows both, and the second, (true, false), leaves
    // both as they are. (false, true) hides the info and keeps the arena, and (false, false) hides
    // both. A changed order would change the second row's result.
    for (const Pair& p : std::vector<Pair>{{true, true, true, true},
                                           {true, false, true, true},
                                           {false, true, false, true},
                                           {false, false, false, false}}) {
        ui.setBossBattleDisplay(p.a, p.b);
        EXPECT_EQ(info->visible(), p.infoShown) << p.a << p.b;
        EXPECT_EQ(arena->visible(), p.arenaShown) << p.a << p.b;
    }
    // Both are shown again first, so that the call without arguments has something to hide; its
    // defaults act like (false, false).
    ui.setBossBattleDisplay(true, true);
    ui.setBossBattleDisplay();
    EXPECT_FALSE(info->visible());
    EXPECT_FALSE(arena->visible());

    // resetChat: the chat back on the HUD at its place, the bottom bar above it.
    ui.resetChat();
    auto chat = hud->getChildByName(u"_chatNew");
    // The two are read from the top down: bottom bar last, chat directly beneath it, so the chat
    // cannot cover the bar.
    EXPECT_EQ(hud->getChildIndex(ui.getBottomBar()), hud->numChildren() - 1);
    EXPECT_EQ(hud->getChildIndex(chat), hud->numChildren() - 2);
    EXPECT_EQ(chat->x(), 35);
    // The vertical place is measured from the lower edge of the stage, 229 above it, while the
    // horizontal one is fixed.
    EXPECT_EQ(chat->y(), game::common::CommonNew::gameStageHeight() - 229);

    // The sea background: one clip, its first frame rendered once over a square of the widest
    // stage and cached under its name, rewound and paused at every request.
    defineSymbols(R"([{"name": "game.Sea1", "kind": "MovieClip", "frames": 3}])", "Sea1");
    auto sea = ui.seaBg();
    ASSERT_NE(sea, nullptr);
    EXPECT_EQ(sea->name(), u"game.Sea1");
    EXPECT_FALSE(sea->parent()) << "the sea lies behind a scene's content, not over it on the HUD";
    EXPECT_TRUE(sea->paused());
    EXPECT_TRUE(sea->bitmaps().empty()) << "rendered over frame steps";
    auto& seaCache = game::utils::BitmapDataArrayCacheManager::getInstance()->gBitmapMcCache();
    EXPECT_EQ(seaCache.count(u"game.Sea1"), 0u);
    // The rendering is spread over frames, so the bitmap and the cache entry exist only after some
    // time has passed. Before that both are empty, as just checked.
    advance(100);
    ASSERT_EQ(sea->bitmaps().size(), 1u);
    EXPECT_EQ(sea->bitmaps()[0]->width(), 1280);
    EXPECT_EQ(sea->bitmaps()[0]->height(), 1280) << "the widest stage on both sides";
    EXPECT_EQ(sea->bitmapData(), sea->bitmaps()[0]);
    ASSERT_EQ(seaCache.count(u"game.Sea1"), 1u);
    // The cache holds the clip's own bitmaps and not a second rendering.
    EXPECT_EQ(seaCache[u"game.Sea1"], sea->bitmaps());
    // Set running on purpose, so that the next request has to stop and rewind it. The same object
    // must come back.
    sea->setPaused(false);
    EXPECT_EQ(ui.seaBg().get(), sea.get());
    EXPECT_TRUE(sea->paused());
    EXPECT_EQ(sea->currentFrame(), 1);
    EXPECT_FALSE(sea->rendering()) << "rendered once";
    EXPECT_EQ(sea->bitmaps()[0], seaCache[u"game.Sea1"][0]);
    // The cache is written once: a later COMPLETE of the clip is not heard.
    seaCache.erase(u"game.Sea1");
    // The entry is removed and the event raised again by hand. If the listener were still
    // attached, the entry would reappear.
    sea->dispatchEvent(rt::make<rt::Event>(rt::Event::COMPLETE));
    EXPECT_EQ(seaCache.count(u"game.Sea1"), 0u);

    // Disabling works on the children only. The HUD's own mouseEnabled stays false in both states,
    // otherwise it would start to swallow clicks meant for the scene.
    ui.gameUIEnabled(false);
    EXPECT_FALSE(hud->mouseChildren());
    ui.gameUIEnabled(true);
    EXPECT_TRUE(hud->mouseChildren());
    EXPECT_FALSE(hud->mouseEnabled());
    ui.screenCaptureArrowVisible(true);  // no arrow: nothing happens

    ui.hideRight();
    EXPECT_FALSE(ui.isRightButtonBarShow());
    ui.showRight();
    EXPECT_TRUE(ui.isRightButtonBarShow());
    // A second way of hiding the bar, starting from the shown state so that it has an effect to
    // prove.
    ui.hideRightButtonBar();
    EXPECT_FALSE(ui.isRightButtonBarShow());
}

TEST_F(GameUITest, ShowRightInTheAppBuildFollowsTheBottomBar) {
    AppConfig::isApp() = true;
    build();
    IGameUI& ui = *hud;
    auto board = hud->getChildByName(u"noticeBoard");
    ui.hideRight();
    // With the bottom bar showing, the app keeps the right bar hidden and brings back only the
    // notice board, on top of the other parts.
    ui.getBottomBar()->setVisible(true);
    ui.showRight();
    EXPECT_TRUE(board->visible());
    EXPECT_FALSE(ui.getRightButtenBar()->visible());
    EXPECT_EQ(hud->getChildIndex(board), hud->numChildren() - 1);
    ui.hideRight();
    // The opposite case: with the bottom bar away, the right bar takes its place.
    ui.getBottomBar()->setVisible(false);
    ui.showRight();
    EXPECT_TRUE(board->visible());
    EXPECT_TRUE(ui.getRightButtenBar()->visible());
}

TEST_F(GameUITest, ShowPopularDecidesOnTheWorldGameAndTheWidgetsCount) {
    build();
    IGameUI& ui = *hud;
    // The interface has no setter for the count, so the test needs the concrete widget behind it.
    // The null check below guards the cast.
    auto popular = std::dynamic_pointer_cast<game::module::gameUI::worldActivity::popular::Popular>(
        std::shared_ptr<game::module::gameUI::worldActivity::popular::IPopular>(ui.iPopular().shared()));
    ASSERT_NE(popular, nullptr);
    open({59}, {59});  // the popular goods shown: the widget's own gate then holds
    // Makes a world game of the popular category; its two numbers are the seconds left and the
    // rounds left, the values the cases vary.
    auto game = [](std::uint32_t seconds, std::int32_t left) {
        auto g = rt::make<game::vo::main::WorldGameVO>();
        g->category = u"GAME_CATEGORY_POPULAR";
        g->left_seconds = seconds;
        g->left = left;
        return g;
    };
    struct Case {
        const char* name;
        rt::Ref<game::vo::main::WorldGameVO> current;
        std::int32_t leftTime;
        bool shown;
    };
    // The first four rows each break one condition and leave the rest good, so a failure names the
    // condition that was ignored. The last row meets them all.
    const std::vector<Case> cases = {
        {"no world game", nullptr, 10, false},
        {"no seconds left", game(0, 5), 10, false},
        {"widget count below 1", game(60, 5), 0, false},
        {"no rounds left", game(60, 0), 10, false},
        {"a running popular game with a count", game(60, 5), 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        main()->currentWorldGameSimpleVO(c.current);
        popular->leftTime(c.leftTime);
        // Starts the widget in the state opposite to the expected one, so showPopular() has to
        // change it and cannot pass by doing nothing.
        if (c.shown) popular->hide(); else popular->show();
        advance(500);
        ui.showPopular();
        advance(500);
        EXPECT_EQ(popular->isShow(), c.shown);
        // Deciding on the world game must not replace or clear it in the model.
        EXPECT_EQ(main()->currentWorldGameSimpleVO().get(), c.current.get());
    }
}

TEST_F(GameUITest, EveryActivityOperationForwardsToTheColumn) {
    build();
    IGameUI& ui = *hud;
    auto list = ui.getActivityList();
    using Icon = game::module::gameUI::worldActivity::activity::ActivityList::Icon;
    // The world games whose icons the column has; each running for an hour.
    const std::vector<std::pair<const char16_t*, const char16_t*>> games = {
        {u"arenaWorldGameSimpleVO", u"GAME_CATEGORY_ARENA"},   {u"forceWorldGameSimpleVO", u"GAME_CATEGORY_FORCE"},
        {u"investWorldGameSimpleVO", u"GAME_CATEGORY_INVEST"}, {u"reputationWorldGameSimpleVO", u"GAME_CATEGORY_REPUTATION"},
        {u"factorWorldGameSimpleVO", u"GAME_CATEGORY_FACTOR"},
    };
    for (const auto& [property, category] : games) {
        auto game = rt::make<game::vo::main::WorldGameVO>();
        game->category = category;
        game->left = 1;
        game->left_seconds = 3600;
        // The games are put into the model by property name, which lets one loop fill five
        // different properties.
        rt::setProperty(*main(), property, rt::Value(game));
    }
    // Called after the model is filled, because the column creates icons for the games it finds
    // there.
    list->initIconHandler();
    using Op = void (IGameUI::*)();
    struct Case {
        Op op;
        const char* name;
        Icon icon;
    };
    // Pairs each hide operation with the icon it should act on. Of the 19 rows, five have an icon
    // in this setup; the rest check that hiding an icon that does not exist is harmless.
    const std::vector<Case> ops = {
        {&IGameUI::hideGoldenBoat, "hideGoldenBoat", Icon::goldenBoat},
        {&IGameUI::hideSellEquip, "hideSellEquip", Icon::sellEquip},
        {&IGameUI::hideStoryActivity, "hideStoryActivity", Icon::storyActivity},
        {&IGameUI::hideChestActivity, "hideChestActivity", Icon::chest},
        {&IGameUI::hideUnchartedActivity, "hideUnchartedActivity", Icon::uncharted},
        {&IGameUI::hideReputationActivity, "hideReputationActivity", Icon::reputation},
        {&IGameUI::hideForceActivity, "hideForceActivity", Icon::force},
        {&IGameUI::hideInvestActivity, "hideInvestActivity", Icon::invest},
        {&IGameUI::hideArenaActivity, "hideArenaActivity", Icon::arena},
        {&IGameUI::hideFactorActivity, "hideFactorActivity", Icon::factor},
        {&IGameUI::hideCarrierActivity, "hideCarrierActivity", Icon::carrier},
        {&IGameUI::hideOnLineGift, "hideOnLineGift", Icon::onLineGift},
        {&IGameUI::hideBossActivity, "hideBossActivity", Icon::bossActivity},
        {&IGameUI::hideShopActivity, "hideShopActivity", Icon::shopActivity},
        {&IGameUI::hideConsumeRewardActivity, "hideConsumeRewardActivity", Icon::consumeRewardActivity},
        {&IGameUI::hideWarDeclareActivity, "hideWarDeclareActivity", Icon::warDeclareActivity},
        {&IGameUI::hideWarActivity, "hideWarActivity", Icon::warActivity},
        {&IGameUI::hideWarParticipateActivity, "hideWarParticipateActivity", Icon::warParticipateActivity},
        {&IGameUI::hideWorldActivity, "hideWorldActivity", Icon::activity},
    };
    int checked = 0;
    for (const auto& c : ops) {
        SCOPED_TRACE(c.name);
        // A reference to the column's slot, which is null for the games the model does not hold.
        const auto& icon = list->icon(c.icon);
        // Every icon shown, the row laid out: the operation takes its icon out of the row.
        for (std::size_t i = 0; i < list->kIcons; ++i)
            if (const auto& other = list->icon(static_cast<Icon>(i))) other->setVisible(true);
        list->onReview();
        // Taken after onReview() has laid out the full row, so a difference of one can come only
        // from the operation itself.
        const auto before = list->length;
        (ui.*c.op)();
        if (!icon) {
            EXPECT_EQ(list->length, before) << "no icon: nothing hidden, no layout";
            continue;
        }
        ++checked;
        EXPECT_FALSE(icon->visible());
        // The length drops at once, without a second onReview(), so the operation must lay out the
        // row on its own.
        EXPECT_EQ(list->length, before - 1) << "the row laid out without it";
    }
    // Makes sure the five icons were really there. Without this count the loop would also pass if
    // no icon had been created.
    EXPECT_EQ(checked, static_cast<int>(games.size()));
    ui.hideGiftBtn();
    // Hiding takes time to run, so the state is read after half a second; showing counts at once,
    // as the checks below have it.
    advance(500);
    EXPECT_FALSE(list->isShow());
    main()->nowScene(game::common::SceneName::MAIN_CITY);
    ui.showGiftBtn();
    EXPECT_TRUE(list->isShow());
    EXPECT_TRUE(list->visible());
    // With no online gift in the model the remaining time is 0, not an error.
    EXPECT_EQ(ui.giftLeftTime(), 0);
}

TEST_F(GameUITest, TheMusicSwitchStoresTheChoiceOfTheHudsButtons) {
    build();
    IGameUI& ui = *hud;
    // First start: nothing stored, the sound manager writes on, the music-on button shows.
    ui.showDefaultPlaySoundBtn();
    EXPECT_TRUE(ui.musicOnBtn()->visible());
    EXPECT_FALSE(ui.musicOffBtn()->visible());
    // The visible button tells the present state: "musicOn" showing means the music is on, and
    // clicking it turns the music off.
    EXPECT_TRUE(ui.isOpenMusic());

    // Music-on click: music off, stored off; the next start shows the music-off button.
    click("musicOn");
    // Checked against the store, since the buttons alone would not prove that the choice lasts
    // until the next start.
    EXPECT_FALSE(storedOn());
    EXPECT_FALSE(ui.musicOnBtn()->visible());
    EXPECT_TRUE(ui.musicOffBtn()->visible());
    EXPECT_FALSE(ui.isPlaying());
    // Plays the part of the next start: the buttons are set again from the stored choice.
    ui.showDefaultPlaySoundBtn();
    EXPECT_TRUE(ui.musicOffBtn()->visible());
    EXPECT_FALSE(ui.isOpenMusic());

    // Music-off click: music on, stored on; the next start shows the music-on button.
    click("musicOff");
    EXPECT_TRUE(storedOn());
    EXPECT_TRUE(ui.isPlaying());
    ui.showDefaultPlaySoundBtn();
    EXPECT_TRUE(ui.musicOnBtn()->visible());

    // A stop that is not the player's choice stores nothing.
    ui.stopMusicHandler(false);
    // The argument separates a player's choice from a passing stop. With false the music stops,
    // but the stored choice stays on for the next start.
    EXPECT_TRUE(storedOn());
    EXPECT_FALSE(ui.isPlaying());

    // Before sign-in the HUD counts as playing.
    game::common::Common::uid() = u"";
    // The choice is kept per user, so with an empty user id there is none to read, and the answer
    // falls back to playing.
    EXPECT_TRUE(ui.isPlaying());
}

TEST_F(GameUITest, TheOwnButtonsPostAndOpen) {
    AppConfig::isApp() = true;  // no gate on the settings button
    build();
    // Declared before the connections, so it outlives the listeners that write to it.
    std::vector<std::string> posted;
    rt::Connections listen;
    auto& appMain = *game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain");
    for (const char16_t* type : {u"AppClickLogout", u"AppClickGM"})
        listen.add(appMain, type, [&posted](rt::Event& e) { posted.push_back(e.type().toUtf8()); });
    // The app build starts with these two hidden, and a hidden button cannot be clicked through
    // the input driver.
    for (const auto& b : {hud->changeIDBtn(), hud->APPGm()}) b->setVisible(true);
    click("changeID");
    click("APPGmBtn");
    // Each click posts exactly one event on the app's own dispatcher, in click order.
    EXPECT_EQ(posted, (std::vector<std::string>{"AppClickLogout", "AppClickGM"}));

    // The panel must not exist before the click, otherwise the later check would not show that the
    // button opened it.
    EXPECT_FALSE(game::module::gameUI::AutoSettingPanel::existing());
    hud->settingBtn()->setVisible(true);
    testsupport::defineWindowSkins(*config);  // the panel's frame
    click("setting");
    ASSERT_TRUE(game::module::gameUI::AutoSettingPanel::existing());
    EXPECT_TRUE(game::module::gameUI::AutoSettingPanel::existing()->isShow());
}

TEST_F(GameUITest, TheAppToggleSwapsTheBottomBarAndTheRightHandMenu) {
    AppConfig::isApp() = true;
    build();
    IGameUI& ui = *hud;
    struct Case {
        std::uint32_t level;
        bool hideGotoWeb;
        bool link;
    };
    // The link to the web game shows below level 50, so 49 has it and 50 does not. Level 10 would
    // qualify, but there the platform id suppresses it.
    for (const Case& c : std::vector<Case>{{49, false, true}, {50, false, false}, {10, true, false}}) {
        SCOPED_TRACE(c.level);
        main()->role()->level = c.level;
        game::common::CommonNew::FUID() = c.hideGotoWeb ? game::common::CommonNew::FUID_MOBAGE : rt::String(u"");
        // Puts every round back to the state in which the bottom bar is open, so the first click
        // always opens the right-hand menu.
        ui.getBottomBar()->setVisible(true);
        // Armed just before the click, so guideAsked() further down answers for this toggle and
        // not for something earlier.
        testsupport::armGuideCheck();
        click("_appChangeBottomBtn");
        EXPECT_FALSE(ui.getBottomBar()->visible());
        EXPECT_TRUE(ui.getRightButtenBar()->visible());
        EXPECT_FALSE(ui.notify()->isShow());
        // The toggle's frame shows which menu is open: 2 for the right-hand one, 1 for the bottom
        // bar.
        EXPECT_EQ(ui.appChangeBottomBtn()->currentFrame(), 2);
        EXPECT_TRUE(ui.settingBtn()->visible());
        EXPECT_TRUE(ui.changeIDBtn()->visible());
        EXPECT_TRUE(ui.APPGm()->visible());
        // Opening the menu shows just one music button, chosen by the stored setting, instead of
        // both.
        EXPECT_EQ(ui.musicOnBtn()->visible(), storedOn());
        EXPECT_EQ(ui.appGoToWebGameLinkBtn()->visible(), c.link);
        EXPECT_TRUE(testsupport::guideAsked());
        click("_appChangeBottomBtn");
        EXPECT_TRUE(ui.getBottomBar()->visible());
        EXPECT_FALSE(ui.getRightButtenBar()->visible());
        EXPECT_TRUE(ui.notify()->isShow());
        EXPECT_EQ(ui.appChangeBottomBtn()->currentFrame(), 1);
        // The second click must undo all that the first one showed, including whichever music
        // button was visible.
        for (const auto& b : {ui.settingBtn(), ui.musicOnBtn(), ui.musicOffBtn(), ui.changeIDBtn(), ui.APPGm()})
            EXPECT_FALSE(b->visible());
        EXPECT_FALSE(ui.appGoToWebGameLinkBtn()->visible());
    }
}

TEST_F(GameUITest, TheReturnButtonLeavesTheScene) {
    // The button in its bundled skin, in the lower left; without one it would have no size and
    // stand at the role panel's corner.
    loadContentStyles();
    // The skin's library has to be loaded before build(), since the button takes its size from it
    // and a click needs an area to hit.
    defineContentLibrary("assets/swf/UI.swf", "UI");
    AppConfig::isApp() = true;
    build();
    auto back = hud->returnOldSecneBtn();
    back->setVisible(true);
    // In the navigation scene: the home harbour.
    main()->nowScene(static_cast<std::int32_t>(game::common::SceneName::NAVIGATE));
    click("_returnOldSecneBtn");
    // The recorded arguments are an empty first one and false, so the home harbour is asked for
    // without naming one.
    EXPECT_EQ(ui->calls("showMainHarbor"), (std::vector<std::string>{"|false"}));
    EXPECT_EQ(ui->count("showDiscover"), 0);
    // Elsewhere (the main city): the previous scene, here the discovery.
    main()->nowScene(static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY));
    // The return target is read from oldScene at the moment of the click, so setting it after
    // build() is enough.
    main()->oldScene = static_cast<std::int32_t>(game::common::SceneName::DISCOVER);
    click("_returnOldSecneBtn");
    EXPECT_EQ(ui->count("showDiscover"), 1);
    // Still one from the first click: the second took the other path and did not go home as well.
    EXPECT_EQ(ui->count("showMainHarbor"), 1);
}

TEST_F(GameUITest, EveryStageResizeLaysTheSeventeenPartsOut) {
    build();
    // The list that the layout works through. A part missing from it would stay where it was when
    // the stage changes size.
    const auto parts = hud->elements();
    ASSERT_EQ(parts.size(), 17u);
    IGameUI& ui = *hud;
    // Compared by position, so the order counts as well as the members. Parts without an accessor
    // are looked up by name.
    const std::vector<rt::Ref<rt::DisplayObject>> expected = {
        ui.getBottomBar(), hud->getChildByName(u"noticeBoard"), ui.getRightButtenBar(), hud->getChildByName(u"_notify"),
        ui.getActivityList(), ui.getCDList(), hud->getChildByName(u"_bossInfo"), hud->getChildByName(u"_bossBattleArena"),
        ui.changeIDBtn(), ui.musicOnBtn(), ui.settingBtn(), ui.musicOffBtn(), hud->getChildByName(u"_chatNew"),
        ui.getRoleInfo(), hud->getChildByName(u"_textGo"), ui.appGoToWebGameLinkBtn(), ui.APPGm()};
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i].get(), expected[i].get()) << i;

    // A resize moves the activity column to the stage's right edge (the position manager's rule).
    ui.getActivityList()->setX(0);
    // The column was moved to 0 by hand, so any other value afterwards proves that the resize laid
    // it out again.
    setStageSize(1280, 720);
    advance(20);
    EXPECT_NE(ui.getActivityList()->x(), 0);

    // Off the stage it no longer follows; a HUD gone leaves nothing behind.
    stage()->removeChild(hud);
    // The same trick in reverse: off the stage the 0 must survive, which shows that the HUD
    // stopped listening when it was removed.
    ui.getActivityList()->setX(0);
    setStageSize(1136, 640);
    advance(20);
    EXPECT_EQ(ui.getActivityList()->x(), 0);
}

TEST_F(GameUITest, ScalingHandsTheDeviceFactorsToTheAppLayout) {
    build();
    IGameUI& ui = *hud;
    // The factor is stored for everyone to read and also applied to the buttons, so both are
    // checked.
    ui.setScale(1.5);
    EXPECT_EQ(game::common::Common::game_ui_scale(), 1.5);
    EXPECT_EQ(ui.musicOnBtn()->scaleX(), 1.5);
    // The role panel and the cool-down list in the upper left have a factor of their own,
    // independent of setScale().
    ui.setLeftTopScale(0.8);
    EXPECT_EQ(ui.getRoleInfo()->scaleX(), 0.8);
    EXPECT_EQ(ui.getCDList()->scaleX(), 0.8);
    // A factor of 0 would make the parts vanish, so it is ignored and 1.5 stays in force.
    ui.setScale(0);  // changes nothing
    EXPECT_EQ(game::common::Common::game_ui_scale(), 1.5);
}

TEST_F(GameUITest, ALayoutWithoutTheOptionalElementsLeavesPartsAtTheirDefaults) {
    // One entry with a class that does not exist, and no other. It covers two faults at once: a
    // view that cannot be made and elements that are absent.
    layoutDoc("<GameUI><musicOn><view>no.such.Class</view></musicOn></GameUI>");
    build();
    IGameUI& ui = *hud;
    // The button without its skin is an unshown stand-in outside the HUD.
    ASSERT_TRUE(ui.musicOnBtn());
    EXPECT_TRUE(game::ui::Layout::isStandIn(ui.musicOnBtn()));
    EXPECT_FALSE(ui.musicOnBtn()->parent());
    EXPECT_EQ(ui.getRoleInfo()->x(), 0);
    // Parts that the HUD creates itself exist without a layout entry; they just keep their default
    // place.
    EXPECT_EQ(ui.iPopular() != nullptr, true);
    // The resize goes through all parts, the unplaced ones and the replaced button included, so it
    // would trip over a null among them.
    EXPECT_NO_THROW(setStageSize(1280, 720));
    EXPECT_NO_THROW(advance(20));
    EXPECT_NO_THROW(ui.showDefaultPlaySoundBtn());
    // No sea library: the sea stays an empty clip and nothing is cached.
    auto sea = ui.seaBg();
    EXPECT_NO_THROW(advance(100));
    EXPECT_TRUE(sea->bitmaps().empty());
    EXPECT_FALSE(sea->rendering());
    // An empty result must not be cached, or later requests would find a sea without a picture.
    EXPECT_EQ(game::utils::BitmapDataArrayCacheManager::getInstance()->gBitmapMcCache().count(u"game.Sea1"), 0u);
}

TEST_F(GameUITest, AHudDestroyedWithItsListenersRegisteredLeavesNothingBehind) {
    using game::mvc::control::MvcEventDispatcher;
    build();
    // The application's object also refers to the HUD, as in the running game, so this reference
    // has to be released as well before the HUD can go.
    ui->gameUI = hud;
    // Role changes with their effects running (flashes, the level step, the reputation bar).
    auto next = [](std::uint32_t level, std::uint32_t gold) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->level = level;
        r->gold = gold;
        r->coins = 10;
        r->reputation = 5;
        r->max_reputation = 10;
        return r;
    };
    // Two updates, because effects come from the difference: level 30 to 31 is a step up and gold
    // 100 to 200 a rise.
    main()->role(next(30, 100));
    main()->role(next(31, 200));
    advance(20);
    // The gold's rise flashes its text green (every effect of the update ran).
    advance(300);
    // Proves that an effect is still running. The destruction below then happens with timers and
    // tweens pending, which is the case of interest.
    EXPECT_FALSE(hud->getRoleInfo()->gold->colorTransform().isIdentity()) << "the gold text flashes";
    // What outlives the HUD: the resize announcer, the "main" and "AppMain" dispatchers, the
    // role's model and the role update manager.
    rt::Ref<rt::EventDispatcher> resize = game::common::CommonNew::commonEventDispatcher();
    // Strong references are taken now, since after the reset a lookup would return new objects
    // without the old listeners.
    auto mainDispatcher = MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
    auto appMain = MvcEventDispatcher::getInstance(u"AppMain");
    auto mainVO = main();
    auto updates = game::common::GameUpdateManager::getInstance();
    // A weak reference watches the HUD without keeping it alive.
    std::weak_ptr<GameUI> gone = hud.shared();
    hud = nullptr;
    ui->gameUI = nullptr;
    ui = nullptr;
    // The registry goes, with the stage the HUD was on and every reference to the HUD.
    rt::Singletons::reset();
    // The reset removes the event loop too, and the advance() at the end needs one, so a manual
    // loop is installed again.
    rt::EventLoop::installManual();
    // Fatal on purpose: if something still held the HUD, the calls below would reach a living one
    // and prove nothing.
    ASSERT_TRUE(gone.expired()) << "the HUD is destroyed";

    rt::Event resized(game::common::CommonNew::GAME_STAGE_RESIZE);
    EXPECT_NO_THROW(resize->dispatchEvent(resized));
    // Each of these calls goes to an object the HUD had registered with. They must find no
    // listener that still points at it.
    EXPECT_NO_THROW(mainVO->role(next(32, 300)));
    EXPECT_NO_THROW(updates->onRoleUpdate(next(33, 0)));
    EXPECT_NO_THROW(updates->enoughDo(u"GOLD"));
    EXPECT_NO_THROW(mainDispatcher->dispatchEvent(rt::make<game::mvc::control::MvcEvent>(u"REVIEW_FEATURE_VIEW")));
    EXPECT_NO_THROW(appMain->dispatchEvent(rt::make<game::mvc::control::MvcEvent>(u"AppClickGM")));
    // Five seconds are long enough for leftover timers and effects to fire, if there were some.
    EXPECT_NO_THROW(advance(5000));
}

}  // namespace
