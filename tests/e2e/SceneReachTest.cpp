// Every control of every scene within a player's reach, in the application build and in the web
// build: on the bundled content each scene is reached as a player reaches it (from the HUD or the
// screen it opens from), and once it has settled with no window or panel over it, every visible,
// mouse-enabled control of the scene layer is checked at its centre with the input driver's reach
// rule (reach::check): on the stage, inside its ancestors' masks and scroll rects, not under a
// HUD part. Each scene is checked twice: with the HUD's marquee idle, and with a text resting in
// the marquee. The test fails once per control out of reach, "scene | state | name path | why",
// and once per step of a road it cannot take.
//
// Left out of the check:
// - a control off the screen on a map a player pans (a scene's layer the map drag moves: the
//   main city, the harbour, the story's fort map, the sea chart's big map with the layers above
//   it) that a pan within the map's drag bounds brings onto the screen where a tap reaches it
//   (whyOutOfReach gives no reason there): the pan that centres it, else one of a grid of places
//   across the bounds. Where the map rests, a control on the screen must lie clear of the HUD;
//   one off the screen that no pan brings clear of the HUD (under a HUD part at every pan, or
//   beyond the farthest pan) is a finding. The map itself takes a press anywhere it draws (to
//   pan), so its own point is not checked;
// - a small panel under its enlarged touch target (the app build's "maskSprite" of
//   AppManager::addMaskSprite): its first tap, on the target, expands it; the target is checked,
//   the panel's own controls beneath it are not;
// - what a row leaves out for a reason given beside it (a panel dragged whole, ships sailing).
//
// Every scene a bundled road reaches has a row (the harbour twice: the home harbour, and the
// boss harbour the HUD's boss icon sails to; the sea chart twice: as it opens, and zoomed in to
// its big map by its zoom button). The road to the uncharted waters, the harbour war
// and the guild battle goes through their world game's HUD icon, which the bundled day does not
// open: each row opens its game in its own copy of the content (tests/e2e/WorldGames.h). The
// battle is the harbour boss's, from the boss harbour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/Reach.h"
#include "e2e/WorldGames.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PanelBase.h"
#include "game/module/SingleWindow.h"
#include "game/module/autotrade/AutoTrade.h"
#include "game/module/corps/Corps.h"
#include "game/module/corsair/Corsair.h"
#include "game/module/fight/Fight.h"
#include "game/module/fight/ForceInfo.h"
#include "game/module/fight/ship/Ship.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/chatnew/textGo/ITextGo.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/boss/BossActivity.h"
#include "game/module/gameUI/worldActivity/boss/BossArenaListSprite.h"
#include "game/module/gameUI/worldActivity/boss/BossAttackList.h"
#include "game/module/gameUI/worldActivity/chest/UnchartedActivityPanel.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattle.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleInfoPanel.h"
#include "game/module/mainHarbor/MainHarbor.h"
#include "game/module/navigate/Navigate.h"
#include "game/module/navigate/ToNavigatePanel.h"
#include "game/module/story/Story.h"
#include "game/module/story/StoryItem.h"
#include "game/module/story/StoryTab.h"
#include "game/module/storyWindow/StoryWindow.h"
#include "game/module/uncharted/Uncharted.h"
#include "game/module/war/War.h"
#include "game/module/world/WorldManager.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Error.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/kit/DragManager.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"
#include "support/UiFixture.h"

namespace scene_reach {

using game::common::SceneName;
using testsupport::LocalServer;
using reach::pathOf;

using testsupport::Build;

class SceneReachTest;

// One scene: the world games its road needs opened, the player's road to it (false once a step
// could not be taken, that failure recorded) and the scene id it ends in.
struct SceneRow {
    const char* scene;
    std::uint32_t id;
    std::vector<const char*> games;
    std::function<bool(SceneReachTest&, LocalServer&)> road;
    // What else the row leaves out, the reason beside the row (a panel a player drags whole).
    std::function<bool(const rt::DisplayObject&)> leftOut = {};
};

class SceneReachTest : public BundledClientFixture,
                       public ::testing::WithParamInterface<std::tuple<Build, std::size_t>> {
public:
    static const std::vector<SceneRow>& rows();

    static rt::Ref<game::module::gameUI::BottomBar> bar() {
        const auto hud = hudView();
        return hud ? hud->getBottomBar() : nullptr;
    }
    // Taps the object as a player does; false (the failure recorded) when it is not there or
    // the tap cannot be made.
    template <class T>
    bool tap(const rt::Ref<T>& d, const std::string& what) {
        if (!d || !settle([&] { return d->stage() && d->visible(); })) {
            ADD_FAILURE() << what << ": not shown";
            return false;
        }
        return tapOrFail(d, what);
    }
    bool until(const std::function<bool()>& done, const std::string& what) {
        if (settle(done)) return true;
        ADD_FAILURE() << what;
        return false;
    }
    static bool inScene(std::uint32_t id) {
        return game::model::MainModelLocator::getInstance()->main->nowScene() == static_cast<std::int32_t>(id);
    }
    // The client at rest: every request answered, no veil, the tweens of the last tap done.
    void quiet() {
        for (int i = 0; i < 3; ++i) {
            settle([] { return testsupport::playerMayTap() && rt::Http::activeTransfers() == 0; });
            advance(500);
        }
        settle([] { return testsupport::playerMayTap() && rt::Http::activeTransfers() == 0; });
    }

    // ---- the roads -------------------------------------------------------------------------

    bool toHarbour() {
        if (!bar() || !tap(bar()->inSideBtn(), "the bottom bar's harbour button")) return false;
        return until([] { return inScene(SceneName::MAIN_HARBOR) && testsupport::wheelZooms(); }, "the home harbour does not show");
    }
    // A bottom bar button of the home harbour.
    bool fromHarbour(const rt::Ref<rt::DisplayObject>& button, const std::string& what) {
        if (!toHarbour()) return false;
        quiet();
        return tap(button, what);
    }
    // A world game's icon on the main city's activity column, once it shows.
    bool tapActivity(const char16_t* icon, const char16_t* part) {
        const auto hud = hudView();
        const auto column = hud ? hud->getActivityList() : nullptr;
        if (!column) return false;
        rt::Ref<rt::DisplayObject> target;
        if (!until(
                [&] {
                    const auto c = column->getChildByName(icon);
                    const auto box = rt::as<rt::DisplayObjectContainer>(c);
                    target = box ? box->getChildByName(part) : nullptr;
                    return target && c->visible() && column->stage();
                },
                "the activity icon " + rt::String(icon).toUtf8() + " does not show"))
            return false;
        if (!closeAssistant()) ADD_FAILURE() << "the assistant that opened on its own does not close";
        return tap(target, "the activity icon " + rt::String(icon).toUtf8());
    }
    // The harbour boss's harbour: the boss icon's voyage panel and the voyage there.
    LocalServer* server_ = nullptr;
    // Folds the HUD's boss ranking by its expand button, as a player does: its rows go.
    bool foldBossRanking() {
        using game::module::gameUI::worldActivity::boss::BossArenaListSprite;
        const auto box = testsupport::findIn<BossArenaListSprite>(hudView());
        if (!box || !tap(box->expandBtn, "the boss ranking's expand button")) return false;
        return until([&] { return !box->bossAttackList()->visible(); }, "the boss ranking does not fold");
    }

    bool toBossHarbour() {
        // The icon shows the boss's life share once the boss is known.
        using game::module::gameUI::worldActivity::boss::BossActivity;
        const auto column = hudView()->getActivityList();
        if (!until(
                [&] {
                    const auto icon = rt::as<BossActivity>(column->getChildByName(u"bossActivity"));
                    return icon && icon->visible() && !icon->titleText->text().isEmpty();
                },
                "the boss icon does not show the boss"))
            return false;
        if (!tapActivity(u"bossActivity", u"activity")) return false;
        using game::module::navigate::ToNavigatePanel;
        rt::Ref<ToNavigatePanel> panel;
        if (!until(
                [&] {
                    // Its buttons answer once it has faded in (the web build fades it).
                    panel = ToNavigatePanel::existing();
                    return panel && panel->stage() && panel->alpha() >= 1 && panel->okBtn && panel->okBtn->stage() &&
                           !game::common::Common::isZooming();
                },
                "the voyage panel toward the boss harbour does not show")) {
            const auto p = ToNavigatePanel::existing();
            ADD_FAILURE() << "panel " << bool(p) << " on the stage " << bool(p && p->stage()) << " zooming "
                          << game::common::Common::isZooming() << " scene "
                          << game::model::MainModelLocator::getInstance()->main->nowScene();
            return false;
        }
        if (!panel->checkBox()->selected() && !tap(panel->checkBox(), "the voyage panel's check box")) return false;
        if (!tap(panel->okBtn, "the voyage panel's OK button")) return false;
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        const auto harbour = [] { return game::module::mainHarbor::MainHarbor::existing(); };
        if (until(
                [&] {
                    return inScene(SceneName::MAIN_HARBOR) && main->harbor() && main->harbor()->harbor_id == 28 && harbour() &&
                           harbour()->bossBg() && harbour()->bossBg()->stage();
                },
                "the boss harbour with its boss does not show"))
            return true;
        ADD_FAILURE() << "scene " << main->nowScene() << " harbour " << (main->harbor() ? main->harbor()->harbor_id : 0)
                      << " boss area " << bool(harbour() && harbour()->bossBg()) << " asked: " << [&] {
                             std::string a;
                             for (const auto& x : server_->gameActions()) a += x + " ";
                             return a;
                         }();
        return false;
    }
    bool toStory() {
        const auto b = bar();
        if (!b || !tap(b->storyBtn, "the bottom bar's story button")) return false;
        using game::module::storyWindow::StoryWindow;
        rt::Ref<game::module::story::StoryItem> row;
        if (!until(
                [&] {
                    const auto w = StoryWindow::existing();
                    const auto list = w && w->mainStoryTab() ? w->mainStoryTab()->list() : nullptr;
                    row = list ? rt::as<game::module::story::StoryItem>(list->getChildByName(u"storyItem1")) : nullptr;
                    return row && row->storyImage->buttonMode() && rt::Http::activeTransfers() == 0;
                },
                "the story window's first story does not show"))
            return false;
        quiet();
        return tap(row->storyImage, "the first story's picture");
    }
    bool toGuildBattle() {
        if (!tapActivity(u"guildBattle", u"guildImg")) return false;
        using game::module::gameUI::worldActivity::guildBattle::GuildBattleInfoPanel;
        if (!until([] { return GuildBattleInfoPanel::instance() && GuildBattleInfoPanel::instance()->goToBattleBtn->visible(); },
                   "the guild battle's schedule does not show its go-to-battle button"))
            return false;
        return tap(GuildBattleInfoPanel::instance()->goToBattleBtn, "the schedule's go-to-battle button");
    }
    // The sea chart's world map zoomed in to its big map by the chart's zoom button.
    bool toBigSeaChart() {
        if (!fromHarbour(bar()->theaterBtn, "the bottom bar's sea chart button")) return false;
        if (!until([] { return inScene(SceneName::NAVIGATE); }, "the sea chart does not show")) return false;
        quiet();
        if (!tap(game::module::navigate::Navigate::instance()->zoomInBtn(), "the sea chart's zoom-in button")) return false;
        using game::module::world::WorldManager;
        return until([] { return WorldManager::existing() && WorldManager::existing()->isZoomIn() && !game::common::Common::isZooming(); },
                     "the sea chart does not zoom in");
    }
    bool toUncharted() {
        if (!tapActivity(u"uncharted", u"activity")) return false;
        using game::module::gameUI::worldActivity::chest::UnchartedActivityPanel;
        if (!until([] { return UnchartedActivityPanel::existing() && UnchartedActivityPanel::existing()->isShow(); },
                   "the uncharted entry panel does not show"))
            return false;
        quiet();
        return tap(UnchartedActivityPanel::existing()->okBtn, "the uncharted entry panel's button");
    }

    // ---- the check -------------------------------------------------------------------------

    // Whether the object lies off the screen on a map a player pans, and a pan within the map's
    // drag bounds brings it onto the screen where a tap reaches it (whyOutOfReach gives no
    // reason): the pan that centres it, else one of a grid of places across the bounds; the map
    // is put back after. Where the map rests, a control on the screen lies clear of the HUD; one
    // off the screen that no pan brings clear of the HUD is a finding.
    static bool reachedByPanning(rt::DisplayObject& d, const rt::DisplayObject& root) {
        auto& input = rt::Stage::getInstance()->input();
        if (input.whyOutOfReach(d) != u"its point lies outside the stage") return false;
        rt::DisplayObject* map = nullptr;
        for (rt::DisplayObject* a = &d; a && a != &root && !map; a = a->parentPtr())
            if (rt::kit::DragManager::bounds(*a)) map = a;
        if (const auto world = game::module::world::WorldManager::existing(); !map && world && world->contains(&d))
            map = world->bigMap().get();
        if (!map) return false;
        const auto b = rt::kit::DragManager::bounds(*map);
        if (!b) return false;
        const auto stage = rt::Stage::getInstance();
        const double x = map->x(), y = map->y();
        const auto reachedAt = [&](double px, double py) {
            panTo(*map, std::clamp(px, b->x, b->x + b->width), std::clamp(py, b->y, b->y + b->height));
            return input.whyOutOfReach(d).isEmpty();
        };
        // The pan that brings the object's point to the middle of the screen.
        const rt::Rectangle at = d.getBounds(stage.get());
        bool reached = reachedAt(x + stage->stageWidth() / 2 - (at.x + at.width / 2), y + stage->stageHeight() / 2 - (at.y + at.height / 2));
        for (int i = 0; i <= 4 && !reached; ++i)
            for (int j = 0; j <= 4 && !reached; ++j) reached = reachedAt(b->x + b->width * i / 4, b->y + b->height * j / 4);
        panTo(*map, x, y);
        return reached;
    }
    // Puts a map a player pans at (x, y), as a drag leaves it; the sea chart's world map moves as
    // a flick moves it (WorldManager::mapMove), its layers above the big map with it.
    static void panTo(rt::DisplayObject& map, double x, double y) {
        if (const auto world = game::module::world::WorldManager::existing(); world && &map == world->bigMap().get()) {
            world->mapMove(x - map.x(), y - map.y());
            return;
        }
        map.setX(x);
        map.setY(y);
    }
    // Whether the object is left out of the check: it is reached by panning the map it lies on,
    // or it lies under the enlarged touch target of a small panel that its first tap expands
    // (named "maskSprite" by AppManager::addMaskSprite, "touchArea" by the corsair's panel).
    static bool leftOut(const rt::DisplayObject& d, const rt::DisplayObject& root) {
        // The map itself takes a press anywhere it draws, to pan.
        if (rt::kit::DragManager::isRegistered(d)) return true;
        for (const rt::DisplayObject* a = d.parentPtr(); a && a != &root; a = a->parentPtr()) {
            const auto* c = a->asContainer();
            for (const char16_t* name : {u"maskSprite", u"touchArea"}) {
                const auto target = c ? c->getChildByName(name) : nullptr;
                if (target && target.get() != &d && target->visible() && target->hasEventListener(rt::MouseEvent::CLICK))
                    return true;
            }
        }
        return reachedByPanning(const_cast<rt::DisplayObject&>(d), root);
    }

    // A window or panel left over the scene is closed as a player closes it; what still lies
    // over it is recorded.
    void clearOver(const std::string& scene) {
        closeAssistant();
        const auto manager = game::common::UIManager::getInstance();
        for (int i = 0; i < 3 && !manager->windows().empty(); ++i) {
            const auto open = rt::as<game::module::SingleWindow>(manager->windows().back().window);
            if (!open || !tap(open->closeBtn(), scene + ": the close button of the window left open")) break;
            quiet();
        }
        // A panel that opened on its own over the scene (the harbour's report of the voyage) is
        // closed by its close button.
        const auto panels = rt::as<rt::DisplayObjectContainer>(manager->getChildByName(u"view3Layer"));
        for (std::int32_t i = panels ? panels->numChildren() - 1 : -1; i >= 0; --i) {
            const auto panel = rt::as<game::module::PanelBase>(panels->getChildAt(i));
            if (panel && panel->visible() && panel->closeBtn() && tap(panel->closeBtn(), scene + ": the close button of " + pathOf(*panel)))
                quiet();
        }
        for (const char16_t* layer : {u"windowLayer", u"view3Layer"}) {
            const auto l = rt::as<rt::DisplayObjectContainer>(manager->getChildByName(layer));
            for (std::int32_t i = 0; l && i < l->numChildren(); ++i)
                if (const auto child = l->getChildAt(i); child->visible())
                    ADD_FAILURE() << scene << ": " << pathOf(*child) << " lies over the scene";
        }
    }

    void checkScene(const std::string& scene, const std::string& state) {
        const auto layer = game::common::UIManager::getInstance()->getChildByName(u"sceneLayer");
        ASSERT_TRUE(layer);
        const auto& also = row().leftOut;
        checked_ += reach::check(*layer, scene, state,
                                 [&](const rt::DisplayObject& d) { return (also && also(d)) || leftOut(d, *layer); });
    }

    static const SceneRow& row() { return rows()[std::get<1>(GetParam())]; }

    std::size_t checked_ = 0;
};

const std::vector<SceneRow>& SceneReachTest::rows() {
    using R = SceneReachTest;
    using game::module::gameUI::BottomBar;
    static const std::vector<SceneRow> table = {
        {"main city", SceneName::MAIN_CITY, {}, [](R&, LocalServer&) { return true; }},
        {"harbour", SceneName::MAIN_HARBOR, {}, [](R& t, LocalServer&) { return t.toHarbour(); }},
        // The boss's damage ranking lies over the harbour's right side: a player folds it by its
        // expand button to reach the ships under it.
        {"boss harbour", SceneName::MAIN_HARBOR, {}, [](R& t, LocalServer&) { return t.toBossHarbour() && t.foldBossRanking(); }},
        {"sea chart", SceneName::NAVIGATE, {},
         [](R& t, LocalServer&) { return t.fromHarbour(bar()->theaterBtn, "the bottom bar's sea chart button"); }},
        {"sea chart zoomed in", SceneName::NAVIGATE, {}, [](R& t, LocalServer&) { return t.toBigSeaChart(); }},
        {"route map", SceneName::AUTO_TRADE, {},
         [](R& t, LocalServer&) { return t.fromHarbour(bar()->managedTradeBtn, "the bottom bar's managed trade button"); }},
        {"corsair map", SceneName::CORSAIR, {},
         [](R& t, LocalServer&) { return t.fromHarbour(bar()->corsairBtn, "the bottom bar's corsair button"); },
         // The route ships sail across the map, passing under the HUD and the scene's panels as
         // they go: a player taps one where it has sailed clear (the corsair road waits for it).
         [](const rt::DisplayObject& d) { return d.parentPtr() && d.parentPtr()->name() == u"routeLayer"; }},
        {"discovery", SceneName::DISCOVER, {},
         [](R& t, LocalServer&) { return t.fromHarbour(bar()->mapBtn, "the bottom bar's map button"); },
         // The voyage panel is dragged by a press anywhere it draws: its own point is not checked.
         [](const rt::DisplayObject& d) { return d.name() == u"discoverPanel"; }},
        {"story map", SceneName::STORY, {}, [](R& t, LocalServer&) { return t.toStory(); }},
        {"fight", SceneName::FIGHT, {},
         [](R& t, LocalServer&) {
             return t.toBossHarbour() &&
                    t.tap(game::module::mainHarbor::MainHarbor::existing()->getBossImg(), "the harbour boss's figure");
         }},
        {"uncharted waters", SceneName::UNCHARTED, {testsupport::worldGame::kUncharted},
         [](R& t, LocalServer&) { return t.toUncharted(); }},
        {"harbour war", SceneName::WAR, {testsupport::worldGame::kWarParticipate},
         [](R& t, LocalServer&) { return t.tapActivity(u"warParticipateActivity", u"activity"); }},
        {"guild battle", SceneName::CORPS, {testsupport::worldGame::kGuildBattle},
         [](R& t, LocalServer&) { return t.toGuildBattle(); }},
    };
    return table;
}

TEST_P(SceneReachTest, EveryControlOfTheSceneTakesAPlayersTap) {
    const auto [build, index] = GetParam();
    const SceneRow& row = rows()[index];
    testsupport::ContentCopy content;
    for (const char* game : row.games) testsupport::openWorldGames(content, {game});
    LocalServer server(row.games.empty() ? content.options(testsupport::kBundledSignKey)
                                         : onTestClock(content.options(testsupport::kBundledSignKey)));
    const auto adjust = [&](client::Settings& s) { s.contentDir = content.dir().string(); };
    auto client = startBuild(build, server, adjust);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_EQ(game::common::AppConfig::isApp(), build == Build::App);
    ASSERT_TRUE(hudView() && bar());
    quiet();
    server_ = &server;
    ASSERT_TRUE(row.road(*this, server)) << row.scene << ": the road does not reach the scene";
    ASSERT_TRUE(settle([&] { return inScene(row.id); })) << row.scene << ": the scene does not show";
    quiet();
    clearOver(row.scene);
    checkScene(row.scene, "marquee idle");
    // A text resting in the marquee.
    hudView()->textGo()->addTextGo(u"A broadcast line long enough to fill the marquee's whole window from end to end");
    advance(2500);
    checkScene(row.scene, "marquee resting");
    EXPECT_GT(checked_, 0u);
    RecordProperty("controls", std::to_string(checked_));
}

// A layer that listens for the clicks of the icons it will hold is no control while it holds
// nothing; once it holds an icon, or draws, or has a hit area, it is one.
TEST(SceneReachControls, AListeningContainerCountsOnceItHoldsOrDrawsSomething) {
    const auto filled = [](rt::Sprite& s) { s.addChild(rt::make<rt::Sprite>()); };
    const auto drawn = [](rt::Sprite& s) {
        s.graphics()->beginFill(0, 0);
        s.graphics()->drawRect(0, 0, 20, 20);
        s.graphics()->endFill();
    };
    const auto hitArea = [](rt::Sprite& s) { s.setHitArea(rt::make<rt::Sprite>()); };
    const std::vector<std::tuple<const char*, std::function<void(rt::Sprite&)>, std::size_t>> cases = {
        {"empty", [](rt::Sprite&) {}, 0}, {"holding an icon", filled, 1}, {"drawing", drawn, 1}, {"with a hit area", hitArea, 1}};
    for (const auto& [what, make, controls] : cases) {
        auto root = rt::make<rt::Sprite>();
        auto layer = rt::make<rt::Sprite>();
        root->addChild(layer);
        layer->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) {});
        make(*layer);
        std::vector<rt::Ref<rt::DisplayObject>> out;
        reach::collectControls(*root, *root, out);
        EXPECT_EQ(out.size(), controls) << what;
    }
}

// A control off the screen on a map a player pans is excused only where a pan within the map's
// drag bounds brings it onto the screen clear of the HUD; one on the screen, or on no map, is
// checked where it rests.
class PanReachTest : public UiFixture {};

TEST_F(PanReachTest, AnOffScreenControlIsExcusedOnlyWhereAPanBringsItWithinReach) {
    setStageSize(1000, 600);
    struct Case {
        const char* what;
        double x, y;  // the control's place on the map
        bool onMap;
        bool excused;
    };
    const Case cases[] = {
        {"off the screen, a pan brings it clear of the HUD", 1500, 300, true, true},
        {"off the screen, under the HUD's bar wherever a pan brings it", 1500, 580, true, false},
        {"off the screen beyond the farthest pan", 2500, 300, true, false},
        {"on the screen", 500, 300, true, false},
        {"off the screen on no map", 1500, 300, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = rt::make<rt::Sprite>();
        auto map = rt::make<rt::Sprite>();
        map->graphicsRef().beginFill(0x336699);
        map->graphicsRef().drawRect(0, 0, 2000, 600);
        map->graphicsRef().endFill();
        root->addChild(map);
        stage()->addChild(root);
        // The map pans 1000 px sideways; the HUD's bar lies across the stage's bottom.
        if (c.onMap) rt::kit::DragManager::register_(map, {.bounds = rt::make<rt::Rectangle>(-1000, 0, 1000, 0)});
        auto bar = rt::make<rt::Sprite>();
        bar->graphicsRef().beginFill(0);
        bar->graphicsRef().drawRect(0, 560, 1000, 40);
        bar->graphicsRef().endFill();
        stage()->addChild(bar);
        auto control = rt::make<rt::Sprite>();
        control->graphicsRef().beginFill(0xFFCC00);
        control->graphicsRef().drawRect(-10, -10, 20, 20);
        control->graphicsRef().endFill();
        control->setX(c.x);
        control->setY(c.y);
        control->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) {});
        map->addChild(control);
        EXPECT_EQ(SceneReachTest::reachedByPanning(*control, *root), c.excused);
        EXPECT_EQ(map->x(), 0) << "the map is put back";
        rt::kit::DragManager::unregister(map);
        stage()->removeChild(root);
        stage()->removeChild(bar);
    }
}

// A toolkit button is a control while enabled, and while disabled only when it hears a click
// (a disabled button with a tip shows it on a tap); disabled with no click, a tap on it does
// nothing (a row's background on the selected row).
class ReachButtonsTest : public UiFixture {};

TEST_F(ReachButtonsTest, ADisabledButtonCountsOnlyWhileItHearsAClick) {
    setStyle("btn", "{}");
    const std::vector<std::tuple<const char*, bool, bool, std::size_t>> cases = {
        {"enabled", true, false, 1}, {"enabled, hearing a click", true, true, 1},
        {"disabled", false, false, 0}, {"disabled, hearing a click", false, true, 1}};
    for (const auto& [what, enabled, clicks, controls] : cases) {
        auto root = rt::make<rt::Sprite>();
        auto b = rt::make<game::components::Button>(config->getStyle(u"btn"), u"OK");
        root->addChild(b);
        if (clicks) b->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) {});
        b->setEnabled(enabled);
        std::vector<rt::Ref<rt::DisplayObject>> out;
        reach::collectControls(*root, *root, out);
        EXPECT_EQ(out.size(), controls) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneReachTest,
                         ::testing::Combine(::testing::Values(Build::App, Build::Web),
                                            ::testing::Range<std::size_t>(0, 13)),
                         [](const ::testing::TestParamInfo<std::tuple<Build, std::size_t>>& info) {
                             std::string name = std::get<0>(info.param) == Build::App ? "App_" : "Web_";
                             for (const char c : std::string(SceneReachTest::rows()[std::get<1>(info.param)].scene))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

// The fight's ship tip (ForceInfo): on the boss fight's road, the pointer over a fighting ship
// (the app build's finger pressing it) shows the tip on the stage, its controls within reach.
class FightTipReachTest : public SceneReachTest {};

const reach::Covers coveredTips{"ForceInfo"};

TEST_P(FightTipReachTest, TheTipOverAFightingShipLiesOnTheStage) {
    using game::module::fight::ForceInfo;
    using game::module::fight::ship::Ship;
    const Build build = std::get<0>(GetParam());
    LocalServer server(bundledServer());
    auto client = startBuild(build, server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    quiet();
    server_ = &server;
    const auto& fight = rows()[std::get<1>(GetParam())];
    ASSERT_TRUE(fight.road(*this, server)) << "the road does not reach the fight";
    ASSERT_TRUE(settle([&] { return inScene(fight.id); })) << "the fight does not show";
    // A ship of the fight on the stage, its crew in (the report's ships), while the playback runs:
    // the pointer rests on it once the harbour has given way to the fight.
    rt::Ref<Ship> ship;
    auto& in = rt::Stage::getInstance()->input();
    std::string why;
    ASSERT_TRUE(settle([&] {
        ship = nullptr;
        const auto layer = rt::as<rt::DisplayObjectContainer>(testsupport::findIn<rt::DisplayObject>(rt::Stage::getInstance(), u"shipsLayer"));
        if (layer)
            for (const auto& child : layer->children())
                if (const auto s = rt::as<Ship>(child); s && s->battleShipVO && s->stage() && s->visible() && s->alpha() > 0.99)
                    if (const auto hit = s->getChildByName(u"hit")) {
                        why = in.whyOutOfReach(*hit).toUtf8();
                        if (why.empty()) {
                            ship = s;
                            break;
                        }
                    }
        return ship != nullptr;
    })) << "ForceInfo | no fighting ship takes the pointer | " << why;
    const rt::String path = testsupport::namePath(*ship) + u".hit";
    try {
        if (build == Build::App) player().pressOn(path);
        else player().moveOn(path);
    } catch (const rt::Error& e) {
        FAIL() << "ForceInfo | over " << reach::pathOf(*ship) << " | " << e.what();
    }
    // Past the tip's show time, frame by frame as its fade runs.
    for (double t = 0; t < 1000 * game::module::gameUI::ToolTipInfo::SHOW_TIME + 500; t += 100) advance(100);
    const auto tip = ForceInfo::existing();
    ASSERT_TRUE(tip && tip->stage() && tip->visible() && tip->alpha() > 0.99) << "the ship's tip does not show";
    const auto stage = rt::Stage::getInstance();
    const rt::Rectangle b = tip->getBounds(stage.get());
    EXPECT_TRUE(b.x >= -1 && b.y >= -1 && b.x + b.width <= stage->stageWidth() + 1 && b.y + b.height <= stage->stageHeight() + 1)
        << "ForceInfo | over a fighting ship | " << reach::pathOf(*tip) << " | it lies off the stage at (" << b.x << ", "
        << b.y << ") " << b.width << " x " << b.height;
    checked_ += reach::check(*tip, "ForceInfo", "over a fighting ship");
    // The finger lifts where it pressed (the fight may have ended under it).
    if (in.buttonDown()) in.release(stage->mouseX(), stage->mouseY());
}

INSTANTIATE_TEST_SUITE_P(Fight, FightTipReachTest,
                         ::testing::Combine(::testing::Values(Build::App, Build::Web), ::testing::Values([] {
                                                                  std::size_t i = 0;
                                                                  while (SceneReachTest::rows()[i].id != SceneName::FIGHT) ++i;
                                                                  return i;
                                                              }())),
                         [](const ::testing::TestParamInfo<std::tuple<Build, std::size_t>>& info) {
                             return std::string(std::get<0>(info.param) == Build::App ? "App" : "Web");
                         });

}  // namespace scene_reach
