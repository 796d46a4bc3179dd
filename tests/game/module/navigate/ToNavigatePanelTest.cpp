// The voyage's confirmation panel: when it shows, its skip box and the store, the checks of each
// kind of voyage and the request each sends, cancel and hiding, and going away mid-confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/events/navigate/NavigateSailEvent.h"
#include "game/events/navigate/NavigateSailNorthSeaEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/cdList/NavigateCD.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/navigate/HarborToolTip.h"
#include "game/module/navigate/ToNavigatePanel.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Connections.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "game/module/WindowFixture.h"

namespace {

using game::common::AppConfig;
using game::common::Common;
using game::common::Constants;
using game::events::navigate::NavigateSailEvent;
using game::events::navigate::NavigateSailNorthSeaEvent;
using game::module::navigate::ToNavigatePanel;
using game::vo::main::CoolDownSimpleVO;

const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

// Tests the panel up to the events it sends: the fixture listens on the navigate dispatcher and
// keeps the sail events, and the tests compare them as short texts through requests(). SetUp
// leaves a state in which no check blocks: a fresh cool-down record with nothing set in it, no
// sailing time left, a level 20 player at home in the Mediterranean.
class ToNavigatePanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        defineSymbols(R"([{"name": "test.Icon", "kind": "MovieClip", "bounds": [0, 0, 20, 20]},
                          {"name": "test.Rudder", "kind": "MovieClip", "frames": 4, "bounds": [0, 0, 40, 40]}])");
        Constants::UIC_NAVIGATE() = rt::XML::parseUtf8(R"(<Navigate><toNavigatePanel>
            <displayObject view="test.Icon" name="supplyIcon" property='{"x": 40, "y": 112}'/>
            <displayObject view="test.Rudder" name="RudderImg" property='{"x": 168, "y": 58}'/>
            <button style="button1" name="okBtn" labelID="010301" property='{"x": 96, "y": 180}'/>
            <button style="button1" name="cancelBtn" labelID="010302" property='{"x": 206, "y": 180}'/>
            <text style="gameTextField" name="nowharbor" property='{"x": 40, "y": 66, "width": 120, "height": 20}'/>
            <text style="gameTextField" name="toharbor" property='{"x": 226, "y": 66, "width": 120, "height": 20}'/>
            <text style="gameTextField" name="supplyTxt" property='{"x": 130, "y": 112, "width": 80, "height": 20}'/>
            <text style="gameTextField" name="timesTxt" property='{"x": 40, "y": 136, "width": 300, "height": 20}'/>
            <checkBox1 property='{"x": 40, "y": 156}'/></toNavigatePanel></Navigate>)");
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"200100", "Set sail"}, {"200461", "Voyage tokens"}, {"200145", "Skip"}, {"200107", "Supplies"}})
            setText(id, text);
        auto role = rt::make<game::vo::main::RoleVO>();
        // Above level 10, so that the panel shows even when the voyage is to a new harbour; the
        // self-confirmation tests lower it.
        role->level = 20;
        mainVO()->role(role);
        home(1, Common::MEDITERRANEAN_REGION_ID);
        game::model::MainModelLocator::getInstance()->coolDown = rt::make<game::vo::main::CoolDownVO>();
        // LEFT_TIME is static and outlives a test, so a value of 100 set by one test has to be
        // reset here for the next.
        game::module::gameUI::cdList::NavigateCD::LEFT_TIME() = 0;
        // Both event kinds must be listened to: voyages inside the Mediterranean send
        // NavigateSailEvent, those with an end in another sea send NavigateSailNorthSeaEvent.
        auto& d = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_NAVIGATE);
        for (const char16_t* type : {NavigateSailEvent::EVENT_ID, NavigateSailNorthSeaEvent::EVENT_ID})
            channels.add(d, type, this, type, [this](rt::Event& e) {
                // Keeps a counted reference to the event, so its fields can be read after the
                // dispatch has ended.
                sent.push_back(rt::as<game::mvc::control::MvcEvent>(e.self<rt::Event>()));
            });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is taken off the dispatcher before the rest is
        // torn down.
        channels.clear();
        WindowFixture::TearDown();
    }
    static void home(std::uint32_t id, std::uint32_t region) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = id;
        h->region_id = region;
        h->title = u"Lisbon";
        mainVO()->harbor(h);
    }
    // A voyage target with known texts: 35 supplies and 12 min are what supplyTxt and timesTxt
    // must show. The region decides which checks run.
    static rt::Ref<game::vo::discover::DiscoverSimpleHarborVO> target(std::uint32_t id, std::uint32_t region) {
        auto t = rt::make<game::vo::discover::DiscoverSimpleHarborVO>();
        t->harbor_id = id;
        t->region_id = region;
        t->title = u"Bergen";
        t->need_supplies = 35;
        t->cooldown = u"12 min";
        t->type = u"1";
        return t;
    }
    // The panel counts as shown only if it exists, hangs directly in the top layer and is visible;
    // a closed panel can still exist, which is why existing() alone is not enough.
    bool onTop() const {
        const auto p = ToNavigatePanel::existing();
        return p && p->parent().get() == ui->topLayer.get() && p->visible();
    }
    // "sail 7 auto_cd isskip" / "north 7 auto_cd".
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        // Turns each kept event into one text in sending order: harbour 7 with auto_cd set and
        // isskip unset gives "sail 7 cd -". The text of the other kind has no skip part and ends
        // after the cool-down part.
        for (const auto& e : sent) {
            if (auto s = rt::as<NavigateSailEvent>(e))
                out.push_back("sail " + std::to_string(s->harborId) + (s->auto_cd ? " cd" : " -") + (s->isskip ? " skip" : " -"));
            else if (auto n = rt::as<NavigateSailNorthSeaEvent>(e))
                out.push_back("north " + std::to_string(n->harborId) + (n->auto_cd ? " cd" : " -"));
        }
        return out;
    }
    static void autoBuy(const char16_t* key, bool on) {
        game::module::gameUI::setting::AutoBuySettingManager::getInstance()->setAutoSetting(
            key, game::module::gameUI::setting::AutoBuySettingManager::CD, on);
    }

    std::vector<rt::Ref<game::mvc::control::MvcEvent>> sent;
    rt::Connections channels;
};

TEST_F(ToNavigatePanelTest, TheFieldsShowBothHarboursAndTheVoyage) {
    ToNavigatePanel::showPanel(rt::Value(target(7, 1)));
    ASSERT_TRUE(onTop());
    const auto p = ToNavigatePanel::existing();
    EXPECT_EQ(p->title(), u"Set sail");
    EXPECT_EQ(p->nowharbor->text(), u"Lisbon");
    EXPECT_EQ(p->toharbor->text(), u"Bergen");
    EXPECT_EQ(p->supplyTxt->text(), u"35");
    EXPECT_EQ(p->timesTxt->text(), u"12 min");
    EXPECT_EQ(p->checkBox()->label(), u"Skip");
    EXPECT_EQ(p->RudderImg->currentFrame(), 1);
    EXPECT_FALSE(p->increaseBtn) << "no info buttons on the web";
}

// At level 10 or below a voyage to a new harbour is confirmed without asking: the panel stays out
// of sight and the sail event goes out after a delay. Level 11, or a known harbour, brings the
// panel up and nothing is sent until it is confirmed.
TEST_F(ToNavigatePanelTest, ANewPlayersVoyageToANewHarbourConfirmsItself) {
    struct Case {
        std::uint32_t level;
        bool newHarbour;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{10, true, false}, {11, true, true}, {10, false, true}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.newHarbour ? " new" : " known"));
        sent.clear();
        mainVO()->role()->level = c.level;
        Common::IS_GO_TO_NEW_HARBOR() = c.newHarbour;
        ToNavigatePanel::showPanel(rt::Value(target(7, 1)));
        // Half of the 1200 ms delay: nothing may have been sent yet. The further 700 make 1300,
        // just past it.
        advance(600);
        EXPECT_EQ(onTop(), c.shown);
        EXPECT_TRUE(sent.empty());
        advance(700);
        EXPECT_EQ(requests().size(), c.shown ? 0u : 1u) << "confirmed 1200 ms after it was asked for";
        // A panel that stayed out of sight can exist as an object too, so both outcomes are closed
        // the same way before the next row.
        if (auto p = ToNavigatePanel::existing()) p->backHandle();
        advance(1000);
    }
}

// A stored choice wins over the build; with nothing stored the box starts ticked in the
// application and unticked on the web.
TEST_F(ToNavigatePanelTest, TheSkipBoxStartsByBuildAndThenAsStored) {
    struct Case {
        const char* name;
        bool app;
        int stored;  // -1 nothing stored
        bool ticked;
    };
    const std::vector<Case> cases = {
        {"web, nothing stored", false, -1, false},
        {"app, nothing stored", true, -1, true},
        {"app, stored unticked", true, 0, false},
        {"web, stored ticked", false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppConfig::isApp() = c.app;
        // Emptied for each row, or the value written by the row before would be read as this
        // one's.
        game::utils::SharedObjectManager::clearModule(Common::sharedObjectKey(), Common::uid(), ToNavigatePanel::STORE_MODULE);
        if (c.stored >= 0)
            game::utils::SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), ToNavigatePanel::STORE_MODULE,
                                                    ToNavigatePanel::STORE_KEY, rt::Value(c.stored == 1));
        ToNavigatePanel::showPanel(rt::Value(target(7, 1)));
        advance(600);
        EXPECT_EQ(ToNavigatePanel::existing()->checkBox()->selected(), c.ticked);
        ToNavigatePanel::existing()->backHandle();
        advance(600);
    }
    // A static setting: put back so that the rest of this test and later ones run as the web
    // build, where the box starts unticked.
    AppConfig::isApp() = false;
    // A click stores the box; the next showing reads it back.
    game::utils::SharedObjectManager::clearModule(Common::sharedObjectKey(), Common::uid(), ToNavigatePanel::STORE_MODULE);
    ToNavigatePanel::showPanel(rt::Value(target(7, 1)));
    advance(600);
    // On the web with an empty store the box starts unticked, so one click ticks it and true is
    // stored.
    input().clickOn(u"topLayer.toNavigatePanel.checkBox");
    EXPECT_TRUE(rt::toBoolean(game::utils::SharedObjectManager::read(
        Common::sharedObjectKey(), Common::uid(), ToNavigatePanel::STORE_MODULE, ToNavigatePanel::STORE_KEY, 0)));
    ToNavigatePanel::existing()->backHandle();
    advance(600);
    ToNavigatePanel::showPanel(rt::Value(target(7, 1)));
    advance(600);
    EXPECT_TRUE(ToNavigatePanel::existing()->checkBox()->selected());
}

// The kinds of voyage: which checks run and what each sends, with the checks' answer.
TEST_F(ToNavigatePanelTest, EachKindOfVoyageRunsItsChecksAndSendsTheirAnswer) {
    struct Case {
        const char* name;
        // Regions: 1 is the Mediterranean, 9 the North Sea, 10 Africa.
        std::uint32_t from, to;
        bool box;
        const char16_t* autoBuy;  // the cool-down whose clearing the player allowed beforehand
        std::vector<std::string> requests;
        bool voyageRecord;  // a voyage record was put in place
    };
    // When both ends lie in the Mediterranean the event is NavigateSailEvent, which carries the
    // skip box. With either end outside it is the other event, without the box. The sailing time
    // left is 0 throughout, so a "cd" comes from the auto-buy setting alone: 1 to 10 with the
    // voyage clearing allowed gives "north 7 cd".
    const std::vector<Case> cases = {
        {"inside the Mediterranean", 1, 1, false, nullptr, {"sail 7 - -"}, false},
        {"inside the Mediterranean, skipped", 1, 1, true, nullptr, {"sail 7 - skip"}, false},
        {"inside the Mediterranean, clearing allowed", 1, 1, false, u"navigate", {"sail 7 cd -"}, false},
        {"to the North Sea: the checks' answer, not always gold", 1, 9, true, nullptr, {"north 7 -"}, true},
        {"to Africa, the voyage clearing allowed", 1, 10, false, u"voyage", {"north 7 cd"}, true},
        {"back into the Mediterranean", 9, 1, false, nullptr, {"north 7 -"}, true},
        {"inside the North Sea", 9, 9, false, u"navigate", {"north 7 cd"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        game::model::MainModelLocator::getInstance()->coolDown = rt::make<game::vo::main::CoolDownVO>();
        // The settings are shared by the rows, so both are switched off before this row's one is
        // switched on.
        autoBuy(u"navigate", false);
        autoBuy(u"voyage", false);
        if (c.autoBuy) autoBuy(c.autoBuy, true);
        home(1, c.from);
        ToNavigatePanel::showPanel(rt::Value(target(7, c.to)));
        advance(600);
        // A click stores the box, so it may come up as an earlier row left it; it is clicked only
        // when it differs from what this row wants.
        if (ToNavigatePanel::existing()->checkBox()->selected() != c.box)
            input().clickOn(u"topLayer.toNavigatePanel.checkBox");
        input().clickOn(u"topLayer.toNavigatePanel.okBtn");
        // Compared right after the click, without advancing time: with nothing blocking, the
        // checks answer at once.
        EXPECT_EQ(requests(), c.requests);
        const auto& cd = game::model::MainModelLocator::getInstance()->coolDown;
        EXPECT_TRUE(cd->navigate()) << "a missing sailing record is put in place";
        // The voyage record appears for each voyage with an end outside the Mediterranean, also
        // for the way back in, and stays missing for one inside it.
        EXPECT_EQ(static_cast<bool>(cd->voyage()), c.voyageRecord);
        advance(600);
        EXPECT_FALSE(onTop());
    }
}

// A check that stops at a dialog sends nothing and leaves the panel open; the dialog's own
// continuation goes on with the next check.
TEST_F(ToNavigatePanelTest, ACheckThatStopsLeavesThePanelOpen) {
    using game::module::gameUI::BuyCDPanel;
    using game::module::gameUI::BuyTokenPanel;
    auto blocked = rt::make<CoolDownSimpleVO>();
    blocked->bound_time = 50;
    auto exhausted = rt::make<CoolDownSimpleVO>();
    exhausted->token_total = 5;
    // 0 of 5 tokens left stops the voyage check.
    exhausted->tokens = 0;
    exhausted->token_price = 2;
    const auto& cd = game::model::MainModelLocator::getInstance()->coolDown;
    cd->navigate(blocked);
    cd->voyage(exhausted);
    game::module::gameUI::cdList::NavigateCD::LEFT_TIME() = 100;

    // From the Mediterranean to the North Sea: the sailing check stops first.
    ToNavigatePanel::showPanel(rt::Value(target(7, 9)));
    advance(600);
    input().clickOn(u"topLayer.toNavigatePanel.okBtn");
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(onTop());
    ASSERT_TRUE(BuyCDPanel::existing());
    EXPECT_EQ(BuyCDPanel::existing()->value->showTitle, u"Set sail");
    // The player clears it: the voyage check runs and stops at the token dialog.
    BuyCDPanel::existing()->requestFun(true);
    // Clearing the first check is not enough to send: the tokens are still used up, so the voyage
    // waits at the second dialog.
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(BuyTokenPanel::existing());
    EXPECT_EQ(BuyTokenPanel::existing()->value->showTitle, u"Voyage tokens");
    EXPECT_TRUE(onTop());

    // Back into the Mediterranean the voyage tokens are not asked for.
    home(1, 9);
    // The sailing check is free again while the tokens stay exhausted, so a request going out
    // shows that this direction does not ask for them.
    game::module::gameUI::cdList::NavigateCD::LEFT_TIME() = 0;
    ToNavigatePanel::showPanel(rt::Value(target(7, 1)));
    advance(600);
    input().clickOn(u"topLayer.toNavigatePanel.okBtn");
    EXPECT_EQ(requests(), std::vector<std::string>{"north 7 -"});
}

TEST_F(ToNavigatePanelTest, CancelAndHidingClearTheirFlags) {
    Common::IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR() = true;
    ToNavigatePanel::showPanel(rt::Value(target(7, 1)));
    advance(600);
    Common::IS_GO_TO_NEW_HARBOR() = true;
    input().clickOn(u"topLayer.toNavigatePanel.cancelBtn");
    advance(600);
    EXPECT_FALSE(onTop());
    // Cancel clears both flags; the close button, further down, clears just the new-harbour one.
    EXPECT_FALSE(Common::IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR());
    EXPECT_FALSE(Common::IS_GO_TO_NEW_HARBOR());
    EXPECT_TRUE(sent.empty());

    // Closed by its close button: the new-harbour flag goes, the gamble harbour's stays.
    Common::IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR() = true;
    ToNavigatePanel::showPanel(rt::Value(target(7, 1)));
    advance(600);
    Common::IS_GO_TO_NEW_HARBOR() = true;
    input().clickOn(*ToNavigatePanel::existing()->closeBtn());
    advance(600);
    EXPECT_FALSE(Common::IS_GO_TO_NEW_HARBOR());
    EXPECT_TRUE(Common::IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR());
    // A closed panel's buttons are not listened to.
    const auto p = ToNavigatePanel::existing();
    // Dispatched straight to the button, since a closed panel cannot be reached by a click on the
    // stage. An event in sent would mean the listener was still attached.
    p->okBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(sent.empty());
}

// The application build's info buttons stand after both harbour names and open the tip of the
// harbour they follow.
TEST_F(ToNavigatePanelTest, TheInfoButtonsOpenTheHarbourTips) {
    // The build is chosen before showPanel, since the info buttons exist in the application build
    // and are null on the web.
    app();
    defineSymbols(R"([{"name": "gameUI.button.increaseBtn", "kind": "Sprite", "bounds": [0, 0, 16, 16]}])");
    auto here = rt::make<game::vo::discover::DiscoverSimpleHarborVO>();
    here->harbor_id = 1;
    here->title = u"Lisbon";
    auto discovered = rt::make<game::vo::discover::DiscoverHarborsVO>();
    // Home is harbour 1; the discovered list gets an entry with the same id, for the first
    // button's tip to show.
    discovered->harbors->push(rt::Value(here));
    mainVO()->discoverHarborsVO(discovered);
    ToNavigatePanel::showPanel(rt::Value(target(7, 1)));
    advance(600);
    const auto p = ToNavigatePanel::existing();
    ASSERT_TRUE(p->increaseBtn && p->increaseBtn2);
    EXPECT_EQ(p->increaseBtn->x(), p->nowharbor->x() + p->nowharbor->width() + 2);
    EXPECT_EQ(p->increaseBtn2->y(), p->toharbor->y());
    using game::module::navigate::HarborToolTip;
    p->increaseBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    ASSERT_TRUE(HarborToolTip::getInstance()->harborVO());
    EXPECT_EQ(HarborToolTip::getInstance()->harborVO()->harbor_id, 1u) << "the fleet's harbour";
    p->increaseBtn2->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(HarborToolTip::getInstance()->harborVO()->harbor_id, 7u) << "the target";
    EXPECT_TRUE(HarborToolTip::getInstance()->closeBtn()->visible());
}

TEST_F(ToNavigatePanelTest, GoingAwayDuringTheSelfConfirmationSendsNothing) {
    // Level 5 with a new harbour takes the self-confirming way, so no click is needed.
    mainVO()->role()->level = 5;
    Common::IS_GO_TO_NEW_HARBOR() = true;
    ToNavigatePanel::showPanel(rt::Value(target(7, 1)));
    ASSERT_TRUE(ToNavigatePanel::existing()->confirming());
    // Dropping the panel inside the 1200 ms has to end the pending confirmation with it; 2000 ms
    // is long enough for a left-over timer to have sent.
    rt::Singletons::drop<ToNavigatePanel>();
    advance(2000);
    EXPECT_TRUE(sent.empty());
}

}  // namespace
