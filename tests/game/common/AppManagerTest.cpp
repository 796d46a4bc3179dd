// The application build's window and panel fitting over stage sizes, and the operations that do
// nothing in the web build.
#include <gtest/gtest.h>
#include "rt/Sprite.h"
#include "rt/Graphics.h"

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/display/GameSprite.h"
#include "game/model/MainModelLocator.h"
#include "game/module/Module.h"
#include "game/module/mainCity/IMainCity.h"
#include "game/module/navigate/INavigate.h"
#include "game/components/velmarComponents/List.h"
#include "game/module/story/Story.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/mvc/control/MvcEvent.h"
#include "rt/Connections.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "game/common/CommonNew.h"
#include "game/components/ModalTransparency.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "rt/Point.h"
#include "assets/Symbols.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "support/FakeGameUI.h"
#include "support/LauncherChoice.h"
#include "support/SeenViews.h"
#include "support/UiFixture.h"

using game::common::AppConfig;
using game::common::AppManager;

namespace {

// Stands in for the operation records panel and notes show and hide calls in order, so a test sees
// both which call was made and that no further one followed.
class Nori : public game::display::GameSprite {
    RT_CLASS(Nori, game::display::GameSprite)
public:
    void show() override { calls.push_back("show"); }
    void hide() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};
RT_DEFINE_CLASS(Nori, "apptest.Nori") {}

class FakeNavigate : public rt::Object, public game::module::navigate::INavigate {
    RT_CLASS(FakeNavigate, rt::Object)
public:
    // Returns null until a test assigns the panel, which gives the case of a sea chart that exists
    // but has no panel yet.
    rt::Ref<game::display::IGameSprite> nori() const override { return panel; }
    void setBossDisappear() override {}
    void appZoomInHandler() override {}
    void appZoomOutHandler() override {}
    void initBossSailHarbor(std::int32_t) override {}
    void initBigMap(bool, std::int32_t, bool) override {}
    void initShowExchangeInfo(bool) override {}
    rt::Ref<Nori> panel;
};
RT_DEFINE_CLASS(FakeNavigate, "apptest.FakeNavigate") { c.implements<game::module::navigate::INavigate>(); }

// A main city that knows the stage point of one building.
class City : public game::module::Module, public virtual game::module::mainCity::IMainCity {
    RT_CLASS(City, game::module::Module)
public:
    // Only id 7 has a point. Other ids return null, which the guide test uses for a building the
    // city does not report.
    rt::Ref<rt::Point> getBuildingPointById(std::uint32_t id) override {
        return id == 7 ? rt::make<rt::Point>(400, 250) : nullptr;
    }
};
RT_DEFINE_CLASS(City, "apptest.City") { c.implements<game::module::mainCity::IMainCity>(); }

class AppManagerTest : public UiFixture {
protected:
    const rt::Ref<AppManager>& manager() { return AppManager::getInstance(); }
    // Compares scale and position with separate tolerances. The position's is wider because
    // expected values such as 42.06795 are written rounded.
    static void expectPlaced(const rt::DisplayObject& obj, double s, double x, double y) {
        EXPECT_NEAR(obj.scaleX(), s, 1e-4);
        EXPECT_NEAR(obj.scaleY(), s, 1e-4);
        EXPECT_NEAR(obj.x(), x, 1e-3);
        EXPECT_NEAR(obj.y(), y, 1e-3);
    }
};

// The expected values follow from a design size of 677 x 392 and the smaller of the two stage
// ratios, with the rest split evenly. On 960 x 640 the width decides: 960 / 677 is about 1.418,
// the height becomes about 555.86, and half of the remaining 84.14 gives y 42.07. On 1136 x 640
// the height decides, which leaves about 15.35 on each side.
TEST_F(AppManagerTest, ASingleWindowFitsItsDesignSizeIntoTheStage) {
    struct Case {
        bool app;
        double w, h;
        double s, x, y;
    } cases[] = {
        {true, 1354, 784, 2, 0, 0},
        {true, 960, 640, 960.0 / 677, 0, 42.06795},
        {true, 1136, 640, 640.0 / 392, 15.34694, 0},
        {false, 960, 640, 1, 7, 9},  // the web build leaves it alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.app ? "app " : "web ") << c.w << " x " << c.h);
        if (c.app) app(); else web();
        setStageSize(c.w, c.h);
        auto window = rt::make<rt::Sprite>();
        // A start position that no fitted result equals, so the web row proves that the window was
        // left untouched rather than placed at zero.
        window->setX(7);
        window->setY(9);
        manager()->initSingleWindow(window);
        expectPlaced(*window, c.s, c.x, c.y);
    }
}

// On 960 x 640 with a largest scale of 1.5, a 400 x 300 panel could grow to 1.92 within 90 % of
// the height and is held at 1.5, giving x (960 - 600) / 2 = 180. An 800 x 600 panel gets 576 / 600
// = 0.96. With the full flag the 90 % margin goes away and the height alone gives 640 / 600.
TEST_F(AppManagerTest, APanelFitsTheScreenNeverAboveTheLargestScale) {
    struct Case {
        const char* what;
        bool app;
        std::uint32_t w, h;
        bool full;
        double result, x, y;
    } cases[] = {
        {"small panel: the largest scale", true, 400, 300, false, 1.5, 180, 95},
        {"large panel: 90 % of the screen", true, 800, 600, false, 0.96, 96, 32},
        {"large panel, full screen", true, 800, 600, true, 640.0 / 600, 53.33333, 0},
        {"zero size: scale 1, left alone", true, 0, 300, false, 1, 7, 9},
        {"web build: 1, left alone", false, 400, 300, false, 1, 7, 9},
    };
    AppConfig::panelMaxScale() = 1.5;
    setStageSize(960, 640);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.app) app(); else web();
        setStageSize(960, 640);
        auto panel = rt::make<rt::Sprite>();
        panel->setX(7);
        panel->setY(9);
        // The return value is checked together with the placement, because a panel that is left
        // alone must also report scale 1.
        EXPECT_NEAR(manager()->initAppSinglePanel(panel, c.w, c.h, c.full), c.result, 1e-6);
        expectPlaced(*panel, c.result, c.x, c.y);
    }
}

// Two rules with different conditions: the global scale needs both the application and the
// large-screen flag, while the tip durations drop to zero in the application whatever the
// large-screen flag says. The second row separates them, with scale 1 but no fades.
TEST_F(AppManagerTest, TheGlobalScaleOnlyOnLargeScreensOfTheApplicationAndTipsWithoutFades) {
    AppConfig::APP_GOLBA_SCALE() = 1.5;
    struct Case {
        bool app, hd;
        double scale, tipShow, tipHide;
    } cases[] = {{true, true, 1.5, 0, 0}, {true, false, 1, 0, 0}, {false, true, 1, 0.3, 0.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "app " << c.app << " hd " << c.hd);
        AppConfig::isApp() = c.app;
        AppConfig::is_hd() = c.hd;
        // The durations are shared static values and an application row sets them to zero. Without
        // this reset in each pass, the web row would find zeros left over from the row before and
        // could not show that it keeps 0.3 and 0.2.
        game::utils::ToolTipUtil::showEffDuration() = 0.3;
        game::utils::ToolTipUtil::hideEffDuration() = 0.2;
        auto obj = rt::make<rt::Sprite>();
        manager()->initIncreaseUIByGolbaHandler(obj);
        EXPECT_EQ(obj->scaleX(), c.scale);
        EXPECT_EQ(obj->scaleY(), c.scale);
        game::module::gameUI::ToolTipInfo::showEffDuration() = 0.3;
        manager()->initToolTipEffectTimeHandler();
        manager()->initToolTipInfoEffectTimeHandler();
        EXPECT_EQ(game::utils::ToolTipUtil::showEffDuration(), c.tipShow);
        EXPECT_EQ(game::utils::ToolTipUtil::hideEffDuration(), c.tipHide);
        EXPECT_EQ(game::module::gameUI::ToolTipInfo::showEffDuration(), c.tipShow);
    }
}

TEST_F(AppManagerTest, TheOperationRecordsPanelShowsOnlyInTheNavigationScene) {
    app();
    auto& main = game::model::MainModelLocator::getInstance()->main;
    // Kept so that the UI manager can be put back after the null case. The steps that follow need
    // it again.
    auto ui0 = game::common::Common::ui();
    game::common::Common::ui(nullptr);
    manager()->initNavigateOperationHandler();  // no UI manager: nothing
    game::common::Common::ui(ui0);
    manager()->initNavigateOperationHandler();  // no sea chart: nothing

    auto navigate = rt::make<FakeNavigate>();
    ui->navigate = navigate;
    manager()->initNavigateOperationHandler();  // no panel: nothing
    navigate->panel = rt::make<Nori>();
    // The scene is what decides between show and hide once the UI manager, the sea chart and the
    // panel are all there.
    main->nowScene(static_cast<std::int32_t>(game::common::SceneName::NAVIGATE));
    manager()->initNavigateOperationHandler();
    main->nowScene(static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY));
    manager()->initNavigateOperationHandler();
    web();
    manager()->initNavigateOperationHandler();
    // Five application calls and one web call leave just two entries: the first three had no panel
    // to act on, and the web call does nothing although the panel is still set.
    EXPECT_EQ(navigate->panel->calls, (std::vector<std::string>{"show", "hide"}));
}

TEST_F(AppManagerTest, EachNativeRequestReachesItsHandlerWithItsData) {
    using Add = void (AppManager::*)(rt::Connections&, AppManager::Handler);
    // One row per native request: the event type, the member function that registers a handler, a
    // call that sends the request, and the members expected in its data object. A new request type
    // is covered by adding a row.
    struct Row {
        const char16_t* type;
        Add add;
        std::function<void(AppManager&)> dispatch;
        std::vector<std::pair<const char16_t*, rt::String>> data;
    } rows[] = {
        {u"mm_order", &AppManager::addMMOrderEvent, [](AppManager& m) { m.dispatchMMOrderEvent(u"300008"); },
         {{u"payCode", u"300008"}}},
        {u"install_apk", &AppManager::addInstallApkEvent, [](AppManager& m) { m.dispatchInstallApkEvent(u"a/b.apk"); },
         {{u"url", u"a/b.apk"}}},
        {u"send_alert", &AppManager::addSendAlertEvent, [](AppManager& m) { m.dispatchSendAlertEvent(u"T", u"M"); },
         {{u"title", u"T"}, {u"message", u"M"}, {u"button1", u"OK"}}},
        {u"send_notification", &AppManager::addSendNotificationEvent,
         [](AppManager& m) { m.dispatchSendNotificationEvent(u"tick", u"Title", u"Body"); },
         {{u"tickerText", u"tick"}, {u"title", u"Title"}, {u"body", u"Body"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(rt::String(row.type).toUtf8());
        rt::Connections listeners;
        // Keeps the event's type and data value instead of the event, so that both can be examined
        // after the dispatch has returned.
        std::vector<std::pair<rt::String, rt::Value>> got;
        ((*manager()).*row.add)(listeners, [&](rt::Event& e) {
            got.emplace_back(e.type(), static_cast<game::mvc::control::MvcEvent&>(e).data);
        });
        // Sends all the requests while only this row's handler is registered. Exactly one arrival
        // then shows both that the right request gets through and that the others do not reach a
        // handler of a different type.
        for (const Row& other : rows) other.dispatch(*manager());
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].first, rt::String(row.type));
        auto data = got[0].second.as<rt::DynObject>();
        ASSERT_TRUE(data);
        // Values are compared as strings. For send_alert this includes button1 with "OK", which
        // the caller did not pass and the manager adds itself.
        for (const auto& [key, value] : row.data) EXPECT_EQ(rt::toString(data->get(key)), value) << rt::String(key).toUtf8();
        listeners.clear();
        row.dispatch(*manager());  // gone with its owner's Connections; without a handler: dropped
        EXPECT_EQ(got.size(), 1u);
    }
}

TEST_F(AppManagerTest, TheHudFrameOnAWideStage) {
    using game::common::Common;
    app();
    setStageSize(2048, 1536);
    // Builds sprites that all start at (5, 6) with scale 1. In the table below, a coordinate of 5
    // or 6 therefore means that the manager did not move the part on that axis.
    auto make = [] {
        AppManager::Parts parts;
        for (std::size_t i = 0; i < AppManager::HUD_PARTS; ++i) {
            auto p = rt::make<rt::Sprite>();
            p->setX(5);
            p->setY(6);
            parts.push_back(p);
        }
        return parts;
    };
    // No parts or no scale: nothing, not even the HUD scale.
    auto parts = make();
    // Each refused call has one bad argument and one good one: scale 0 with parts, then a valid
    // scale without parts. Both must return before anything is stored, so the HUD scale stays 1.
    manager()->setScale(0, parts);
    manager()->setScale(1.5, {});
    EXPECT_EQ(Common::game_ui_scale(), 1);
    EXPECT_EQ(parts[0]->scaleX(), 1);
    manager()->setScale(2, parts);
    EXPECT_EQ(Common::game_ui_scale(), 2);
    // Expected results for scale 2 on the 2048 x 1536 stage. Part 0 sits 88 from the left and 1536
    // - 88 = 1448 down, and part 2 starts 120 before the right edge at 1928. Parts 5, 6, 7, 12 and
    // 13 keep scale 1 and their place, while several others are scaled but not moved. The index is
    // the contract here, so reordering the parts breaks the layout.
    struct Row {
        std::size_t part;
        double s, x, y;
    } rows[] = {
        {0, 2, 88, 1448},  {1, 2, 1532, 6}, {2, 2, 1928, 6}, {3, 2, 1768, 6}, {4, 2, 1892, 72},
        {5, 1, 5, 6},      {6, 1, 5, 6},    {7, 1, 5, 6},    {8, 2, 5, 6},    {9, 2, 5, 6},
        {10, 2, 5, 6},     {11, 2, 5, 6},   {12, 1, 5, 6},   {13, 1, 5, 6},   {14, 2, 664, 6},
        {15, 2, 5, 6},     {16, 2, 5, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.part);
        expectPlaced(*parts[r.part], r.s, r.x, r.y);
    }
    auto role = rt::make<rt::Sprite>(), cd = rt::make<rt::Sprite>();
    manager()->setLeftTopScale(0, role, cd);
    EXPECT_EQ(Common::role_game_ui_scale(), 1);
    manager()->setLeftTopScale(1.5, role, cd);
    EXPECT_EQ(Common::role_game_ui_scale(), 1.5);
    // The second sprite is placed below the role panel by a distance that grows with the scale: 11
    // + 129 * 1.5 = 204.5. The 11 itself is not scaled.
    expectPlaced(*cd, 1.5, 0, 11 + 129 * 1.5);
    EXPECT_EQ(role->scaleX(), 1.5);
    // A negative scale is refused in the same way as zero, so the stored value is still 1
    // afterwards.
    manager()->setStoryTargetScale(-1);
    EXPECT_EQ(Common::story_target_scale(), 1);
    manager()->setStoryTargetScale(0.8);  // no story module yet: only the value
    EXPECT_EQ(Common::story_target_scale(), 0.8);

    // With the story module: its target list is laid out at the new scale on the game area's
    // right edge; a refused scale leaves it where it was.
    auto story = game::module::story::Story::instance();
    // Registering the module is what makes the next scale change reach the target list. The calls
    // above ran without it and could only store the number.
    ui->manager->modules().story = story;
    game::common::CommonNew::gameStageWidth() = 1000;
    manager()->setStoryTargetScale(1.5);
    EXPECT_EQ(story->targetList->scaleX(), 1.5);
    EXPECT_EQ(story->targetList->scaleY(), 1.5);
    EXPECT_EQ(story->targetList->x(), 779);  // floor(1000 - 220.5)
    manager()->setStoryTargetScale(0);
    EXPECT_EQ(Common::story_target_scale(), 1.5);
    EXPECT_EQ(story->targetList->x(), 779);
    ui->manager->modules().story = nullptr;
}

TEST_F(AppManagerTest, PanelsAndTipsWithTheLargestScaleTwo) {
    AppConfig::panelMaxScale() = 2;
    app();
    setStageSize(1024, 768);
    auto panel = rt::make<rt::Sprite>();
    // 90 % of 1024 x 768 is 921.6 x 691.2. A 400 x 300 panel would fit at 2.304 and is held at 2,
    // while a 600 x 500 panel is limited by its height to 691.2 / 500 = 1.3824.
    EXPECT_EQ(manager()->initAppSinglePanel(panel, 400, 300), 2);
    expectPlaced(*panel, 2, 112, 84);
    EXPECT_NEAR(manager()->initAppSinglePanel(panel, 600, 500), 1.3824, 1e-9);

    // A tip: 90 % of the screen at most, offset by its design point, on the top layer; the dim
    // layer only with the flag.
    auto dim = ui->manager->panelModalTransparency();
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        // Detached before each pass, so that finding the dim layer on the top layer afterwards can
        // only be the work of the call under test.
        if (dim->parent()) dim->parent()->removeChild(dim);
        auto tip = rt::make<rt::Sprite>();
        // Switched off on purpose, since the handler has to turn mouse input back on for the tip.
        tip->setMouseEnabled(false);
        manager()->initTipScaleHandler(tip, 600, 500, 10, -20, flag);
        EXPECT_NEAR(manager()->tipScale(), 1.3824, 1e-9);
        // The design offset is scaled with the tip: x is 97.28 + 13.824 = 111.104 and y is 38.4 -
        // 27.648 = 10.752.
        expectPlaced(*tip, 1.3824, (1024 - 600 * 1.3824) / 2 + 10 * 1.3824, (768 - 500 * 1.3824) / 2 - 20 * 1.3824);
        EXPECT_TRUE(tip->mouseEnabled());
        EXPECT_EQ(tip->parent(), ui->topLayer);
        EXPECT_EQ(dim->parent() == ui->topLayer, flag);
        // Index 0 puts the dim layer beneath the tip, which would otherwise be covered by it and
        // lose its clicks.
        if (flag) { EXPECT_EQ(ui->topLayer->getChildIndex(dim), 0); }
    }
    // The dim layer fades in, so its final alpha of 0.7 can only be read after time has passed.
    // Hiding is expected to be complete after a much shorter step.
    advance(600);
    EXPECT_NEAR(dim->alpha(), 0.7, 1e-9);
    manager()->hideModalTransparency();
    advance(20);
    EXPECT_EQ(dim->alpha(), 0);
    EXPECT_FALSE(dim->visible());
    web();
    auto tip = rt::make<rt::Sprite>();
    manager()->initTipScaleHandler(tip, 600, 500);
    EXPECT_EQ(tip->parent(), nullptr) << "the web build's tips stay where they are";
}

// A tip's design offset moves it within its frame, but what it shows stays on the stage: a box
// lifted or pushed past a side comes back by what it runs past; a hidden part takes no room.
TEST_F(AppManagerTest, ATipsOffsetKeepsWhatItShowsOnTheStage) {
    AppConfig::panelMaxScale() = 2;
    app();
    setStageSize(1024, 768);
    // The centred place of the 600 x 400 box is (212, 184), and offsets count double at scale 2.
    // Lifting by 150 gives 184 - 300 = -116, which is brought back to 0. Pushing right by 300
    // gives x 812 and a right edge at 1412, which is 388 past the stage, so x becomes 424. The
    // bottom case ends at 768 - 400 = 368.
    struct Case {
        const char* what;
        std::int32_t pX, pY;
        bool hiddenPartBelow;
        double x, y;  // where the tip lands (scale 2: a 600 x 400 box)
    } cases[] = {{"centred", 0, 0, false, 212, 184},
                 {"lifted past the top", 0, -150, false, 212, 0},
                 {"pushed past the right side", 300, 0, false, 424, 184},
                 {"pushed past the left and the bottom", -300, 300, false, 0, 368},
                 {"a hidden part below the stage", 0, 0, true, 212, 184}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto box = [] {
            auto s = rt::make<rt::Sprite>();
            // The box is really drawn, because the correction depends on what the tip shows and an
            // empty sprite has no extent to measure.
            s->graphics()->beginFill(0, 1);
            s->graphics()->drawRect(0, 0, 300, 200);
            s->graphics()->endFill();
            return s;
        };
        auto tip = box();
        if (c.hiddenPartBelow) {
            auto part = box();
            // At scale 2 this part would reach down to 184 + 800 * 2 = 1784, far below the stage.
            // If it counted although hidden, the tip would be pulled up from 184.
            part->setY(600);
            part->setVisible(false);
            tip->addChild(part);
        }
        manager()->initTipScaleHandler(tip, 300, 200, c.pX, c.pY, false);
        expectPlaced(*tip, 2, c.x, c.y);
    }
}

TEST_F(AppManagerTest, TheGuideArrowInTheApplication) {
    using game::vo::guide::GuidePositionVO;
    auto hud = rt::make<testsupport::FakeGameUI>();
    hud->roleInfo = rt::make<game::module::gameUI::RoleInfo>();
    // The point that the fake HUD hands out. With the game area's origin at (10, 20), the arrow
    // must land on 500 - 10 = 490 and 300 - 20 = 280 in all the rows.
    hud->point = rt::make<rt::Point>(500, 300);
    ui->gameUI = hud;
    app();
    setStageSize(1136, 640);
    game::common::CommonNew::gameStageX() = 10;
    game::common::CommonNew::gameStageY() = 20;
    using V = AppManager::ArrowValue;
    auto& main = game::model::MainModelLocator::getInstance()->main;
    // Button 24 can be pointed at while the right bar is shown, button 3 while it is hidden. If
    // the wrong bar is up, the step yields one replacement value and the arrow goes to the button
    // that switches bars. In scene 13 the return button takes precedence over both.
    struct Row {
        const char* what;
        std::uint32_t button;
        bool rightShown;
        std::uint32_t scene;
        std::vector<V> values;
        const char* lastGetter;  // the HUD point the arrow moved to last
    } rows[] = {
        {"right-hand button, bar shown", 24, true, 2, {}, "getBottomPointById:24|true"},
        {"right-hand button, bar hidden", 24, false, 2, {{1, 2, u"040285"}}, "getAppChangeBottomBtnPoint"},
        {"bottom button, right bar shown", 3, true, 2, {{1, 2, u"040285"}}, "getAppChangeBottomBtnPoint"},
        {"bottom button, bottom bar shown", 3, false, 2, {}, "getBottomPointById:3|true"},
        {"return-button scene", 3, false, 13, {{2, 3, u"040285"}}, "getReturnOldSecneBtn"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        hud->rightButtonBarShown = r.rightShown;
        main->nowScene(static_cast<std::int32_t>(r.scene));
        GuidePositionVO step;
        // Despite its name, this field carries the id of the HUD button, which comes back in the
        // recorded getter call as in "getBottomPointById:24|true".
        step.bottomGameScale = r.button;
        EXPECT_EQ(manager()->initAppUIGuideHandler(step), r.values);
        // Forgets the getters used while working out the arrow values, so the search below sees
        // only what the positioning call asked for.
        hud->calls.clear();
        rt::Sprite arrow;
        manager()->initAppGuidePositionHandler(step, arrow);
        std::string last;
        // The search with start 0 compared to 0 is a prefix test. It skips recorded calls that are
        // not getters, and the last match wins because a later move overrides an earlier one.
        for (const auto& c : hud->calls)
            if (c.rfind("get", 0) == 0) last = c;
        EXPECT_EQ(last, r.lastGetter);
        EXPECT_EQ(arrow.x(), 490);
        EXPECT_EQ(arrow.y(), 280);
    }
    // The role panel's steps while it is small; anchoring and the HUD scale.
    hud->roleInfo = rt::make<game::module::gameUI::RoleInfo>();  // made in the app: collapsed
    ASSERT_FALSE(hud->roleInfo->isShow());
    GuidePositionVO roleStep;
    roleStep.textID = u"040226";
    EXPECT_EQ(manager()->initAppUIGuideHandler(roleStep), (std::vector<V>{{1, 2, u"040285"}}));
    GuidePositionVO anchored;
    // With these flags the arrow is moved by the stage's surplus over 1000 x 600, which is 136 and
    // 40, and then multiplied by the HUD scale of 2: 1036 * 2 = 2072 and 540 * 2 = 1080. The game
    // area's origin plays no part here.
    anchored.appX = anchored.appY = anchored.gameScale = 1;
    game::common::Common::game_ui_scale() = 2;
    rt::Sprite arrow;
    arrow.setX(900);
    arrow.setY(500);
    manager()->initAppGuidePositionHandler(anchored, arrow);
    EXPECT_EQ(arrow.x(), (900 + 136) * 2);
    EXPECT_EQ(arrow.y(), (500 + 40) * 2);

    // A main city building: centred for the stage, then on the building's point when the city
    // reports one; nothing without the city.
    game::common::Common::game_ui_scale() = 1;
    // The arrow starts at (100, 100). Centring adds half of the surplus, 68 and 20, and remains
    // the result when the city returns no point. A reported point replaces it, less the game
    // area's origin: 400 - 10 and 250 - 20. Building 0 means that the step has no building.
    struct BuildingRow {
        const char* what;
        bool city;
        std::uint32_t building;
        double x, y;
    } buildings[] = {
        {"the building's point", true, 7, 400 - 10, 250 - 20},
        {"a building the city does not report", true, 3, 100 + 68, 100 + 20},
        {"no main city", false, 7, 100, 100},
        {"no building", true, 0, 100, 100},
    };
    for (const BuildingRow& r : buildings) {
        SCOPED_TRACE(r.what);
        ui->manager->modules().mainCity = r.city ? rt::make<City>() : nullptr;
        GuidePositionVO step;
        step.isBuilding = r.building;
        rt::Sprite a;
        a.setX(100);
        a.setY(100);
        manager()->initAppGuidePositionHandler(step, a);
        EXPECT_EQ(a.x(), r.x);
        EXPECT_EQ(a.y(), r.y);
    }
    ui->manager->modules().mainCity = nullptr;
    game::common::Common::game_ui_scale() = 2;

    // The arrow's scale: a mirrored one stays mirrored.
    auto mirrored = rt::make<rt::Sprite>();
    // The sign of the horizontal scale carries the mirroring. The handler leaves -1 as it is and
    // applies the HUD scale of 2 vertically.
    mirrored->setScaleX(-1);
    manager()->initAppGuideHandler(mirrored);
    EXPECT_EQ(mirrored->scaleX(), -1);
    EXPECT_EQ(mirrored->scaleY(), 2);
    web();
    // The same step gave a value in the application above, so the empty result comes from the web
    // build alone.
    EXPECT_TRUE(manager()->initAppUIGuideHandler(roleStep).empty());
}

TEST_F(AppManagerTest, ChatTextsScenesAndItemEffects) {
    setText("200894", "Reconnect in the app");
    setText("200818", "Reconnect on the web");
    setText("200898", "Visit {0}");
    app();
    EXPECT_EQ(manager()->getConnectString(), u"Reconnect in the app");
    web();
    EXPECT_EQ(manager()->getConnectString(), u"Reconnect on the web");

    AppConfig::APP_GOLBA_SCALE() = 1.5;
    AppConfig::is_hd() = true;
    app();
    setStageSize(2048, 1536);
    auto scene = rt::make<rt::Sprite>();
    manager()->initSceneIncreaseHandler(scene);
    // The scene's design size is 1280 x 800. At 1.5 it is 1920 x 1200, so centring leaves 64 at
    // the left and 168 at the top.
    expectPlaced(*scene, 1.5, (2048 - 1280 * 1.5) / 2, (1536 - 800 * 1.5) / 2);
}

TEST_F(AppManagerTest, TouchTargetsCloseButtonAndBlessingsOnlyInTheApplication) {
    // The bounds matter for the numbers below: the increase button is 40 wide and is brought to
    // 16, hence the expected scale of 16 / 40.
    defineSymbols(R"([{"name": "gameUI.button.increaseBtn", "kind": "Sprite", "bounds": [0, 0, 40, 40]},
                      {"name": "skin.btn.closeBtn1", "kind": "SimpleButton", "bounds": [0, 0, 50, 50]},
                      {"name": "bless.Cell", "kind": "MovieClip", "children": [
                         {"name": "mc1", "type": "MovieClip", "frames": 8}, {"name": "mc2", "type": "MovieClip", "frames": 8}]}])");
    setStyle("appSingleWindow", R"({"closeBtn":{"view":"skin.btn.closeBtn1"}})");
    for (bool isApp : {false, true}) {
        SCOPED_TRACE(isApp);
        if (isApp) app(); else web();
        auto cell = rt::make<rt::Sprite>();
        // The cell has to be on a stage layer, since the clicks further down go through the input
        // driver and not straight to the listeners.
        ui->view3Layer->addChild(cell);
        int clicks = 0;
        auto count = [&clicks](rt::Event&) { ++clicks; };
        auto close = manager()->initAppCloseHandler(600, 4, *cell, count);
        auto inc = manager()->addIncreaseBtnHandler(*cell, 20, 30, count);
        auto mask = manager()->addMaskSprite(*cell, 5, 6, count, 80, 24);
        EXPECT_EQ(close != nullptr, isApp);
        EXPECT_EQ(inc != nullptr, isApp);
        EXPECT_EQ(mask != nullptr, isApp);
        // In the web build all three results are null, so the pass must end before they are used.
        if (!isApp) continue;
        EXPECT_EQ(close->parent().get(), cell.get());
        EXPECT_FALSE(close->visible()) << "the caller shows it";
        EXPECT_EQ(close->x(), 600);
        expectPlaced(*inc, 16.0 / 40, 20, 30);
        EXPECT_EQ(inc->width(), 16);
        EXPECT_EQ(mask->width(), 80);
        EXPECT_EQ(mask->height(), 24);
        EXPECT_EQ(mask->alpha(), 0);
        EXPECT_FALSE(mask->visible());
        // The close button and the mask are created hidden, and the mask also fully transparent.
        // They are shown here as a caller would do before the simulated clicks.
        close->setVisible(true);
        mask->setVisible(true);
        mask->setAlpha(1);
        input().clickOn(*close);
        input().clickOn(*inc);
        input().clickOn(*mask);
        // One click on each target, each counted once, shows that all three pass on the same
        // listener.
        EXPECT_EQ(clicks, 3);
        inc->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
        ASSERT_EQ(inc->filterList().size(), 1u);
        auto glow = rt::as<rt::GlowFilter>(inc->filterList()[0]);
        ASSERT_TRUE(glow);
        EXPECT_EQ(glow->color, 0xFCFF00u);
        EXPECT_EQ(glow->alpha, 1);
        inc->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
        // Leaving the button does not remove the glow filter but sets its alpha to 0, so the list
        // still has an entry to read.
        EXPECT_EQ(rt::as<rt::GlowFilter>(inc->filterList()[0])->alpha, 0);
    }
    auto bless = assets::Symbols::create<rt::MovieClip>(u"bless.Cell");
    auto mc1 = assets::Symbols::child<rt::MovieClip>(bless, u"mc1");
    // Moved off the first frame beforehand, as otherwise the check for frame 1 would pass even if
    // the handler did nothing.
    mc1->gotoAndStop(5);
    manager()->stopBlessHandler(bless);
    EXPECT_EQ(mc1->currentFrame(), 1);
}

TEST_F(AppManagerTest, TheStartUpLineShowsTheHomeAddressAsText) {
    setText("200898", "Play on the web: {0}");
    // The address contains "&", "<" and ">" on purpose. They must arrive as entities inside the
    // font tag, or the chat would take "<i>" for markup and not show it as part of the address.
    testsupport::chooseServer("", R"("homeURL":"http://home.example/?a=1&b=<i>")");
    web();
    manager()->startupNotifyApp();
    EXPECT_TRUE(testsupport::chatLines().empty()) << "the web build has no start-up line";
    app();
    manager()->startupNotifyApp();
    const auto shown = testsupport::chatLines();
    // Stops the test here if no line came, because the next step reads the first entry.
    ASSERT_EQ(shown.size(), 1u);
    auto line = shown[0].as<rt::DynObject>();
    EXPECT_EQ(rt::toString(line->get(u"body")),
              u"Play on the web: <font color='#00fe00'>http://home.example/?a=1&amp;b=&lt;i&gt;</font>");
    EXPECT_EQ(rt::toString(line->get(u"channel")), rt::toString(game::module::gameUI::chatnew::ChatManager::CHANNEL_ALL));
    testsupport::chooseServer("", R"("homeURL":"")");
    manager()->startupNotifyApp();
    EXPECT_EQ(shown.size(), 1u) << "no address, no line";
}

}  // namespace
