// The departure scene of the home harbour on the manual clock with the tween engine: the cycle
// from onDisCover to the end of the fade-in, its three endings, its once-bodies, the reports and
// the time-out, against a stand-in harbour and a recording HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/OpenerFakes.h"
#include "game/common/SceneName.h"
#include "game/components/ModalTransparency.h"
#include "game/model/MainModelLocator.h"
#include "game/module/discover/DiscoverInfoPanel.h"
#include "game/module/information/report/ReportInfo.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/module/mainHarbor/ShipSprite.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/tween/TweenMax.h"
#include "support/FakeGameUI.h"
#include "support/Json.h"
#include "support/UiFixture.h"

namespace {

using game::common::Constants;
using game::common::SceneName;
using game::model::MainModelLocator;
using game::module::discover::DiscoverInfoPanel;
using game::module::mainHarbor::MainHarborManager;
using game::module::mainHarbor::ShipSprite;

// The harbour's parts the departure scene moves, and what it was asked.
class StandInHarbour : public rt::Sprite, public game::module::mainHarbor::IMainHarbor {
    // The runtime class names rt::Sprite as its base. IMainHarbor is a second C++ base, which the
    // definition after this class adds with implements.
    RT_CLASS(StandInHarbour, rt::Sprite)
public:
    // The member initialisers have run before this body, so picture, ship and others exist
    // although they are declared further down. The wake clip is made here by hand. setTween comes
    // last and leaves the counter at 1, so one more call during a cycle makes it 2.
    StandInHarbour() {
        ship->shipTailing = rt::make<rt::MovieClip>();
        ship->shipLayer->addChild(ship->shipTailing);
        addChild(picture);
        addChild(ship);
        addChild(others);
        setTween();
    }
    // The picture is a child and not the module itself, so a test can tell which of the two the
    // manager put in its fade list.
    rt::Ref<rt::DisplayObject> display() const override { return picture; }
    // Each call is counted and puts the ship back at its mooring, (800, 430). The idle tween is
    // made only when none is held; it swings to and fro without end until it is paused.
    void setTween() override {
        ++tweens;
        ship->setX(800);
        ship->setY(430);
        if (!tween) tween = rt::tween::TweenMax::to(ship->shipLayer, 1.2, {{u"x", 5}, {u"yoyo", true}, {u"repeat", -1}});
    }
    rt::Ref<ShipSprite> roleShipSprite() const override { return ship; }
    rt::Ref<rt::tween::TweenMax> shipTween() const override { return tween; }
    // Storing null here makes the next setTween build a new idle tween.
    void shipTween(const rt::Ref<rt::tween::TweenMax>& value) override { tween = value; }
    rt::Ref<rt::Sprite> getOtherShipLayer() const override { return others; }
    void isShowName(bool) override {}
    void initCategory(const rt::String&) override {}
    rt::String category() const override { return u""; }
    void bossHarborHandler() override { ++bossHandlers; }
    void setBossImgDisappear() override {}
    // Null unless a test sets a boss, so most cycles here run on a harbour without one.
    rt::Ref<rt::MovieClip> getBossImg() const override { return boss; }
    void setBossImgVisible(bool) override {}

    rt::Ref<rt::Sprite> picture = rt::make<rt::Sprite>();
    rt::Ref<ShipSprite> ship = rt::make<ShipSprite>();
    rt::Ref<rt::Sprite> others = rt::make<rt::Sprite>();
    rt::Ref<rt::MovieClip> boss;
    rt::Ref<rt::tween::TweenMax> tween;
    int tweens = 0;
    int bossHandlers = 0;
};
RT_DEFINE_CLASS(StandInHarbour, "tests.mainHarbor.StandInHarbour") { c.implements<game::module::mainHarbor::IMainHarbor>(); }

class MainHarborManagerTest : public UiFixture {
protected:
    // The base comes first, since it provides the ui used here. The defaults describe a plain
    // departure: harbour 5 and the home harbour as the current scene. Tests for a boss harbour or
    // another scene change just that value.
    void SetUp() override {
        UiFixture::SetUp();
        game::common::CommonNew::res() = rt::make<testsupport::QueueRecorder>();
        hud = rt::make<testsupport::FakeGameUI>();
        ui->gameUI = hud;
        harbour = rt::make<StandInHarbour>();
        ui->mainHarbor = harbour;
        ui->sceneLayer->addChild(harbour);
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = 5;
        main()->harbor(h);
        main()->nowScene(SceneName::MAIN_HARBOR);
        // Counts the ends of the scene. The registration is kept in channel so that TearDown can
        // drop it.
        channel.add(*game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN),
                    u"MainHarborManagerAllHideComplete", [this](rt::Event&) { ++allHidden; });
        manager = MainHarborManager::getInstance();
    }
    void TearDown() override {
        // The listener captures this fixture, so it is dropped before the base takes the rest
        // down.
        channel.clear();
        UiFixture::TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return MainModelLocator::getInstance()->main; }
    // Blocked means that the manager's transparency is a direct child of the stage; with another
    // parent, or none, it does not count. The cast gives both sides of the comparison the same
    // pointer type.
    bool blocked() const { return manager->transparency()->parent().get() == static_cast<rt::DisplayObjectContainer*>(stage().get()); }
    void event(const char16_t* name) { MainModelLocator::getInstance()->discoverEvent = name; }
    // Whether the voyage's event panel is up on the view-3 layer, where the player sees it.
    bool panelUp() const {
        // existing() can give null, so the pointer is tested before the parent and the visibility
        // are read.
        const auto panel = DiscoverInfoPanel::existing();
        return panel && panel->parent() == ui->view3Layer && panel->visible();
    }

    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<StandInHarbour> harbour;
    rt::Ref<MainHarborManager> manager;
    int allHidden = 0;
    rt::Connections channel;
};

// The waits add up to a timeline: 0.5, 1.1, 1.9, 2.1, 4.9, 5.1 and 5.7 s. Each pair of checks
// stands just before and just after a boundary of the scene (1, 2 and 5 s), so changing one wait
// moves all the later checks.
TEST_F(MainHarborManagerTest, FromTheHarbourTheDepartureRunsOnTheClock) {
    event(DiscoverInfoPanel::EVENT_NONE);
    manager->onDisCover();
    EXPECT_TRUE(MainHarborManager::IS_DOING());
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(game::common::Common::IS_SHOW_SAIL_MOVIE());
    // The harbour is already the current scene, so it is not asked to show; the time-out test
    // covers the other branch.
    EXPECT_EQ(ui->count("showMainHarbor"), 0);
    advance(500);
    EXPECT_GT(hud->alpha(), 0);
    EXPECT_LT(hud->alpha(), 1);
    EXPECT_EQ(harbour->ship->x(), 800) << "the ship waits for the fade-out";
    advance(600);
    EXPECT_EQ(hud->alpha(), 0);
    EXPECT_LT(harbour->ship->x(), 800) << "sailing from 1 s";
    // The idle swing must rest while the ship sails, or two tweens would move the ship at once.
    EXPECT_TRUE(harbour->tween->paused());
    advance(800);  // 1.9 s
    EXPECT_EQ(harbour->alpha(), 1) << "the harbour fades from 2 s";
    advance(200);
    EXPECT_LT(harbour->alpha(), 1);
    advance(2800);  // 4.9 s
    EXPECT_EQ(allHidden, 0);
    advance(200);  // 5.1 s: the end of the scene
    EXPECT_EQ(allHidden, 1);
    EXPECT_FALSE(game::common::Common::IS_SHOW_SAIL_MOVIE());
    EXPECT_EQ(harbour->ship->x(), 800) << "back at its mooring";
    EXPECT_EQ(main()->harbor()->temp_harbor_id, 5u);
    EXPECT_EQ(ui->count("showDiscover"), 1);
    // The scene is over at 5.1 s but the cycle is not: the stage stays blocked until the HUD has
    // faded in again, checked at 5.7 s.
    EXPECT_TRUE(blocked());
    advance(600);
    EXPECT_EQ(hud->alpha(), 1);
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(MainHarborManager::IS_DOING());
    EXPECT_EQ(harbour->bossHandlers, 1);
    // No listener is left for the harbour's showing.
    game::mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MAIN, rt::make<game::mvc::control::MvcEvent>(u"MainHarborShowComplete"));
    // Long enough for a whole second scene. If the event just sent had started one, the counter
    // would read 2.
    advance(6000);
    EXPECT_EQ(allHidden, 1);
}

// One manager runs through all the rows, so each row must leave it idle before the next begins.
// The pirates row is the one that does not end by itself; the returnDiscover call below finishes
// it.
TEST_F(MainHarborManagerTest, TheVoyagesEventDecidesTheEnding) {
    struct Case {
        const char16_t* event;
        int discover, home;
        bool panel, blockedAfter, doingAfter;
    };
    // Columns: the event, the showDiscover count, the showMainHarbor count, the panel, and the
    // blocked and doing states after 6 s. In the pirates row the stage is free while the cycle
    // goes on, because the player has to reach the panel.
    for (const Case& c : std::vector<Case>{{DiscoverInfoPanel::EVENT_NONE, 1, 0, false, false, false},
                                           {u"", 1, 0, false, false, false},  // a reply without an event
                                           {DiscoverInfoPanel::EVENT_OTHER_SEA, 0, 1, false, false, false},
                                           {u"EVENT_PIRATES", 0, 0, true, false, true}}) {
        SCOPED_TRACE(rt::String(c.event).toUtf8());
        // The openings add up over the run; without this the second row would count 2 for
        // showDiscover.
        ui->opened.clear();
        event(c.event);
        manager->onDisCover();
        // Covers the scene of 5 s and the fade-in after it.
        advance(6000);
        EXPECT_EQ(ui->count("showDiscover"), c.discover);
        EXPECT_EQ(ui->count("showMainHarbor"), c.home);
        EXPECT_EQ(panelUp(), c.panel);
        EXPECT_EQ(blocked(), c.blockedAfter);
        EXPECT_EQ(MainHarborManager::IS_DOING(), c.doingAfter);
        if (c.doingAfter) {
            // The panel's OK returns; a second return of the same cycle is ignored.
            manager->returnDiscover();
            EXPECT_TRUE(blocked());
            advance(600);
            EXPECT_FALSE(blocked());
            EXPECT_FALSE(MainHarborManager::IS_DOING());
            // The cycle has ended by now, so this call must not block the stage again.
            manager->returnMainHarbor();
            EXPECT_FALSE(blocked());
        }
    }
}

TEST_F(MainHarborManagerTest, ABossHarbourFadesItsBossAndEachOnceBodyRunsOnce) {
    // 28 is a boss harbour, unlike the 5 from SetUp. The figure has to be in place before
    // onDisCover, which fills the fade list.
    main()->harbor()->harbor_id = 28;
    harbour->boss = rt::make<rt::MovieClip>();
    harbour->addChild(harbour->boss);
    event(DiscoverInfoPanel::EVENT_OTHER_SEA);
    manager->onDisCover();
    // Read right after the start, so this is the fade-out list; the checks after the wait read the
    // list of the fade-in.
    EXPECT_EQ(manager->uiList().size(), 7u);
    advance(6000);
    EXPECT_EQ(allHidden, 1);
    EXPECT_EQ(harbour->tweens, 2) << "the idle tween made again once";
    // The fade-in list of a boss harbour holds the module, not its picture.
    const auto& list = manager->uiList();
    // The harbour's parts have different types, so each is turned into a Ref to rt::Object before
    // it is compared with the entries.
    EXPECT_EQ(std::count(list.begin(), list.end(), rt::Ref<rt::Object>(harbour->picture)), 0);
    EXPECT_EQ(std::count(list.begin(), list.end(), rt::Ref<rt::Object>(harbour)), 1);
    EXPECT_EQ(std::count(list.begin(), list.end(), rt::Ref<rt::Object>(harbour->boss)), 1);
    EXPECT_EQ(harbour->bossHandlers, 1);
}

TEST_F(MainHarborManagerTest, AReturnFromABattleKeepsTheSceneAndReportsOpenUnlessBattles) {
    auto& locator = *MainModelLocator::getInstance();
    event(u"EVENT_BATTLE");
    manager->onDisCover();
    // The battle event leaves the cycle open after the scene, which is what the return below
    // needs.
    advance(6000);
    // Two reports wait for the return, one of them of the BATTLE category. Just the MAIL one may
    // open, yet both must be used up, or a later return would meet them again.
    locator.discoverReportData = testsupport::json(R"({"category": "MAIL"})");
    locator.navigateReportData = testsupport::json(R"({"category": "BATTLE"})");
    // Drops the openings of the departure, so the count below belongs to the return alone.
    ui->opened.clear();
    manager->battleReturnDiscover();
    advance(600);
    EXPECT_EQ(ui->count("showDiscover"), 0);
    // No discover screen is opened, but the old scene is still recorded as DISCOVER.
    EXPECT_EQ(main()->oldScene, static_cast<std::int32_t>(SceneName::DISCOVER));
    const auto& opened = game::module::information::report::ReportInfo::opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first->category, u"MAIL");
    EXPECT_TRUE(opened[0].second);
    EXPECT_TRUE(locator.discoverReportData.isNullish());
    EXPECT_TRUE(locator.navigateReportData.isNullish());
}

TEST_F(MainHarborManagerTest, AHarbourThatNeverReportsItsShowingEndsTheCycleAnyway) {
    main()->nowScene(SceneName::MAIN_CITY);
    event(DiscoverInfoPanel::EVENT_NONE);
    manager->onDisCover();
    EXPECT_EQ(ui->count("showMainHarbor"), 1);
    advance(4900);
    EXPECT_EQ(hud->alpha(), 1) << "waiting for the harbour";
    // The rest of the 5 s wait, then the scene with a little margin, then the fade-in: 10.7 s in
    // all since the start.
    advance(100 + 5100 + 600);
    EXPECT_EQ(allHidden, 1);
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(MainHarborManager::IS_DOING());
    EXPECT_EQ(logsContaining("did not report its showing"), 1u);
}

TEST_F(MainHarborManagerTest, AReturnOutsideACycleIsIgnored) {
    // No onDisCover has run in this test, so both returns come without a cycle. Each is logged,
    // which makes two lines, and neither opens a screen.
    manager->returnMainHarbor();
    manager->returnDiscover(true);
    EXPECT_FALSE(blocked());
    EXPECT_EQ(ui->count("showMainHarbor"), 0);
    EXPECT_EQ(ui->count("showDiscover"), 0);
    EXPECT_EQ(logsContaining("outside a departure"), 2u);
}

// The harbour screen taken away mid-cycle: the next tween steps and the end are harmless.
TEST_F(MainHarborManagerTest, AHarbourGoneMidCycleIsHarmless) {
    event(DiscoverInfoPanel::EVENT_NONE);
    manager->onDisCover();
    // At 1.5 s the ship is sailing and the harbour's own fade, due at 2 s, has not begun, so one
    // step is under way and later ones still lie ahead.
    advance(1500);
    ui->mainHarbor = nullptr;
    ui->sceneLayer->removeChild(harbour);
    // The fixture's own reference goes too, so the test does not keep the harbour alive for the
    // tweens.
    harbour = nullptr;
    advance(6000);
    EXPECT_FALSE(MainHarborManager::IS_DOING());
    EXPECT_FALSE(blocked());
}

}  // namespace
