// The feature states from the server's lists and the local acknowledgements, and the gated
// elements that follow them: taken out and put back, shown and hidden, acknowledged by click,
// buildings left in place, the boss harbour's icons left alone, the wait for sign-in, and views
// that keep a gate freed when they are dropped.
#include "game/module/feature/FeatureManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "FeatureFixture.h"
#include "game/common/WindowName.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureData.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/InputDriver.h"
#include "support/SingletonChecks.h"

namespace {

using game::common::Common;
using game::module::feature::FeatureBasic;
using game::module::feature::FeatureData;
using game::module::feature::FeatureManager;
using game::module::feature::FeatureStore;
using game::module::feature::FeatureViewKey;

static_assert(ClosedSingleton<FeatureManager>);

constexpr std::uint32_t SHOW = FeatureManager::SHOW, HIDE = FeatureManager::HIDE, FEATURE = FeatureManager::FEATURE;

class FeatureManagerTest : public FeatureFixture {
protected:
    // Every key the table knows.
    static std::set<rt::String> allKeys() {
        // Neither source is enough alone: a named key need not have a row in the table, and the
        // rows hold more entries than there are named keys. The set merges the keys found in both.
        const auto viewKeys = FeatureViewKey::all();
        std::set<rt::String> keys(viewKeys.begin(), viewKeys.end());
        for (std::uint32_t id = 1; id <= 81; ++id)
            if (auto list = FeatureData::getInstance()->getViewArrayByID(id))
                for (const rt::Value& k : list->items()) keys.insert(rt::toString(k));
        return keys;
    }
    // Sets the user id before it announces it, so that a gate woken by getUID finds the id already
    // in place.
    static void signInLater() {
        Common::uid() = u"u42";
        game::mvc::control::MvcEventDispatcher::dispatchEvent(u"main", rt::make<game::mvc::control::MvcEvent>(u"getUID"));
    }
};

TEST_F(FeatureManagerTest, StatesFollowTheListsAndTheAcknowledgements) {
    const std::set<rt::String> exchange = {u"exchangeTab", u"bottom_icon_exchange", u"building_exchange", u"cd_trade"};
    const std::set<rt::String> church = {u"bottom_icon_church", u"blessTab", u"fragmentTab", u"building_church"};
    struct Case {
        const char* name;
        std::vector<int> shows, activations;
        std::set<rt::String> acknowledged;
        std::map<rt::String, std::uint32_t> expected;  // every other key: HIDE
    };
    // Gives one state to a whole group of keys. Keys left out of the map are expected to be HIDE,
    // so a case names just what it opens.
    auto all = [](const std::set<rt::String>& keys, std::uint32_t s) {
        std::map<rt::String, std::uint32_t> m;
        for (const auto& k : keys) m[k] = s;
        return m;
    };
    // Every id the server can send: the keys without a row (building_square and the two
    // discovery buttons) stay locked.
    std::vector<int> everyId;
    std::set<rt::String> everyRowKey;
    for (std::uint32_t id : game::module::feature::FeatureName::all()) everyId.push_back(static_cast<int>(id));
    // An id of 0 means no row, so such keys stay out of this set and the "everything open" case
    // expects them to be HIDE even with every id sent.
    for (const auto& key : allKeys())
        if (FeatureData::getInstance()->getIDByViewKey(key) != 0) everyRowKey.insert(key);
    // An acknowledgement counts for one key, not for the feature: id 61 activates four keys, the
    // clicked one becomes SHOW and the other three stay FEATURE.
    auto churchAcked = all(church, FEATURE);
    churchAcked[u"bottom_icon_church"] = SHOW;
    const Case cases[] = {
        {"nothing open", {}, {}, {}, {}},
        {"shown", {2}, {}, {}, all(exchange, SHOW)},
        {"activated", {}, {61}, {}, all(church, FEATURE)},
        {"activated and acknowledged once", {}, {61}, {u"bottom_icon_church"}, churchAcked},
        {"in both lists: the activation wins", {61}, {61}, {}, all(church, FEATURE)},
        {"everything open", everyId, {}, {}, all(everyRowKey, SHOW)},
        {"ids without keys", {38, 64, 67}, {999}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from new managers. The case with the activation in both lists depends
        // on this: it expects FEATURE for bottom_icon_church, which the case before it has marked
        // as acknowledged.
        rt::Singletons::reset();
        SetUp();
        // Marked before the lists are applied, as for a player who acknowledged the element
        // earlier and now receives the same activation again.
        for (const auto& key : c.acknowledged) FeatureStore::mark(FeatureStore::FEATURE, key);
        open(c.shows, c.activations);
        for (const auto& key : allKeys()) {
            auto it = c.expected.find(key);
            EXPECT_EQ(state(key), it != c.expected.end() ? it->second : HIDE) << key.toUtf8();
        }
        EXPECT_EQ(state(game::common::WindowName::KUAFU_CHAMPIONSHOP_TAB), SHOW) << "always open";
    }
    // One log line each, because 38 and 999 are sent by the last case alone; everyId lacks 38,
    // which is not a feature id. The two texts also differ by list: 38 came in shows, 999 in
    // activations.
    EXPECT_EQ(logsContaining("_showFun ID haven't array!38"), 1u);
    EXPECT_EQ(logsContaining("null featureManager999"), 1u);
    // Guards the "everything open" case: if one of these keys gained a row, it would join
    // everyRowKey and that case would silently start to expect SHOW for it.
    for (const char16_t* locked : {u"building_square", u"discover_click_button", u"discover_confirm_button_in_black"})
        EXPECT_FALSE(everyRowKey.count(locked));
}

// Both gates hang on feature 61, so the test can show that a click changes the clicked key and
// leaves its sibling as it was. The click does three things at once: it stores the mark, turns the
// state to SHOW and drops the registration.
TEST_F(FeatureManagerTest, AClickAcknowledgesTheElementForGood) {
    auto icon = gateOn(u"churchIcon", FeatureViewKey::BOTTOM_ICON_CHURCH);
    auto bless = gateOn(u"blessTab", u"blessTab");
    EXPECT_FALSE(icon->target()->parent()) << "locked: out of its parent";
    open({}, {61});
    ASSERT_EQ(icon->target()->parent().get(), screen.get()) << "open: put back";
    EXPECT_TRUE(icon->visible()) << "no movie setting: shown at once";

    input().clickOn(*icon->target());
    EXPECT_TRUE(acknowledged(u"bottom_icon_church"));
    EXPECT_EQ(state(u"bottom_icon_church"), SHOW);
    EXPECT_EQ(state(u"blessTab"), FEATURE);
    EXPECT_FALSE(FeatureManager::getInstance()->featureDict.count(u"bottom_icon_church")) << "no longer registered";

    // The server goes on sending 61 as an activation after the click. The stored mark has to
    // outweigh it, or the element would be announced as new with each update.
    open({}, {61});
    EXPECT_EQ(state(u"bottom_icon_church"), SHOW);
    for (const char16_t* key : {u"blessTab", u"fragmentTab", u"building_church"}) EXPECT_EQ(state(key), FEATURE);
    // A later click finds no registration: nothing else is acknowledged.
    input().clickOn(*icon->target());
    EXPECT_FALSE(acknowledged(u"blessTab"));
}

// Both gates belong to feature 2 and receive the same lists, so the difference in outcome comes
// from the kind of element: the icon follows the state, while the building keeps its parent and
// whatever visibility its screen last gave it.
TEST_F(FeatureManagerTest, DroppingAFeatureHidesItsElementsButNotItsBuildings) {
    auto icon = gateOn(u"exchangeIcon", FeatureViewKey::BOTTOM_ICON_EXCHANGE);
    auto building = gateOn(u"exchangeBuilding", FeatureViewKey::BUILDING_EXCHANGE);
    EXPECT_EQ(building->target()->parent().get(), screen.get()) << "a building stays in its parent";
    EXPECT_TRUE(building->visible()) << "and visible";
    open({2}, {});
    EXPECT_TRUE(icon->visible());
    building->visible(false);  // its screen greys it out and hides it for its own reasons
    open({}, {});
    EXPECT_EQ(state(u"bottom_icon_exchange"), HIDE);
    EXPECT_FALSE(icon->visible());
    EXPECT_FALSE(building->visible()) << "left as its screen set it";
    building->visible(true);
    EXPECT_TRUE(building->visible()) << "a building takes its screen's value even when locked";
    // The same call as on the building, with the opposite result: an icon's setter is filtered by
    // the feature's state, so true has no effect while the state is HIDE.
    icon->visible(true);
    EXPECT_FALSE(icon->visible()) << "the setter never reveals a locked element";
    EXPECT_EQ(building->target()->parent().get(), screen.get());
}

TEST_F(FeatureManagerTest, TheBossHarbourLeavesTheAutotradeAndDiscoverIconsAlone) {
    auto harbor = rt::make<game::vo::harbor::HarborSimpleVO>();
    // The harbour is set before any gate is made or list applied, so each update in this test
    // already sees it.
    harbor->harbor_id = 28;
    game::model::MainModelLocator::getInstance()->main->harbor(harbor);
    auto autotrade = gateOn(u"autotrade", FeatureViewKey::BOTTOM_ICON_AUTOTRADE, false);
    auto discover = gateOn(u"discover", FeatureViewKey::BOTTOM_ICON_DISCOVER, false);
    auto supply = gateOn(u"supply", FeatureViewKey::BOTTOM_ICON_SUPPLY, false);
    // Set on the targets directly, because the gate's own setter would refuse to show a locked
    // icon. All three start visible and locked; supply is the control that shows the update does
    // hide an icon outside the exception.
    autotrade->target()->setVisible(true);
    discover->target()->setVisible(true);
    supply->target()->setVisible(true);
    open({}, {});
    EXPECT_TRUE(autotrade->visible());
    EXPECT_TRUE(discover->visible());
    EXPECT_FALSE(supply->visible());
}

TEST_F(FeatureManagerTest, AWrapperBuiltBeforeSignInWaitsForTheUserId) {
    // Has to be empty before the gate is made, since the gate decides at that point whether to
    // register or to wait for getUID.
    Common::uid() = u"";
    auto icon = gateOn(u"innIcon", FeatureViewKey::BOTTOM_ICON_INN);
    // The feature opens while the gate is not registered, so the update cannot reach the element.
    // The gate must pick up the state by itself once it registers.
    open({22}, {});
    EXPECT_FALSE(FeatureManager::getInstance()->featureDict.count(u"bottom_icon_inn"));
    EXPECT_FALSE(icon->visible());
    EXPECT_EQ(icon->target()->parent().get(), screen.get()) << "not taken out before it registers";
    signInLater();
    EXPECT_TRUE(FeatureManager::getInstance()->featureDict.count(u"bottom_icon_inn"));
    EXPECT_EQ(icon->target()->parent().get(), screen.get()) << "taken out and put back";
    EXPECT_TRUE(icon->visible());
    signInLater();  // a second sign-in changes nothing
    EXPECT_EQ(icon->target()->parent().get(), screen.get());
}

TEST_F(FeatureManagerTest, AWrapperGoneWhileWaitingForTheUserIdIsHarmless) {
    Common::uid() = u"";
    auto icon = gateOn(u"innIcon", FeatureViewKey::BOTTOM_ICON_INN);
    // The test holds the sole reference, so the reset must free the wrapper. A waiting listener
    // that owned it would keep it alive until sign-in, or for good if none came.
    std::weak_ptr<FeatureBasic> gone = icon.shared();
    icon.reset();
    EXPECT_TRUE(gone.expired());
    signInLater();
    EXPECT_FALSE(FeatureManager::getInstance()->featureDict.count(u"bottom_icon_inn"));
    // Nothing may stay subscribed for the lost wrapper, or each dropped view would leave a
    // listener behind on "main".
    EXPECT_FALSE(game::mvc::control::MvcEventDispatcher::getInstance(u"main")->hasEventListener(u"getUID"));
}

// The gate is made while the element has no parent, so there is nothing to take it out of yet. It
// has to notice the arrival on the stage and remember that parent for the later opening.
TEST_F(FeatureManagerTest, AnElementAddedToTheStageLaterIsTakenOutUntilItOpens) {
    auto loose = rt::make<rt::Sprite>();
    auto gate = FeatureBasic::creatFeature(loose, FeatureViewKey::BOTTOM_ICON_GUILD);
    screen->addChild(loose);
    EXPECT_FALSE(loose->parent()) << "taken out when it reaches the stage";
    open({16}, {});
    EXPECT_EQ(loose->parent().get(), screen.get());
    EXPECT_TRUE(loose->visible());
    // Hides the element although 16 is still in the shows list: the clearing acts on the
    // registered elements and does not wait for new lists.
    FeatureManager::getInstance()->clearAllFeatureShow();
    EXPECT_FALSE(loose->visible());
}

// A view that keeps the gate of its own child: the gate remembers the view without keeping it.
class GatingView : public rt::Sprite {
    RT_CLASS(GatingView, rt::Sprite)
public:
    // The view is not on the stage yet, so the locked icon stays its child here and is taken out
    // when the view itself is added. The gate then needs to know the view to put the icon back.
    GatingView() {
        addChild(icon);
        gate = FeatureBasic::creatFeature(icon, FeatureViewKey::BOTTOM_ICON_GUILD);
    }
    // The view holds its icon, which therefore survives while the gate has it out of the display
    // list.
    rt::Ref<rt::Sprite> icon = rt::make<rt::Sprite>();
    rt::Ref<FeatureBasic> gate;
};
RT_DEFINE_CLASS(GatingView, "testsupport.GatingView") {}

// The view owns the gate. If the gate owned the view as the parent to return to, the two would
// keep each other alive and neither would be freed.
TEST_F(FeatureManagerTest, AViewKeepingTheGateOfItsOwnLockedChildIsFreed) {
    std::weak_ptr<GatingView> gone;
    {
        auto view = rt::make<GatingView>();
        screen->addChild(view);
        ASSERT_FALSE(view->icon->parent()) << "taken out on reaching the stage";
        screen->removeChild(view);
        // Taken while the view is alive; the end of the block then drops the last reference the
        // test holds.
        gone = view.shared();
    }
    EXPECT_TRUE(gone.expired());
    open({16}, {});  // the feature opens with the view gone: nothing to put back
}

// A view that keeps the gate made on itself, as a building, a cool-down row or the popular icon
// does.
class SelfGatedView : public rt::Sprite {
    RT_CLASS(SelfGatedView, rt::Sprite)
public:
    // Called after the view has been made and not from its constructor, since the view passes a
    // reference to itself. The gate's target is thus its own owner, and a strong reference back
    // would form a cycle.
    void init(const rt::String& key) { gate = FeatureBasic::creatFeature(self<rt::DisplayObject>(), key); }
    rt::Ref<FeatureBasic> gate;
};
RT_DEFINE_CLASS(SelfGatedView, "testsupport.SelfGatedView") {}

TEST_F(FeatureManagerTest, AViewKeepingItsOwnGateIsFreedWhenDropped) {
    struct Case {
        const char* name;
        const char16_t* key;
        std::vector<int> shows;
    };
    const Case cases[] = {{"locked: taken out of its parent", FeatureViewKey::BOTTOM_ICON_GUILD, {}},
                          {"open: in its parent", FeatureViewKey::BOTTOM_ICON_INN, {22}}};
    const auto& manager = FeatureManager::getInstance();
    // There is no reset between the cases, so the registrations of both dropped views remain
    // together for the last step of the test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.shows, {});
        std::weak_ptr<SelfGatedView> gone;
        {
            auto view = rt::make<SelfGatedView>();
            screen->addChild(view);
            // The view is on the screen before its gate is made, so a locked one is taken out
            // within this call.
            view->init(c.key);
            ASSERT_TRUE(manager->featureDict.count(c.key));
            // An empty shows list doubles as the mark of the locked case, where the view must have
            // neither a parent nor visibility.
            EXPECT_EQ(view->parent() == screen, !c.shows.empty());
            EXPECT_EQ(view->visible(), !c.shows.empty());
            if (view->parent()) screen->removeChild(view);
            gone = view.shared();
        }
        EXPECT_TRUE(gone.expired());
        // The dictionary entry outlives the view, so code that walks the registrations has to
        // expect a null target.
        EXPECT_FALSE(manager->featureDict.at(c.key)->target()) << "the registration left behind holds no view";
    }
    // The registrations left behind take every later state without a view to show.
    open({16, 22}, {});
    manager->clearAllFeatureShow();
    EXPECT_EQ(screen->numChildren(), 0);
}

}  // namespace
