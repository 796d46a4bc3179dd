/*
 * Checks the main model's locator: its two region tests, the lifetime of its state and bindings,
 * the replacing of a ship, and what a new task id sets off. The tests change the main state held
 * by the locator and look at the result there. The lifetime tests drop the singleton and check
 * what is left of objects they still hold or watch. The task tests look from outside, at marks in
 * the player's store and at recorded page views.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/model/MainModelLocator.h"
#include "game/module/story/StoryMovieManager.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/utils/HashMap.h"
#include "game/utils/SharedObjectManager.h"
#include "game/utils/bind/BindUtils.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "rt/DynObject.h"
#include "rt/Singleton.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "FakeShipSource.h"
#include "ModelStaticSource.h"
#include "support/Json.h"
#include "support/Analytics.h"
#include "support/SingletonChecks.h"
#include "support/TempDir.h"

namespace {

using testsupport::json;

// Each row sets both regions and then asks both questions. Harbour region 9 beside scene region 1
// is new only for isNewSea, and the reverse only for isNewSea2. In the last row, with harbour
// region 10 and scene region 0, both answer true.
TEST(MainModelLocatorTest, NewSeaByTheHarboursRegionAndByTheNavigationScenesRegion) {
    using game::module::navigate::NavigateBtnScene;
    struct Case { bool harbor; std::uint32_t harborRegion, sceneRegion; bool newSea, newSea2; };
    const Case cases[] = {
        {false, 0, 9, false, false},  // no harbour: false either way
        {true, 1, 1, false, false},
        {true, 9, 1, true, false},
        {true, 1, 9, false, true},
        {true, 10, 0, true, true},
    };
    auto& locator = game::model::MainModelLocator::getInstance();
    for (const Case& c : cases) {
        // Stays null in the row without a harbour, and storing that null clears any harbour the
        // state held before.
        rt::Ref<game::vo::harbor::HarborSimpleVO> harbor;
        if (c.harbor) {
            harbor = rt::make<game::vo::harbor::HarborSimpleVO>();
            harbor->region_id = c.harborRegion;
        }
        locator->main->harbor(harbor);
        NavigateBtnScene::region_id() = c.sceneRegion;
        EXPECT_EQ(locator->isNewSea(), c.newSea) << c.harborRegion << "/" << c.sceneRegion;
        EXPECT_EQ(locator->isNewSea2(), c.newSea2) << c.harborRegion << "/" << c.sceneRegion;
    }
}

// An open window is named by the current-window record and binds to the main state; when the
// model goes, neither may keep the other alive.
TEST(MainModelLocatorTest, AnOpenWindowBoundToTheStateGoesWithTheModel) {
    using game::model::MainModelLocator;
    // A weak pointer watches the window without owning it, so it expires as soon as the last real
    // owner lets go.
    std::weak_ptr<rt::Object> window;
    {
        const auto& locator = MainModelLocator::getInstance();
        auto w = rt::make<rt::DynObject>();
        // This closes a ring: the state names the record, the record names the window, and the
        // window holds a binding on the state. Unless one link is weak or is cut when the locator
        // goes, the objects would keep each other alive.
        w->set(u"binding", rt::Value(rt::Ref<rt::Object>(game::utils::bind::BindUtils::bindSetter(
                               [](const rt::Value&) {}, locator->main, u"role", false))));
        auto record = rt::make<rt::DynObject>();
        record->set(u"instance", rt::Value(rt::Ref<rt::Object>(w)));
        locator->main->nowWindow(rt::Value(rt::Ref<rt::Object>(record)));
        window = w.shared();
    }
    // The local references ended with the block above, so what still holds the window here can
    // only come from the model's side.
    rt::Singletons::drop<MainModelLocator>();
    EXPECT_TRUE(window.expired());
}

// The locator follows the role, the task and the QQ record through bindings of its own: a
// state still held after the locator has gone notifies nobody.
TEST(MainModelLocatorTest, ItsBindingsGoWithIt) {
    using game::model::MainModelLocator;
    using game::utils::bind::DataChangeEvent;
    // These references keep both state objects alive after the locator is dropped, so a listener
    // left behind on them would still be found.
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<game::vo::main::QQVO> qq;
    {
        const auto& locator = MainModelLocator::getInstance();
        main = locator->main;
        qq = locator->qq;
    }
    // Both must have a listener beforehand, otherwise the checks after the drop would pass without
    // proving anything.
    ASSERT_TRUE(main->hasEventListener(DataChangeEvent::CHANGE));
    ASSERT_TRUE(qq->hasEventListener(DataChangeEvent::CHANGE));
    rt::Singletons::drop<MainModelLocator>();
    EXPECT_FALSE(main->hasEventListener(DataChangeEvent::CHANGE));
    EXPECT_FALSE(qq->hasEventListener(DataChangeEvent::CHANGE));
    main->taskID(7);  // reaches no locator
}

TEST(MainModelLocatorTest, UpdataShipReplacesTheListEntryAndTheKeyIndexAndSelectsTheShip) {
    modeltest::FakeShipSource::install();
    const auto& locator = game::model::MainModelLocator::getInstance();
    auto main = locator->main;
    // Two ships are listed, so the update of "a" has a neighbour that must keep its place.
    main->ships(main->getShipsHashMap(json(R"([{"role_ship_id":"a","name":"old"},{"role_ship_id":"b"}])")));
    locator->updataShip(json(R"({"role_ship_id":"a","name":"new"})"));
    auto ships = main->ships();
    ASSERT_EQ(ships->length(), 2);
    // The objects are compared, not their names: the place in the list, the key index and the
    // selection must all lead to the same new ship. Replacing only one of them would leave the old
    // "a" reachable by another way.
    EXPECT_EQ(ships->getValueByIndex(0).as<game::vo::shipyard::ShipSimpleVO>(), main->selectShip());
    EXPECT_EQ(ships->getValueByKey(rt::Value(u"a")).as<game::vo::shipyard::ShipSimpleVO>(), main->selectShip());
    // An unknown ship is not added, neither to the list nor to the key index. Of the selection,
    // the check asks only that there is one, not which ship it is.
    locator->updataShip(json(R"({"role_ship_id":"z"})"));
    EXPECT_EQ(ships->length(), 2);
    EXPECT_TRUE(ships->getValueByKey(rt::Value(u"z")).isNull());
    EXPECT_TRUE(main->selectShip());
}

// Tasks 13 and 14, each naming movie 9999 (which the movie table lacks).
class TaskMovieSource : public modeltest::ModelStaticSource {
public:
    // Replaces the task table alone; each other name goes on to the base source, which answers
    // null for tables it does not know.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"TaskStaticData")
            return testsupport::json(R"([{"task_id":13,"m_id":9999},{"task_id":14,"m_id":9999}])");
        return ModelStaticSource::getJson(name, keep);
    }
};

// A new task id: its movie once a scene has been shown, and the guide funnel's accept step
// (reported once per task) in every case.
class MainModelLocatorTaskTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        game::common::CommonNew::service() = u"http://game.example/s1/";
        // The marks are stored per player, and movies() reads them back under this same id, so it
        // has to be set before a task changes.
        game::common::Common::uid() = u"u7";
        testsupport::startAnalytics();
        modeltest::ModelStaticSource::install();
        // Must follow install(), which puts a plain source in the same place and would overwrite
        // this one.
        game::common::CommonNew::res() = rt::make<TaskMovieSource>();
    }
    // The tasks whose movie was asked for: each one's "TaskMovie" mark in the player's store
    // (tasks 13 and 14 name a movie the table lacks, so nothing plays).
    static std::vector<std::string> movies() {
        std::vector<std::string> out;
        // The result is in the order of these ids, not in the order in which the movies were asked
        // for. That is why the last check in the test expects 13 before 14 although 14 came first.
        for (std::uint32_t id : {13u, 14u}) {
            const rt::String key = rt::String(u"TaskMovie") + rt::numberToString(id);
            if (rt::toBoolean(game::utils::SharedObjectManager::read(game::common::Common::sharedObjectKey(),
                                                                     game::common::Common::uid(), u"task", key)))
                out.push_back(key.toUtf8());
        }
        return out;
    }
    static std::size_t accepts() {
        std::size_t n = 0;
        // Each comparison adds 1 or 0, so the sum is the number of page views with this step in
        // their path, whatever task caused them.
        for (const auto& path : testsupport::pageviews()) n += path.find("/dialogue_ten_accept_task") != std::string::npos;
        return n;
    }
};

TEST_F(MainModelLocatorTaskTest, ANewTaskPlaysItsMovieOnceASceneIsShownAndReachesTheGuideFunnel) {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    main->taskID(13);
    EXPECT_EQ(movies(), std::vector<std::string>{}) << "no scene shown yet";
    EXPECT_EQ(accepts(), 1u) << "the funnel hears of it before any scene";
    // Showing a scene does not make up for the movie of task 13, which was passed over earlier:
    // after the next task only the mark of 14 is there.
    main->nowScene(2);
    main->taskID(14);
    EXPECT_EQ(movies(), std::vector<std::string>{"TaskMovie14"});
    main->taskID(14);
    EXPECT_EQ(movies().size(), 1u) << "the same id again is no change";
    // Going back to 13 is a change from 14, so its movie is asked for now that a scene has been
    // shown.
    main->taskID(13);
    EXPECT_EQ(movies(), (std::vector<std::string>{"TaskMovie13", "TaskMovie14"}));
    // The total covers the whole run of 13, 14, 14 and 13. The one report came from the first
    // step, and the return to 13 adds no second.
    EXPECT_EQ(accepts(), 1u) << "the accept step is reported once per task";
}

}  // namespace
