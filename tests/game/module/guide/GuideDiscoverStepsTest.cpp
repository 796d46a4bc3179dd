// The first-sailing task's guide steps: the discovery scene's discover button and treasure map
// (first stage), the flag after the first discovery sail, then the target read as the sailing
// scene: the world map's harbour and the new-harbour panel's button; the discovery hint's hide
// and the arrow at a point.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "../navigate/SailingChart.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/discover/DiscoverNewHarborPanel.h"
#include "game/module/discover/IDiscover.h"
#include "game/module/discover/TreasureMapWindow.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/guide/GuideDiscoverManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/GuideNavigateManager.h"
#include "game/module/world/WorldManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Point.h"
#include "rt/XML.h"
#include "support/GuideWatch.h"
#include "support/Json.h"

namespace guidediscovertest {

using game::common::Common;
using game::common::SceneName;
using game::module::discover::DiscoverNewHarborPanel;
using game::module::discover::TreasureMapWindow;
using game::module::guide::GuideDiscoverManager;
using game::module::guide::GuideManager;
using game::module::guide::GuideNavigateManager;

// The discovery scene: it points the guide's arrow at its discover button itself.
class DiscoverScene : public rt::Object, public virtual game::module::discover::IDiscover {
    RT_CLASS(DiscoverScene, rt::Object)
public:
    void setPanelShow() override {}
    void initShowMapWindow(bool) override {}
    // Counts the request, then hands the arrow to the guide and returns no point. The text id and
    // the two numbers come back from the watch as "040209|3|2", which is how a test recognises an
    // arrow placed by this scene.
    rt::Ref<rt::Point> getDiscoverBtnPoint() override {
        ++asked;
        GuideManager::getInstance()->guideOperate(rt::make<rt::Point>(200, 300), u"040209", 3, 2);
        return nullptr;
    }
    // Tests reset this before the call they measure, because the guide's delayed check can ask the
    // scene again once the clock moves.
    int asked = 0;
};
RT_DEFINE_CLASS(DiscoverScene, "guidediscovertest.DiscoverScene") { c.implements<game::module::discover::IDiscover>(); }

// A test sets the stage with at(), harbours(), openWindow() or newHarbourPanel(), asks a guide
// manager for its answer and then reads arrow(). The answer and the arrow are separate results: a
// step can be accepted and still show no arrow. The managers and models are shared instances, so
// each case must set up again whatever the case before it changed.
class GuideDiscoverStepsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Built on the ui of the base fixture, so it can come only after the base SetUp and has to
        // go before the base TearDown.
        watch = std::make_unique<testsupport::GuideWatch>(*ui);
        main = game::model::MainModelLocator::getInstance()->main;
        scene = rt::make<DiscoverScene>();
        ui->manager->modules().discover = scene;
        // The treasure map window's layout and the new-harbour panel's art.
        defineSymbols(testsupport::SCROLL_BAR_SYMBOLS);
        // The scroll bar element needs a document to be appended to, so an empty one is made when
        // none is there; an existing one is kept and extended.
        if (!game::common::Constants::UIC_GAME_UI()) game::common::Constants::UIC_GAME_UI() = rt::XML::parse(u"<GameUI/>");
        game::common::Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(rt::String::fromUtf8(testsupport::SCROLL_BAR_ELEMENT)));
        // nh.Main is the symbol the panel's layout below names as its view, and its children are
        // instances of nh.Part and nh.Bg. The names of symbols and children have to agree between
        // this table and the layout.
        defineSymbols(R"([
          {"name": "discover.view.HarboGoodsItem", "kind": "MovieClip", "bounds": [0, 0, 50, 70]},
          {"name": "nh.Part", "kind": "MovieClip", "bounds": [0, 0, 200, 40]},
          {"name": "nh.Bg", "kind": "MovieClip", "bounds": [0, 0, 440, 320], "children": [
            {"name": "mainBg", "type": "MovieClip", "bounds": [0, 0, 440, 320], "children": [
              {"name": "closeBtn", "type": "SimpleButton", "bounds": [410, 6, 24, 24]}]}]},
          {"name": "nh.Main", "kind": "MovieClip", "bounds": [0, 0, 440, 320], "children": [
            {"name": "harborInfrMain", "type": "MovieClip", "instanceOf": "nh.Part", "at": [40, 150]},
            {"name": "harborTitleMain", "type": "MovieClip", "instanceOf": "nh.Part", "at": [120, 40]},
            {"name": "btn", "type": "MovieClip", "instanceOf": "nh.Part", "at": [120, 270]},
            {"name": "titleMain", "type": "MovieClip", "instanceOf": "nh.Part", "at": [120, 5]},
            {"name": "mainbg", "type": "MovieClip", "instanceOf": "nh.Bg"}]}])");
        game::common::Constants::UIC_DISCOVER() = rt::XML::parse(uR"(<Discover>
            <treasureMapWindow><config scrollHeight="240"/>
              <list property='{"x":10,"y":40}' lineHeight="80" lwidth="230"/><scrollBar property='{"x":5,"y":0}'/>
              <woringTxt property='{"x":40,"y":120}'/><treasureMapItem><config width="70" height="76"/></treasureMapItem>
            </treasureMapWindow>
            <discoverNewHarbor><mainbg view="nh.Main" property='{"x":0,"y":0}'/><goodslist property='{"x":0,"y":200}'/>
              <harborinfor property='{"x":0,"y":0,"width":360}'/></discoverNewHarbor></Discover>)");
    }
    void TearDown() override {
        watch.reset();
        WindowFixture::TearDown();
    }
    static rt::Ref<GuideDiscoverManager> discover() { return GuideDiscoverManager::getInstance(); }

    // Task and target (scene, tab), the scene shown and no window.
    void at(std::int32_t task, const char* targetScene, std::uint32_t shown, const char* tab = "") {
        // The target is replaced first, then the scene, and close() comes last so that a window
        // from the previous case cannot decide this one. Tests that need a window open it after
        // at().
        testsupport::installGuideTarget(task, targetScene, tab);
        main->nowScene(static_cast<std::int32_t>(shown));
        close();
    }
    // Window record and panel name are two separate fields of the model and have to be cleared
    // together; openWindow() sets them both.
    void close() {
        main->nowWindow(rt::Value());
        main->nowPanelName(u"");
    }
    // Builds the record with the window's instance and its panel name. The name goes into the
    // model before the record does, so whatever reacts to the new window already finds the
    // matching name.
    void openWindow(const rt::Ref<rt::Object>& window, const rt::String& panel) {
        auto record = rt::make<rt::DynObject>();
        record->set(u"instance", rt::Value(window));
        record->set(u"panelName", rt::Value(panel));
        main->nowPanelName(panel);
        main->nowWindow(rt::Value(rt::Ref<rt::Object>(record)));
    }
    // false puts a null in the model, which is the state without harbour data; true gives two
    // harbours, 12 and 30.
    void harbours(bool any) {
        main->discoverHarborsVO(any ? game::vo::discover::DiscoverHarborsVO::getInstanceByObject(
                                          testsupport::json(R"([{"harbor_id": 12}, {"harbor_id": 30}])"))
                                    : nullptr);
    }
    // The treasure map window shown with one available map.
    rt::Ref<TreasureMapWindow> treasureMaps() {
        // The map is marked available and carries its own role_item_id, so that the window has an
        // entry for the guide to point at.
        auto m = rt::make<game::vo::item::ItemMapVO>();
        m->item_id = 1;
        m->role_item_id = u"r1";
        m->name = u"map";
        m->probability = 60;
        m->available = true;
        auto owned = rt::make<game::utils::HashMap>();
        owned->add(rt::Value(m));
        TreasureMapWindow::show(rt::Value(owned), [](const rt::Ref<game::vo::item::ItemMapVO>&) {});
        // The window gets half a second on the manual clock before its instance is handed out, and
        // tests ask it for the map's point after that.
        advance(500);
        return TreasureMapWindow::getInstance();
    }
    // The new-harbour panel up, its go-to-harbour button shown when navigation is open.
    void newHarbourPanel(bool navigation) {
        // The features are set on both branches and before the panel is shown. The closed branch
        // is needed because an earlier case may have left navigation open, and the button would
        // then show.
        if (navigation) open({game::module::feature::FeatureName::HARBOR_NAVIGATE}, {});
        else open({}, {});
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = 12;
        h->title = u"Far Cove";
        h->staticCommodities = rt::make<rt::Array>();
        DiscoverNewHarborPanel::showPanel(rt::Value(h));
    }
    // The arrow shown within the arrow's delay ("" for none); the guide's own check that the
    // change of task, scene or window asked for runs meanwhile and asks the same steps again.
    std::string arrow() {
        // Waits for both delays in a row: the guide's own check may run first and place its arrow
        // only after a further operate delay.
        advance(GuideManager::CHECK_DELAY_MS + GuideManager::OPERATE_DELAY_MS);
        return watch->arrow();
    }
    // A running total over the whole test, so the tests compare a value taken before the call with
    // one taken after it.
    int hides() const { return static_cast<int>(ui->hideGuideCalls); }
    // Reads the flag from the shared object itself and not through the manager, so a test sees
    // what was really written. As a boolean it does not tell a missing flag from a stored false;
    // flagStored() is there for that.
    static bool storedFlag() {
        const rt::Value v = game::utils::SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(),
                                                                   u"doubleGuide", u"task_id10", 0);
        return rt::toBoolean(v);
    }
    static bool flagStored() {
        return !game::utils::SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), u"doubleGuide",
                                                       u"task_id10", 0)
                    .isNullish();
    }

    std::unique_ptr<testsupport::GuideWatch> watch;
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<DiscoverScene> scene;
};

TEST_F(GuideDiscoverStepsTest, TheFirstStageInTheDiscoveryScene) {
    struct Case {
        const char* name;
        std::int32_t task;
        bool flag;           // the first stage is done
        const char* target;  // the target's scene
        const char* tab;
        std::uint32_t shown;
        bool harbours, module;
        bool answer;
        int asked;  // how often the scene was asked to point
        std::string arrow;
    };
    // The answer stays true without harbour data although the scene is not asked, while a missing
    // module makes it false. The flag concerns task 10 alone: task 12 still gets the discover
    // button with the flag set. A target counts only if its scene is exactly "4", so "4|5" is
    // refused.
    const Case cases[] = {
        {"the discover button", 10, false, "4", "", SceneName::DISCOVER, true, true, true, 1, "040209|3|2"},
        {"no harbour data", 10, false, "4", "", SceneName::DISCOVER, false, true, true, 0, ""},
        {"no discovery scene loaded", 10, false, "4", "", SceneName::DISCOVER, true, false, false, 0, ""},
        {"another task after the first stage", 12, true, "4", "", SceneName::DISCOVER, true, true, true, 1,
         "040209|3|2"},
        {"another scene shown", 10, false, "4", "", SceneName::MAIN_CITY, true, true, false, 0, ""},
        {"a target with a tab", 10, false, "4", "exchangeTab", SceneName::DISCOVER, true, true, false, 0, ""},
        {"a target of several scenes", 10, false, "4|5", "", SceneName::DISCOVER, true, true, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        discover()->write(c.flag);
        at(c.task, c.target, c.shown, c.tab);
        harbours(c.harbours);
        ui->manager->modules().discover = c.module ? rt::Ref<game::module::discover::IDiscover>(scene) : nullptr;
        // Reset after the stage is set, so that only the explicit call below is counted.
        scene->asked = 0;
        // Taking the arrow also empties the watch, so one left over from the case before cannot
        // pass for this one's.
        watch->take();
        EXPECT_EQ(discover()->isGotoGuideDiscoverManager(), c.answer);
        // Has to come before arrow(), which moves the clock and lets the guide's own check ask the
        // scene again.
        EXPECT_EQ(scene->asked, c.asked);
        EXPECT_EQ(arrow(), c.arrow);
        EXPECT_EQ(GuideManager::getInstance()->currentGuideTarget()->scene.toUtf8(), c.target) << "left as it was";
    }
}

TEST_F(GuideDiscoverStepsTest, TheTreasureMapWindowsMap) {
    at(10, "4", SceneName::DISCOVER);
    harbours(true);
    const auto maps = treasureMaps();
    // Without a point for the map, the first case would fail for a reason that has nothing to do
    // with the manager.
    ASSERT_TRUE(maps->getMapPoint());
    struct Case {
        const char* name;
        const char16_t* panel;
        bool answer;
        std::string arrow;
    };
    // Both cases open the same window instance and differ only in the panel name, so the name is
    // what decides.
    const Case cases[] = {
        {"on the treasure map window", u"treasureMapWindow", true, "040260|3|2"},
        {"another panel shown", u"fleetTab", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openWindow(maps, c.panel);
        watch->take();
        EXPECT_EQ(discover()->isGotoGuideDiscoverManager(), c.answer);
        EXPECT_EQ(arrow(), c.arrow);
        EXPECT_EQ(scene->asked, 0) << "a window is open";
    }
    // The window is closed only after both cases, as they share it, and the clock then runs on
    // before the test ends.
    maps->closePanel();
    advance(500);
}

TEST_F(GuideDiscoverStepsTest, TheSecondStageReadsTheTargetAsTheSailingScene) {
    discover()->write(true);
    harbours(true);
    // On the sea chart the world map is asked to guide (it marks its check done).
    at(10, "4", SceneName::NAVIGATE);
    const auto world = game::module::world::WorldManager::getInstance();
    // Cleared by hand so that finding it true afterwards shows this very call reached the world
    // map.
    world->check = false;
    EXPECT_TRUE(discover()->isGotoGuideDiscoverManager());
    // The call rewrites the current target from "4" to "5" in place. In the first stage the target
    // is left alone.
    EXPECT_EQ(GuideManager::getInstance()->currentGuideTarget()->scene, u"5");
    EXPECT_TRUE(world->check) << "the world map ran its guide check";
    EXPECT_EQ(scene->asked, 0);

    // In the discovery scene with the new-harbour panel up: its go-to-harbour button.
    struct Case {
        const char* name;
        bool panel, navigation;
        bool answer;
        std::string arrow;
    };
    // The button needs both the panel and open navigation. With either one missing the answer is
    // false, and the guide does not fall back to the discover button.
    const Case cases[] = {
        {"the panel's harbour button", true, true, true, "040208|3|2"},
        {"the button hidden", true, false, false, ""},
        {"no panel up", false, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed in each case, because the call in the case before has already turned the target
        // into "5".
        at(10, "4", SceneName::DISCOVER);
        if (c.panel) newHarbourPanel(c.navigation);
        watch->take();
        EXPECT_EQ(discover()->isGotoGuideDiscoverManager(), c.answer);
        EXPECT_EQ(arrow(), c.arrow);
        EXPECT_EQ(scene->asked, 0) << "the target is no longer the discovery scene";
        // The panel outlives the case unless it is closed, and the last case relies on none being
        // up. The flag checked next has to drop along with it.
        if (const auto p = DiscoverNewHarborPanel::existing()) p->close();
        EXPECT_FALSE(Common::IS_SHOW_NEW_HARBOR_PANEL());
    }
}

TEST_F(GuideDiscoverStepsTest, TheSailingStepsNeedTheSailingTarget) {
    struct Case {
        const char* name;
        std::int32_t task;
        const char* target;
        std::uint32_t shown;
        bool window, panel;
        bool answer;
        std::string arrow;
    };
    // These cases ask the sailing manager directly, so no target is rewritten on the way. The sea
    // chart accepts task 12 as long as the target is "5" and no window is open, and it answers
    // true without an arrow. The panel's step needs both task 10 and target "5", which is why two
    // of its rows fail.
    const Case cases[] = {
        {"the sea chart", 12, "5", SceneName::NAVIGATE, false, false, true, ""},
        {"the sea chart with a window", 12, "5", SceneName::NAVIGATE, true, false, false, ""},
        {"the sea chart, another target", 12, "2", SceneName::NAVIGATE, false, false, false, ""},
        {"the panel in another task", 12, "5", SceneName::DISCOVER, false, true, false, ""},
        {"the panel, another target", 10, "4", SceneName::DISCOVER, false, true, false, ""},
        {"the panel", 10, "5", SceneName::DISCOVER, false, true, true, "040208|3|2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(c.task, c.target, c.shown);
        // An empty object serves as the window, since for this step it matters only that one is
        // open.
        if (c.window) openWindow(rt::make<rt::DynObject>(), u"fleetTab");
        if (c.panel) newHarbourPanel(true);
        watch->take();
        EXPECT_EQ(GuideNavigateManager::getInstance()->isGotoGuideNavigateManager(), c.answer);
        EXPECT_EQ(arrow(), c.arrow);
        if (const auto p = DiscoverNewHarborPanel::existing()) p->close();
    }
    GuideManager::getInstance()->currentGuideTarget(nullptr);
    // Counted after the target is removed, so that the two calls below account for the whole
    // difference: each manager answers false and hides the guide once.
    const int before = hides();
    EXPECT_FALSE(GuideNavigateManager::getInstance()->isGotoGuideNavigateManager());
    EXPECT_FALSE(discover()->isGotoGuideDiscoverManager());
    EXPECT_EQ(hides(), before + 2) << "no target hides the guide";
}

// The flag needs the task number 10 and a current guide target together. The first two attempts
// each lack one of them, and the third has both. Later calls, with task 10 or 12, must leave the
// stored value as it is.
TEST_F(GuideDiscoverStepsTest, TheFlagIsSetByTheFirstDiscoverySailOfTask10Only) {
    EXPECT_FALSE(discover()->read());
    at(12, "4", SceneName::DISCOVER);
    discover()->checkTask(12);
    EXPECT_FALSE(flagStored()) << "another task stores nothing";
    // The number passed in is 10 this time, so the missing target is the only thing that can keep
    // the flag from being stored.
    GuideManager::getInstance()->currentGuideTarget(nullptr);
    discover()->checkTask(10);
    EXPECT_FALSE(flagStored()) << "no guide target stores nothing";
    at(10, "4", SceneName::DISCOVER);
    discover()->checkTask(10);
    EXPECT_TRUE(storedFlag());
    EXPECT_TRUE(discover()->read());
    discover()->checkTask(10);
    discover()->checkTask(12);
    EXPECT_TRUE(storedFlag()) << "never written false";
}

TEST_F(GuideDiscoverStepsTest, TheDiscoveryHintHidesOnlyOnTheDiscoveryStep) {
    struct Case {
        const char* name;
        bool target;
        const char* scene;
        const char* tab;
        std::uint32_t shown;
        bool window;
        int hides;
    };
    // Without a target the guide is hidden even though a window is open. With one, the scene
    // shown, the target's scene, an empty tab and the absence of a window all have to fit; each of
    // the last four rows breaks just one of these.
    const Case cases[] = {
        {"no target", false, "4", "", SceneName::DISCOVER, true, 1},
        {"the discovery step", true, "4", "", SceneName::DISCOVER, false, 1},
        {"a window open", true, "4", "", SceneName::DISCOVER, true, 0},
        {"another scene", true, "4", "", SceneName::MAIN_HARBOR, false, 0},
        {"the sailing target", true, "5", "", SceneName::DISCOVER, false, 0},
        {"a target with a tab", true, "4", "fleetTab", SceneName::DISCOVER, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(10, c.scene, c.shown, c.tab);
        // at() installs a target in each case, so it has to be removed after that call, and the
        // window is opened later still because at() closes it.
        if (!c.target) GuideManager::getInstance()->currentGuideTarget(nullptr);
        if (c.window) openWindow(rt::make<rt::DynObject>(), u"treasureMapWindow");
        // Read after the stage is set, so that a hide caused by changing the target, scene or
        // window is not counted.
        const int before = hides();
        discover()->hideDiscoverGuide();
        EXPECT_EQ(hides() - before, c.hides);
    }
}

TEST_F(GuideDiscoverStepsTest, TheArrowAtAPoint) {
    watch->take();
    // The point's fractions are cut off: 12.7 becomes 12 and 30.2 becomes 30. The arrow is there
    // at once, without the clock step that arrows given to guideOperate() need.
    discover()->guideScene(rt::make<rt::Point>(12.7, 30.2));
    const auto shown = watch->take();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->arrowX, 12);
    EXPECT_EQ(shown->arrowY, 30);
    EXPECT_EQ(shown->arrow, 3u);
    EXPECT_EQ(shown->arrowType, 2u);
    EXPECT_EQ(shown->arrowTextID, u"040201");
    // The first arrow was already taken from the watch, so an empty result here means that this
    // call added none.
    discover()->guideScene(nullptr);
    EXPECT_FALSE(watch->take()) << "no point shows nothing";
}

}  // namespace guidediscovertest
