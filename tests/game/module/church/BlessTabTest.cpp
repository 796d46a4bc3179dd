// The church window and its blessing tab on the bundled Church.xml and church library: opening
// on the first tab, the requests of the showing and the buttons, the priests sorted with the
// guide's re-check and the first priest's point, the skip box through the local store, the
// pick-up flights (all, only the missing, none while skipping; the flight times), the automatic
// sale's removals one at a time, and closing or destroying the window mid-flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/events/church/GetBlessUiEvent.h"
#include "game/events/church/OneKeyDonateBlessEvent.h"
#include "game/events/church/PickUpAllBlessEvent.h"
#include "game/events/church/SellAllBlessEvent.h"
#include "game/model/ChurchModelLocator.h"
#include "game/module/church/BlessListItem.h"
#include "game/module/church/BlessTab.h"
#include "game/module/church/Church.h"
#include "game/module/church/PriestListItem.h"
#include "game/module/guide/GuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/church/BlessItemVO.h"
#include "game/vo/church/BlessManageVO.h"
#include "game/vo/church/PriestsVO.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/Singletons.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "rt/kit/ObjectPool.h"
#include "rt/tween/TweenMax.h"
#include "support/GuideWatch.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TapPoint.h"
#include "support/TempDir.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::church::BlessListItem;
using game::module::church::BlessTab;
using game::module::church::Church;
using game::utils::HashMap;
using game::vo::church::BlessItemVO;
using game::vo::church::BlessManageVO;
using game::vo::church::PriestsVO;

// Drives the church window through the shared blessing model: a test puts priests and blessings
// into it, bumps one of its flags and reads the tab's lists, copies and buttons back. Requests
// travel the other way, as events on the church channel, where listeners added in SetUp note each
// as a short text in `sent` and stop it there. Layout, static kinds, model and listeners must be
// in place before shown() opens the window, because opening already sends a request. The skip
// switch is static on the tab, so it outlives a window and the tests that depend on it set it
// themselves.
class BlessTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
        const std::string xml =
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Church.xml");
        // UIC_CHURCH() hands out a reference, so this assignment replaces the layout for the whole
        // process. It has to happen before the first Church::instance(), which builds on it.
        Constants::UIC_CHURCH() = rt::XML::parse(rt::String::fromUtf8(xml));
        // Kinds 100 and 101 are sold automatically (type 0), 102 is kept (type 1).
        auto res = testsupport::JsonResource::install();
        // The table must be installed before initStaticData() reads it. The types matter to the
        // sale test: kinds 100 and 101 can be removed, 102 has to survive.
        res->json[u"ItemStaticData"] = testsupport::json(
            R"({"blessings":[{"item_id":100,"type":0,"rare":2,"name":"b0","title":"Sold"},
                {"item_id":101,"type":0,"rare":3,"name":"b1","title":"Sold too"},
                {"item_id":102,"type":1,"rare":4,"name":"b2","title":"Kept"}]})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        // This is the same object the tab listens to, not a copy, so setting a field and bumping a
        // flag here reaches an open tab directly.
        model = game::model::ChurchModelLocator::getInstance()->bless;
        open({game::module::feature::FeatureName::CHURCH_BLESS}, {});
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_CHURCH);
        // The text is captured by value because the closure outlives this call. The triple of id,
        // `this` and u"sent" is the listener's key, and TearDown needs exactly that triple to
        // remove it again.
        const auto record = [this, channel](const char16_t* id, std::string text) {
            channel->addEventListener(id, this, u"sent", [this, text](rt::Event& e) {
                sent.push_back(text);
                e.stopImmediatePropagation();
            });
        };
        record(game::events::church::GetBlessUiEvent::EVENT_ID, "get");
        record(game::events::church::PickUpAllBlessEvent::EVENT_ID, "pick all");
        record(game::events::church::SellAllBlessEvent::EVENT_ID, "sell all");
        // This event needs its own listener because its text depends on the payload: isAutoSell
        // true gives "one key selling", false gives just "one key". The cast relies on this id
        // being sent only with this event type.
        channel->addEventListener(game::events::church::OneKeyDonateBlessEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<game::events::church::OneKeyDonateBlessEvent&>(e);
            sent.push_back(std::string("one key") + (ev.isAutoSell ? " selling" : ""));
            e.stopImmediatePropagation();
        });
    }
    void TearDown() override {
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_CHURCH);
        // The channel is looked up by name and lives on after the test, while the closures hold
        // `this`. Every id added in SetUp must be listed here, or a later event would call into a
        // fixture that is gone.
        for (const char16_t* id : {game::events::church::GetBlessUiEvent::EVENT_ID, game::events::church::PickUpAllBlessEvent::EVENT_ID,
                                   game::events::church::SellAllBlessEvent::EVENT_ID,
                                   game::events::church::OneKeyDonateBlessEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        BuyPanelFixture::TearDown();
    }
    // Opens the single church window and lets a second of opening time pass before handing out its
    // tab. Closing does not destroy the window, so a tab kept from an earlier call is still the
    // live one after a second call.
    rt::Ref<BlessTab> shown(const rt::String& tab = WindowName::CHURCH_RELIEF_TAB) {
        auto w = Church::instance();
        ui->openWindow(w, tab);
        advance(1000);
        return w->getBlessTab();
    }
    // Drawn blessings "id:kind" in order, as the church state reply leaves them.
    static rt::Ref<HashMap> drawn(const std::vector<std::pair<int, int>>& rows) {
        // Each pair becomes a reply row and goes through the value object's own parser: {2, 102}
        // turns into {"blessing_id":2,"item_id":102}.
        auto map = rt::make<HashMap>();
        for (auto [id, kind] : rows)
            map->add(rt::Value(BlessItemVO::getInstanceByObject(testsupport::json(
                R"({"blessing_id":)" + std::to_string(id) + R"(,"item_id":)" + std::to_string(kind) + "}"))));
        return map;
    }
    // Every priest made here takes coins and is titled P plus its id, so id 3 is "P3".
    static rt::Ref<HashMap> priests(const std::vector<int>& ids) {
        auto map = rt::make<HashMap>();
        for (int id : ids)
            map->add(rt::Value(PriestsVO::getInstanceByObject(testsupport::json(
                R"({"id":)" + std::to_string(id) + R"(,"title":"P)" + std::to_string(id) + R"(","is_allow_coins":true})"))));
        return map;
    }
    // Both maps are set before the bump, since the redraw happens in response to it. Only the
    // blesses flag is raised, and the priests are redrawn by it too. The default ids come
    // unsorted, so a list that reads 1, 2, 3 shows that the tab did the sorting.
    void state(const std::vector<std::pair<int, int>>& rows, const std::vector<int>& ids = {3, 1, 2}) {
        model->priests = priests(ids);
        model->blesses = drawn(rows);
        model->bump(BlessManageVO::Flag::blesses);
    }
    // Serves both lists: each child is tried as a blessing row and as a priest row, and at most
    // one cast fits. Children of another type or without data are skipped, and the ids come in
    // child order, which lets the callers check sorting as well as content.
    static std::vector<std::uint32_t> shownIds(const rt::Ref<game::components::velmarComponents::List>& list) {
        std::vector<std::uint32_t> ids;
        for (std::int32_t i = 0; i < list->numChildren(); ++i) {
            if (auto row = rt::as<BlessListItem>(list->getChildAt(i)); row && row->vo()) ids.push_back(row->vo()->blessing_id);
            if (auto row = rt::as<game::module::church::PriestListItem>(list->getChildAt(i)); row && row->vo())
                ids.push_back(row->vo()->id);
        }
        return ids;
    }
    rt::Ref<BlessManageVO> model;
    std::vector<std::string> sent;
};

TEST_F(BlessTabTest, OpeningWithoutATabShowsTheBlessingTabAndAsksForTheChurchState) {
    auto tab = shown();
    auto w = Church::existing();
    ASSERT_TRUE(w->panel());
    EXPECT_EQ(w->panel().get(), tab.get());
    // Comparing the whole vector also proves that opening sends the request once and nothing else.
    EXPECT_EQ(sent, (std::vector<std::string>{"get"}));
    EXPECT_FALSE(tab->oneBlessBtn->visible());
    EXPECT_EQ(w->getBlessPoint(), nullptr);  // no priest yet

    // The watch is armed after the opening and just before the redraw, so the check seen further
    // down belongs to the priests' arrival and not to the window's showing.
    testsupport::armGuideCheck();
    state({{1, 100}, {2, 102}});
    EXPECT_EQ(shownIds(tab->priestList()), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(shownIds(tab->blessList()), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_TRUE(testsupport::guideAsked());
    auto point = w->getBlessPoint();
    ASSERT_TRUE(point);
    auto first = tab->priestList()->getChildAt(0);
    // The expected point is built up from the nested offsets: the list's place in the tab plus the
    // row's place in the list, moved 25 to the right, then turned into stage coordinates by the
    // tab.
    const rt::Point expected = tab->localToGlobal(
        rt::Point(tab->priestList()->x() + first->x() + 25, tab->priestList()->y() + first->y()));
    EXPECT_DOUBLE_EQ(point->x, expected.x);
    EXPECT_DOUBLE_EQ(point->y, expected.y);

    model->isShowOneKeyBlessBtn(true);
    EXPECT_TRUE(tab->oneBlessBtn->visible());
    for (auto [button, text] : std::vector<std::pair<rt::Ref<game::components::Button>, std::string>>{
             {tab->oneBlessBtn, "one key selling"}, {tab->onePickBtn, "pick all"}, {tab->oneSellBtn, "sell all"}}) {
        // Clearing before each press means the comparison fails both when a button sends twice and
        // when the press reaches a different button.
        sent.clear();
        input().clickOn(*button);
        EXPECT_EQ(sent, (std::vector<std::string>{text})) << text;
        sent.clear();  // the skip box's label stands clear of the buttons: a tap at each reaches it
        testsupport::tapAt(input(), *button);
        EXPECT_EQ(sent, (std::vector<std::string>{text})) << text << " at its point";
    }
    // While the list is hidden its flag redraws nothing; leaving stops the one-key rounds.
    model->stopAutoBless = false;
    // stopAutoBless was set to false just above, so the true read after closing can only come from
    // leaving the tab.
    input().clickOn(*tab->backBtn);
    advance(1000);
    EXPECT_FALSE(ui->openWindows.size());
    EXPECT_TRUE(model->stopAutoBless);
    // The new map holds only blessing 9, yet the list must still read 1, 2: the hidden tab kept
    // its old rows although the model had changed and its flag was raised.
    model->blesses = drawn({{9, 100}});
    model->bump(BlessManageVO::Flag::blesses);
    EXPECT_EQ(shownIds(tab->blessList()), (std::vector<std::uint32_t>{1, 2}));
}

TEST_F(BlessTabTest, TheSkipBoxIsRestoredFromTheStoreAndSetsTheSkipSwitch) {
    using game::common::Common;
    // The stored choice has to be written before the window opens, because the tab takes it up on
    // showing. Writing true makes the restored state differ from an unticked box.
    game::utils::SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), u"church", u"skip", rt::Value(true));
    auto tab = shown();
    EXPECT_TRUE(tab->checkBox()->selected());
    EXPECT_TRUE(BlessTab::isSikpChurchMc());
    input().clickOn(*tab->checkBox());
    EXPECT_FALSE(tab->checkBox()->selected());
    EXPECT_FALSE(BlessTab::isSikpChurchMc());
    const auto stored = game::utils::SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), u"church", u"skip");
    // The type is checked first so that a missing entry fails here instead of passing as false.
    EXPECT_TRUE(stored.isBoolean() && !stored.asBoolean());
    ui->closeWindow(Church::existing());
    // The second showing restores from the store again. It must now find the false written by the
    // click, not the true this test began with.
    shown();
    EXPECT_FALSE(tab->checkBox()->selected());
    EXPECT_FALSE(BlessTab::isSikpChurchMc());
}

TEST_F(BlessTabTest, APickUpFliesTheRowsMissingFromWhatRemains) {
    // `remaining` is what is left after the pick-up, and `flown` lists the shown rows absent from
    // it: with 1, 2, 3 shown and 1, 3 remaining, only 2 flies. When skipping, nothing flies
    // although all three rows are gone.
    struct Case {
        const char* name;
        bool skip;
        std::vector<std::pair<int, int>> remaining;
        std::vector<std::uint32_t> flown;
    } cases[] = {
        {"all picked up", false, {}, {1, 2, 3}},
        {"one picked up", false, {{1, 100}, {3, 102}}, {2}},
        {"skipping", true, {}, {}},
    };
    auto tab = shown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlessTab::isSikpChurchMc() = c.skip;
        // Each case starts again from three rows, because the pick-up before it replaced the
        // model's blessings with its own remainder.
        state({{1, 100}, {2, 101}, {3, 102}});
        model->blessesPick = drawn(c.remaining);
        // The flag's value is kept to show that a pick-up also raises the blesses flag, which
        // tells other listeners that the list has changed.
        const auto before = model->blessesFlag();
        model->bump(BlessManageVO::Flag::blessesPick);
        std::vector<std::uint32_t> flown;
        // The copies are children of the tab itself and not of the list, so they can cross it
        // while the list is already redrawn with the remainder. One tween per copy means no second
        // flight competes for the same object.
        for (const auto& copy : tab->pickUpArray()) {
            flown.push_back(copy->vo()->blessing_id);
            EXPECT_EQ(copy->parent().get(), tab.get());
            EXPECT_FALSE(copy->pickTxt->visible());
            auto tweens = rt::tween::TweenMax::getTweensOf(copy);
            ASSERT_EQ(tweens.size(), 1u);
        }
        EXPECT_EQ(flown, c.flown);
        // Pointers are compared here: the model takes over the very map of the remainder and does
        // not merge it into the old one.
        EXPECT_EQ(model->blesses.get(), model->blessesPick.get());
        EXPECT_NE(model->blessesFlag(), before);
        std::vector<std::uint32_t> left;
        for (auto [id, kind] : c.remaining) left.push_back(static_cast<std::uint32_t>(id));
        EXPECT_EQ(shownIds(tab->blessList()), left);
        // This outlasts the longest flight of two seconds. Landed copies are hidden but stay in
        // the array, so they can still be inspected here.
        advance(2100);
        for (const auto& copy : tab->pickUpArray()) EXPECT_FALSE(copy->visible());
    }
    // The copies of the last flight go back to the pool with the next pick-up.
    BlessTab::isSikpChurchMc() = false;
    state({{1, 100}});
    model->blessesPick = drawn({});
    model->bump(BlessManageVO::Flag::blessesPick);
    EXPECT_EQ(rt::kit::ObjectPool::pooled(BlessListItem::staticClassInfo().name()), 0u);  // the one pooled was reused
    EXPECT_EQ(tab->pickUpArray().size(), 1u);
}

TEST_F(BlessTabTest, AFlightLastsItsDistanceOverTwoHundredWithinHalfASecondAndTwo) {
    struct Case {
        // The cases fit a distance measured to (180, 0). From (180, 300) it is 300 / 200 = 1.5
        // seconds. From (180, 50) it would be 0.25 and is raised to 0.5, and from (1180, 0) it
        // would be 5 and is cut to 2. The point at (-120, 0) lies 300 to the left and also gives
        // 1.5, so the direction does not matter.
        double x, y, seconds;
    } cases[] = {{180, 400, 2}, {180, 50, 0.5}, {180, 300, 1.5}, {180, 0, 0.5}, {1180, 0, 2}, {-120, 0, 1.5}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(BlessTab::flightSeconds(c.x, c.y), c.seconds) << c.x << "," << c.y;
}

TEST_F(BlessTabTest, TheAutomaticSaleRemovesOneTypeZeroBlessingPerFlag) {
    auto tab = shown();
    state({{1, 100}, {2, 102}, {3, 101}, {4, 100}});
    model->isSellOut = false;
    // With isSellOut false the flag must leave all four blessings alone, even though three of them
    // are of type zero.
    model->bump(BlessManageVO::Flag::delet);
    EXPECT_EQ(model->blesses->length(), 4);
    struct Step {
        std::vector<std::uint32_t> shown;
        // Removal runs from the end of the list: 4 goes first, then 3, then 1, while 2 is passed
        // over as type one. The switch stays true as long as a type-zero blessing is left and
        // turns false with the removal of the last one.
        bool sellOut;
    } steps[] = {{{1, 2, 3}, true}, {{1, 2}, true}, {{2}, false}};
    model->isSellOut = true;
    for (const Step& s : steps) {
        advance(1);
        model->bump(BlessManageVO::Flag::delet);
        EXPECT_EQ(shownIds(tab->blessList()), s.shown);
        EXPECT_EQ(model->isSellOut, s.sellOut);
    }
}

TEST_F(BlessTabTest, DestroyingTheWindowMidFlightLeavesNoCopyOrTween) {
    auto tab = shown();
    state({{1, 100}, {2, 101}});
    model->blessesPick = drawn({});
    model->bump(BlessManageVO::Flag::blessesPick);
    ASSERT_EQ(tab->pickUpArray().size(), 2u);
    // The test holds its own reference to one copy, so that copy can still be asked about its
    // parent and tweens once the tab is gone.
    const auto copy = tab->pickUpArray().front();
    rt::Weak<BlessTab> gone(tab);
    // Closing only hides the window. The flight goes on, which is why the destruction below really
    // happens in the middle of it.
    ui->closeAllWindow();
    advance(500);
    ASSERT_TRUE(rt::tween::TweenMax::isTweening(copy));  // still flying
    // This reference has to go before the singleton is dropped; otherwise the tab would stay alive
    // and the weak pointer would still lock.
    tab = nullptr;
    rt::Singletons::drop<Church>();
    ASSERT_FALSE(gone.lock()) << "the tab is destroyed";
    EXPECT_FALSE(copy->parent());
    EXPECT_TRUE(rt::tween::TweenMax::getTweensOf(copy).empty());
    // Time runs past the end of the longest flight, so a tween left behind would still get the
    // chance to act on the destroyed tab.
    advance(2100);
    model->bump(BlessManageVO::Flag::blessesPick);  // no tab listens any more
}

}  // namespace
