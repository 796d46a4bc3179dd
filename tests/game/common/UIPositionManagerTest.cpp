/*
 * Tests where the layout manager puts sprites for a given stage size, stage offset, scale, scene
 * and build. Each test writes those inputs into shared settings, builds parts, packs them into an
 * array whose order is the handler's parameter list, calls one handler and reads the positions
 * back from the same objects. Because the settings are static and the manager is a singleton, the
 * inputs must be set before the handler runs. The first fixture covers the scene handlers, and the
 * one derived from it covers the HUD and the music buttons. Most expected numbers are plain
 * arithmetic on the stage size, such as (1000 - 1280) / 2 = -140 for a centred background.
 */
#include "game/common/UIPositionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Symbols.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/common/Version.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/tween/TweenMax.h"
#include "support/FakeChat.h"
#include "support/FakeGameUI.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"

namespace {

using game::common::AppConfig;
using game::common::Common;
using game::common::CommonNew;
using game::common::SceneName;
using game::common::UIPositionManager;

// Checked while compiling, so a breach stops the build before any test can run.
static_assert(ClosedSingleton<UIPositionManager>);

// A named sprite, w × h when a size is given.
rt::Ref<rt::Sprite> part(const char16_t* name, double w = 0, double h = 0) {
    auto s = rt::make<rt::Sprite>();
    s->setName(name);
    // Without both sizes nothing is drawn and the sprite has no extent. That is enough for parts
    // whose own size plays no role in the expected position; parts that are centred or lined up by
    // an edge need a real size.
    if (w > 0 && h > 0) {
        s->graphics()->beginFill(0);
        s->graphics()->drawRect(0, 0, w, h);
    }
    return s;
}
// The position of an item is its meaning to the handler, so a part that a test leaves out still
// needs rt::null in its slot to keep the later ones in place.
rt::Ref<rt::Array> list(std::initializer_list<rt::Value> items) { return rt::make<rt::Array>(items); }
// Gives a position as text, so that one comparison covers x and y and a failure prints both.
std::string at(const rt::Ref<rt::DisplayObject>& d) {
    // std::to_string writes six decimals; the trailing zeros go first and then a bare point.
    // 692.500000 becomes 692.5, and 45.000000 becomes 45. and then 45. Zero keeps its leading
    // digit because the search stops at the point. Differences beyond the sixth decimal do not
    // show.
    auto n = [](double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    return "(" + n(d->x()) + ", " + n(d->y()) + ")";
}

// Starts every test in the web build; a test for the app calls app() itself. The stage values live
// outside the fixture, so each test calls stageOf before it asks for a layout.
class UIPositionManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
    }
    // The game stage as the layout reads it.
    static void stageOf(double w, double h, std::int32_t x0 = 0, std::int32_t y0 = 0, double g = 1) {
        // All five values are written on every call, so the defaults also clear an offset or a
        // scale left by an earlier call.
        CommonNew::gameStageWidth() = w;
        CommonNew::gameStageHeight() = h;
        CommonNew::gameStageX() = x0;
        CommonNew::gameStageY() = y0;
        AppConfig::APP_GOLBA_SCALE() = g;
    }
    static void scene(std::uint32_t id) { game::model::MainModelLocator::getInstance()->main->nowScene(static_cast<std::int32_t>(id)); }
    static UIPositionManager& layout() { return *UIPositionManager::getInstance(); }
};

TEST_F(UIPositionManagerTest, BackgroundsAreCentredAndLayersSitAtTheDesignOriginForEverySizeAndBuild) {
    struct Case {
        double w, h;
        const char* bg;
    };
    // Both builds run through the same sizes with the same expectations, so the build must make no
    // difference here. For 1136 x 640 the background lands at (1136 - 1280) / 2 = -72 and (640 -
    // 800) / 2 = -80, while the sail layer stays at (140, 100) whatever the size.
    for (bool isApp : {false, true})
        for (const Case& c : {Case{1280, 800, "(0, 0)"}, Case{1000, 600, "(-140, -100)"}, Case{1136, 640, "(-72, -80)"}}) {
            isApp ? app() : web();
            stageOf(c.w, c.h);
            auto bg = part(u"bg"), sail = part(u"sail");
            layout().initDiscoverHandler(list({bg, sail, rt::null}));
            EXPECT_EQ(at(bg), c.bg) << c.w << " app " << isApp;
            EXPECT_EQ(at(sail), "(140, 100)");
        }
}

TEST_F(UIPositionManagerTest, NullOrEmptyArraysChangeNothing) {
    stageOf(1000, 600);
    // The main city handler places parts only in its own scene, so this scene keeps it from
    // passing merely because the scene differs.
    scene(SceneName::MAIN_CITY);
    auto& l = layout();
    using Op = void (UIPositionManager::*)(const rt::Ref<rt::Array>&);
    // The handlers share one signature, which lets a single loop of member pointers cover them. A
    // new handler has to be added to this list by hand to be covered.
    for (Op op : {&UIPositionManager::initMainCityHandler, &UIPositionManager::initMainHarborHandler,
                  &UIPositionManager::initNavigateHandler, &UIPositionManager::initDiscoverHandler,
                  &UIPositionManager::initFightHandler, &UIPositionManager::initAutoTradeHandler,
                  &UIPositionManager::initStoryHandler, &UIPositionManager::initWarHandler,
                  &UIPositionManager::initCoprsHandler, &UIPositionManager::initUnchartedHandler,
                  &UIPositionManager::initCorsairHandler, &UIPositionManager::initGameUIHandler,
                  &UIPositionManager::setMusicBtnPoint}) {
        EXPECT_NO_THROW((l.*op)(nullptr));
        EXPECT_NO_THROW((l.*op)(rt::make<rt::Array>()));
    }
}

TEST_F(UIPositionManagerTest, TheMainCityPlacesItsPartsOnlyWhileItIsTheScene) {
    stageOf(1136, 640);
    scene(SceneName::MAIN_CITY);
    auto info = part(u"info"), waves = part(u"waves"), bird = part(u"bird"), bg = part(u"bg");
    // The last three numbers are offsets from the design origin (140, 100): 12 lowers the waves to
    // 100 + 12 = 112, and 30 and 40 put the bird at (170, 140). The waves keep x at 0 and are cut
    // to a 1280 x 600 window instead.
    layout().initMainCityHandler(list({info, waves, bird, bg, 12, 30, 40}));
    EXPECT_EQ(at(info), "(140, 100)");
    EXPECT_EQ(at(waves), "(0, 112)");
    ASSERT_TRUE(waves->scrollRect());
    EXPECT_EQ(waves->scrollRect()->width, 1280);
    EXPECT_EQ(waves->scrollRect()->height, 600);
    EXPECT_EQ(waves->scrollRect()->x, 0);
    EXPECT_EQ(at(bird), "(170, 140)");
    EXPECT_EQ(at(bg), "(-72, -80)");

    scene(SceneName::MAIN_HARBOR);
    // The size changes along with the scene, so a handler that ignored the scene would move the
    // new background to (-140, -100). It stays at (0, 0), and the earlier background keeps its old
    // place.
    stageOf(1000, 600);
    auto other = part(u"bg2");
    layout().initMainCityHandler(list({info, waves, bird, other, 0, 0, 0}));
    EXPECT_EQ(at(other), "(0, 0)");
    EXPECT_EQ(at(bg), "(-72, -80)");
}

TEST_F(UIPositionManagerTest, HarbourWarAndStoryTopBarsFollowAStageMovedUp) {
    struct WarCase {
        std::int32_t y0;
        std::vector<double> ys;  // top bar, fleet list, right arrow, left arrow, result button
    };
    // On this low stage the fleet grid (394 high) starts nearer the top bar and shrinks to end
    // 160 above the foot, clear of the HUD's chat bar and bottom bar.
    for (const WarCase& c : {WarCase{-20, {120, 160, 320, 320, 120}}, WarCase{5, {100, 140, 300, 300, 100}}}) {
        // Only a negative stage y counts. With -20 everything in the upper group drops by 20, so
        // the top bar goes from 100 to 120; with 5 it stays at 100.
        stageOf(1000, 600, 0, c.y0);
        auto left = part(u"left", 30, 40), right = part(u"right", 30, 40), bottom = part(u"bottom", 200, 50),
             fleet = part(u"fleet"), top = part(u"top", 360, 60), result = part(u"result");
        layout().initWarHandler(list({left, right, bottom, fleet, top, result}));
        // The five heights are compared as one vector, so a failure shows the whole group, with
        // the stage offset that caused it.
        EXPECT_EQ((std::vector<double>{top->y(), fleet->y(), right->y(), left->y(), result->y()}), c.ys) << c.y0;
        EXPECT_EQ(left->x(), 80);
        EXPECT_EQ(right->x(), 1000 - 30 - 80);
        EXPECT_EQ(at(bottom), "(400, 470)");
        // The scale follows from the room left. With the grid at 160 it is (440 - 160) / 394,
        // about 0.71; at 140 it is 300 / 394, about 0.76. The grid is 730 wide unscaled, and
        // centring uses the scaled width.
        EXPECT_DOUBLE_EQ(fleet->y() + 394 * fleet->scaleY(), 600 - 160) << c.y0;
        EXPECT_DOUBLE_EQ(fleet->x(), (1000 - 730 * fleet->scaleX()) / 2);
        EXPECT_EQ(top->x(), 320);
        // The result button hangs on the top bar: the bar's left edge 320, its width 360 and a gap
        // of 50 give 730.
        EXPECT_EQ(result->x(), 320 + 360 + 50);
    }
    // A stage with room for it keeps the grid whole at its place.
    stageOf(1000, 800);
    auto fleet = part(u"fleet");
    layout().initWarHandler(list({part(u"left", 30, 40), part(u"right", 30, 40), part(u"bottom", 200, 50), fleet,
                                  part(u"top", 360, 60), part(u"result")}));
    // Here the foot limit is 800 - 160 = 640 and the whole grid ends at 200 + 394 = 594, so no
    // shrinking is needed and x is (1000 - 730) / 2 = 135.
    EXPECT_EQ(fleet->y(), 200);
    EXPECT_EQ(fleet->scaleX(), 1);
    EXPECT_EQ(fleet->x(), 135);
    struct StoryCase {
        std::int32_t y0;
        double topY;
    };
    // The top bar moves down by exactly the amount the stage was moved up, so -32 gives 32, while
    // zero and positive offsets both give 0.
    for (const StoryCase& c : {StoryCase{-32, 32}, StoryCase{0, 0}, StoryCase{5, 0}}) {
        stageOf(1000, 600, 0, c.y0);
        auto top = part(u"top", 400, 30), targets = part(u"targets");
        layout().initStoryHandler(list({part(u"bg"), part(u"forts"), top, targets, rt::null, rt::null}));
        EXPECT_EQ(top->y(), c.topY) << c.y0;
        EXPECT_EQ(top->x(), 300);
        EXPECT_EQ(targets->x(), 1000 - 147);
    }
}

TEST_F(UIPositionManagerTest, TheHarbourBossIsPlacedByNameAndBobsWithOneTweenAfterManyPasses) {
    stageOf(1000, 600);
    scene(SceneName::MAIN_HARBOR);
    // The handler finds the boss through the model locator rather than its arguments, so the chain
    // from battle to boss to simple boss must be complete before the first pass.
    auto simple = rt::make<game::vo::boss::BossSimpleVO>();
    simple->name = u"B_0002";
    auto boss = rt::make<game::vo::boss::BossVO>();
    boss->bossSimpleVO(simple);
    auto battle = rt::make<game::vo::boss::BossBattleVO>();
    battle->bossVO(boss);
    game::model::BossModelLocator::getInstance()->bossBattleVO = battle;

    auto harbour = part(u"harbour"), picture = part(u"bossImg"), flagship = part(u"flagship"), nameMc = part(u"nameMc");
    // The picture has to be a child of the harbour sprite passed in the same list, otherwise it is
    // placed but gets no bobbing tween.
    harbour->addChild(picture);
    picture->setY(50);
    auto pass = [&] {
        layout().initMainHarborHandler(list({part(u"ships"), part(u"bg"), flagship, picture, rt::null, harbour, nameMc}));
    };
    pass();
    EXPECT_EQ(picture->x(), 200);
    EXPECT_EQ(at(flagship), "(800, 400)");
    EXPECT_EQ(at(nameMc), "(500, 150)");
    // Time passes between some of the passes and not between others, so both a running tween and
    // one created a moment ago are replaced. Four passes must still leave a single tween on the
    // picture.
    advance(20);
    pass();
    pass();
    advance(20);
    pass();
    advance(20);
    EXPECT_EQ(rt::tween::TweenMax::getTweensOf(picture).size(), 1u) << "the newest takes over x and y";
    advance(600);
    EXPECT_GT(picture->x(), 200);
    // The bob goes at most 5 to the right of the resting x of 200; the tiny margin allows for
    // floating-point rounding.
    EXPECT_LE(picture->x(), 205 + 1e-9);

    // The scene's own tween is stopped; a picture outside the scene does not bob.
    auto own = rt::tween::TweenMax::to(part(u"x"), 10, {{u"x", 5}});
    auto loose = part(u"loose");
    layout().initMainHarborHandler(list({rt::null, rt::null, rt::null, loose, own, harbour, rt::null}));
    EXPECT_TRUE(own->killed());
    EXPECT_TRUE(rt::tween::TweenMax::getTweensOf(loose).empty());
    EXPECT_EQ(loose->x(), 200);
}

TEST_F(UIPositionManagerTest, TheDiscoveryPanelEndsAboveTheWebBuildsBottomBar) {
    for (bool isApp : {true, false}) {
        isApp ? app() : web();
        stageOf(1136, 640, 0, 0, 1.5);
        auto panel = part(u"panel");
        layout().initDiscoverHandler(list({rt::null, rt::null, panel}));
        // The panel's top is at 640 - 435 = 205 in the app and 640 - 561 = 79 on the web, which is
        // 126 higher. Its x follows the scale: 1136 - 445 * 1.5 = 468.5.
        EXPECT_EQ(panel->y(), 640 - (isApp ? 435 : 561)) << isApp;
        EXPECT_EQ(panel->x(), 1136 - 445 * 1.5);
        EXPECT_EQ(panel->scaleX(), 1.5);
    }
}

TEST_F(UIPositionManagerTest, NavigationFloatsTheShownChatAboveTheMapAndPlacesItsPanels) {
    stageOf(1000, 600, 10, -20, 1.5);
    scene(SceneName::NAVIGATE);
    auto hud = rt::make<testsupport::FakeGameUI>();
    ui->gameUI = hud;
    auto chat = rt::make<testsupport::FakeChat>();
    ui->chatWindow = chat;
    auto positions = rt::make<rt::DynObject>();
    positions->set(u"noriY", 40);
    auto ngi = part(u"ngi"), nori = part(u"nori"), text = part(u"text"), zoomIn = part(u"in"), zoomOut = part(u"out"),
         link = part(u"link");
    // The first value is the big map flag and the last is the container that takes the chat. The
    // chat moves with the stage offset: its HUD place for this size, (35, 371), plus (10, -20)
    // gives (45, 351).
    layout().initNavigateHandler(list({false, ngi, nori, text, zoomIn, zoomOut, link, positions, stage()}));
    EXPECT_EQ(chat->parent(), rt::Ref<rt::DisplayObjectContainer>(stage()));
    EXPECT_EQ(at(chat), "(45, 351)");
    EXPECT_EQ(at(ngi), "(692.5, 0)");
    EXPECT_EQ(at(nori), "(325, 60)");
    EXPECT_EQ(at(text), "(512.5, 330)");
    EXPECT_EQ(at(zoomIn), "(655, 330)");
    EXPECT_EQ(at(zoomOut), "(655, 330)");
    EXPECT_EQ(at(link), "(916, 555)");

    // A hidden chat, or the big map, leaves the chat where it is.
    stage()->removeChild(chat);
    // The chat was taken off the stage first, because the earlier pass had put it there and its
    // parent would otherwise prove nothing. The two conditions are then tried one at a time:
    // hidden on the small map, then shown on the big one.
    chat->showing = false;
    layout().initNavigateHandler(list({false, rt::null, rt::null, rt::null, rt::null, rt::null, rt::null, positions, stage()}));
    EXPECT_FALSE(chat->parent());
    chat->showing = true;
    layout().initNavigateHandler(list({true, rt::null, rt::null, rt::null, rt::null, rt::null, rt::null, positions, stage()}));
    EXPECT_FALSE(chat->parent());
}

TEST_F(UIPositionManagerTest, TheBattleButtonsFollowTheRightAndBottomEdges) {
    stageOf(1000, 600, 0, 0, 2);
    std::vector<rt::Ref<rt::Sprite>> parts;
    rt::Ref<rt::Array> arr = rt::make<rt::Array>();
    // Ten plain sprites stand in the ten slots. The button heights follow the scale, 600 - 60 * 2
    // = 480, while slots 6, 7 and 9 are layers at the design origin.
    for (int i = 0; i < 10; ++i) {
        parts.push_back(part(u"p"));
        arr->push(parts.back());
    }
    layout().initFightHandler(arr);
    std::vector<std::string> got;
    for (int i = 0; i < 10; ++i) got.push_back(at(parts[i]));
    EXPECT_EQ(got, (std::vector<std::string>{"(160, 0)", "(560, 480)", "(200, 480)", "(660, 480)", "(440, 480)",
                                             "(320, 480)", "(140, 100)", "(140, 100)", "(0, 0)", "(140, 100)"}));

    // A background with a centre layer is centred, its centre layer at the design origin.
    defineSymbols(R"([{"name": "test.FightBg", "kind": "MovieClip", "children": [{"name": "centerLayer", "type": "MovieClip"}]}])");
    auto fightBg = assets::Symbols::create<rt::MovieClip>(u"test.FightBg");
    // Slot 8 held a plain sprite before, which stayed at (0, 0) because it has no centre layer.
    // The same array with a clip that has one now shows the other branch.
    arr->set(8, fightBg);
    layout().initFightHandler(arr);
    EXPECT_EQ(at(fightBg), "(-140, -100)");
    EXPECT_EQ(at(fightBg->getChildByName(u"centerLayer")), "(140, 100)");
}

// ---- the HUD -----------------------------------------------------------------------------------

class GameUILayoutTest : public UIPositionManagerTest {
protected:
    void SetUp() override {
        UIPositionManagerTest::SetUp();
        // Empty page data means there is no fid unless a test supplies one. The base set-up runs
        // first.
        game::common::Version::initData() = rt::make<rt::DynObject>();
    }
    // The seventeen parts, sized where the app row reads sizes.
    void makeParts() {
        names = {u"bottomBar", u"noticeBoard", u"rightButtonBar", u"notify", u"activityList", u"cdList",
                 u"bossInfo", u"bossBattleArena", u"changeID", u"musicOn", u"setting", u"musicOff",
                 u"chatNew", u"roleInfo", u"textGo", u"appGoToWebGameLink", u"APPGmBtn"};
        parts.clear();
        arr = rt::make<rt::Array>();
        // The index is the slot the handler reads, so names, sizes and special types must stay in
        // step with it. Slot 13 gets a string instead of its sprite, so the handler must cope with
        // a value there that is no display object; p(13) returns a sprite the handler never
        // received.
        for (std::size_t i = 0; i < names.size(); ++i) {
            rt::Ref<rt::DisplayObject> d;
            if (i == 0) d = bar = rt::make<game::module::gameUI::BottomBar>();
            else if (i == 12) d = chat = rt::make<testsupport::FakeChat>();
            else if (i == 8) d = part(names[i], 40, 20);
            else if (i == 9 || i == 11) d = part(names[i], 30, 30);
            else if (i == 10) d = part(names[i], 28, 26);
            else if (i == 15) d = part(names[i], 100, 14);
            else if (i == 16) d = part(names[i], 50, 20);
            else d = part(names[i]);
            // The bottom bar and the chat are made without a name, unlike the sprites from part.
            d->setName(names[i]);
            parts.push_back(d);
            arr->push(i == 13 ? rt::Value(u"anything") : rt::Value(d));
        }
        stage()->addChild(chat);
    }
    rt::Ref<rt::DisplayObject> p(std::size_t i) const { return parts[i]; }

    std::vector<const char16_t*> names;
    std::vector<rt::Ref<rt::DisplayObject>> parts;
    rt::Ref<rt::Array> arr;
    rt::Ref<game::module::gameUI::BottomBar> bar;
    rt::Ref<testsupport::FakeChat> chat;
};

TEST_F(GameUILayoutTest, TheHudFollowsTheRightAndBottomEdgesWithItsScale) {
    struct Case {
        double s;
        const char* bottomBar;
        double notice, right, notify;
        const char* activity;
    };
    // Right-hand parts sit at the stage width less a scaled distance. The bottom bar is at 1000 -
    // 980 * s and 600 - 44 * s, so 1.5 gives (-470, 534), and the notice board is at 1000 - 258 *
    // s. The cdList part follows the role scale, which stays 2, and the chat and boss panels do
    // not move with either scale.
    for (const Case& c : {Case{1, "(20, 556)", 742, 940, 860, "(922, 36)"},
                          Case{1.5, "(-470, 534)", 613, 910, 790, "(883, 54)"}}) {
        stageOf(1000, 600);
        Common::game_ui_scale() = c.s;
        Common::role_game_ui_scale() = 2;
        makeParts();
        layout().initGameUIHandler(arr);
        EXPECT_EQ(at(p(0)), c.bottomBar) << c.s;
        EXPECT_EQ(p(1)->x(), c.notice);
        EXPECT_EQ(p(2)->x(), c.right);
        EXPECT_EQ(p(3)->x(), c.notify);
        EXPECT_EQ(at(p(4)), c.activity);
        EXPECT_EQ(p(5)->y(), 11 + 129 * 2);
        EXPECT_EQ(p(6)->x(), 320);
        EXPECT_EQ(p(7)->x(), 1000 - 244);
        EXPECT_EQ(at(chat), "(35, 371)");
        EXPECT_EQ(p(14)->x(), (1000 - 360 * c.s) / 2);
    }
}

TEST_F(GameUILayoutTest, TheWebMusicButtonsFollowTheStageOffsetOnlyInAPageWithAFid) {
    // With a fid the stage offset (10, 20) is added to the music buttons, taking (969, 454) to
    // (979, 474). The account and settings buttons have the same place in both cases.
    for (bool fid : {true, false}) {
        stageOf(1000, 600, 10, 20);
        auto init = rt::make<rt::DynObject>();
        if (fid) init->set(u"fid", u"f1");
        game::common::Version::initData() = init;
        makeParts();
        layout().initGameUIHandler(arr);
        const char* music = fid ? "(979, 474)" : "(969, 454)";
        EXPECT_EQ(at(p(9)), music) << fid;
        EXPECT_EQ(at(p(11)), music);
        EXPECT_EQ(at(p(8)), "(973, 402)");
        EXPECT_EQ(at(p(10)), "(969, 426)");
    }
}

TEST_F(GameUILayoutTest, TheAppButtonsFormARowFromTheRightAndTheChatTextsFollowTheScale) {
    app();
    stageOf(1000, 600);
    Common::game_ui_scale() = 1;
    makeParts();
    chat->setX(100);
    chat->timeText->setAutoSize(u"left");  // the clock borrowed from the bottom tools bar
    layout().initGameUIHandler(arr);
    // music 30 wide at 970; settings 28 wide at 970 - 28 - 1; change account at settings x - 28 + 1;
    // the app button 10 left of the account button's 40; the link 10 left of the app button.
    EXPECT_EQ(at(p(9)), "(970, 545)");
    // The row's tops differ because the heights do, but its middles nearly agree: 545 + 15 = 560
    // for music, 549 + 13 = 562 for settings, 551 + 10 = 561 for the account button.
    EXPECT_EQ(at(p(11)), "(970, 545)");
    EXPECT_EQ(at(p(10)), "(941, 549)");
    EXPECT_EQ(at(p(8)), "(914, 551)");
    EXPECT_EQ(at(p(16)), "(864, 551)");
    EXPECT_EQ(at(p(15)), "(754, 555)");
    EXPECT_EQ(at(p(3)), "(940, 0)");
    EXPECT_EQ(p(7)->x() + 244, p(2)->x()) << "the boss panel ends where the right-hand menu starts";
    EXPECT_EQ(at(chat), "(35, 371)");
    // The server time text at the stage's x of W - 148, in the chat's coordinates before the
    // chat itself moves.
    EXPECT_EQ(at(rt::Ref<rt::DisplayObject>(chat->timeText)), "(752, 213)");
    EXPECT_EQ(chat->announcementText->y(), 205);
    EXPECT_EQ(chat->inforText->y(), 202);
    // A clock text wider than the room left of the stage's edge grows to its left.
    chat->setX(35);
    // The text changes after the layout and no second pass follows, so the clock's alignment alone
    // has to keep it inside the stage.
    chat->timeText->setText(u"Server time 2026-12-31 21:08:33 Server time 2026-12-31 21:08:33");
    const auto clock = chat->timeText->getBounds(rt::Stage::getInstance().get());
    EXPECT_LE(clock.x + clock.width, 1000) << "the clock runs past the stage's right edge";
}

TEST_F(GameUILayoutTest, TheAppClockScaledWithTheHudEndsJustInsideTheStagesRightEdge) {
    // At the HUD's scale 1.5 the clock (scaled with it) would pass the stage's edge from
    // W - 148 x 1.5: it ends 4 x 1.5 before the edge, and no further left.
    app();
    stageOf(1000, 600);
    Common::game_ui_scale() = 1.5;
    makeParts();
    // The clock is placed before the chat moves to x 35. Starting the chat there keeps that move
    // from shifting the clock sideways, so the bounds read afterwards match what the handler
    // worked out.
    chat->setX(35);
    chat->timeText->setScaleX(1.5);
    chat->timeText->setScaleY(1.5);
    chat->timeText->setText(u"Server time 02:16:52 01/01 (+08:00)");
    layout().initGameUIHandler(arr);
    const auto clock = chat->timeText->getBounds(rt::Stage::getInstance().get());
    // The start would be 1000 - 148 * 1.5 = 778 and the limit is 1000 - 6 = 994, which leaves 216
    // for the text. This text is wider, so its right edge decides the position.
    EXPECT_DOUBLE_EQ(clock.x + clock.width, 1000 - 4 * 1.5);
}

TEST_F(GameUILayoutTest, MusicButtonsGoOnTopOfTheContainerAndHideInTheAppWhileTheBottomBarShows) {
    struct Case {
        bool isApp, barVisible, buttonsVisible;
    };
    // Only the app with a visible bottom bar hides the buttons; the other two cases each change
    // one of those conditions.
    for (const Case& c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true}}) {
        c.isApp ? app() : web();
        stageOf(1000, 600, 10, 20);
        auto hud = rt::make<testsupport::FakeGameUI>();
        hud->makeParts();
        hud->bottomBar->setVisible(c.barVisible);
        ui->gameUI = hud;
        auto container = part(u"container");
        container->addChild(part(u"below"));
        layout().setMusicBtnPoint(list({container, hud}));
        // The existing child stays at index 0 and both buttons move above it, musicOn last and so
        // on top.
        EXPECT_EQ(container->getChildAt(1), rt::Ref<rt::DisplayObject>(hud->musicOff));
        EXPECT_EQ(container->getChildAt(2), rt::Ref<rt::DisplayObject>(hud->musicOn));
        EXPECT_EQ(hud->musicOn->visible(), c.buttonsVisible) << c.isApp << c.barVisible;
        EXPECT_EQ(hud->musicOff->visible(), c.buttonsVisible);
        // The stage offset is included here although the page data has no fid, unlike in the HUD's
        // own web layout: 969 + 10 and 454 + 20, in both builds.
        EXPECT_EQ(at(hud->musicOn), "(979, 474)");
        EXPECT_EQ(at(hud->musicOff), "(979, 474)");
    }
}

}  // namespace
