// The enhancement tab's advanced area on the manual clock: the count of a run (experience at
// the run's rate, the tab's text and bar), its end with the refresh 10000 ms later, the level's
// end at and below the role's level, the rapid offer and its cool-down, the rapid request after
// the check, and the timer key and pending refresh of a hidden or destroyed tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/fleet/enhance/EnhanceRapidEvent.h"
#include "game/events/fleet/enhance/GetEnhanceInfoEvent.h"
#include "game/model/FleetModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/vo/skills/SkillVO.h"
#include "support/Json.h"
#include "support/MarkupTexts.h"
#include "support/JsonResource.h"
#include "support/OpenerRecorder.h"
#include "game/module/WindowFixture.h"
#include "game/module/fleet/enhance/AdvanceEnhance.h"
#include "game/module/fleet/enhance/EnhanceTab.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/fleet/EnhanceRapidVO.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/SourceDir.h"

namespace {

using game::module::fleet::enhance::AdvanceEnhance;
using game::module::fleet::enhance::EnhanceTab;
using game::vo::shipyard::ShipSimpleVO;
using Dispatcher = game::mvc::control::MvcEventDispatcher;

// A ship in training and its run.
struct Training {
    // Level 10 lies below the role level of 70 set in SetUp, so a ship with the defaults is not
    // held at its limit.
    std::uint32_t level = 10;
    // prev is the experience at which the level begins and upgrade the one at which it ends. The
    // tab shows both figures less prev: 1379 between 1000 and 2000 reads "379 / 1000".
    double prev = 0, exp = 100, upgrade = 1000;
    // Seconds left in the run. 600 outlasts the few ticks most tests take; 0 means no run is on,
    // and the panel then does not count.
    std::uint32_t timeLeft = 600;
    // 15000 adds 1.5 at each tick. The default 0 keeps the experience still, so a test of the
    // run's end sees the same figure before and after.
    std::uint32_t perSecond = 0;  // ten-thousandths of experience a second
    // When false, the ship's rapid record is left unset and the panel shows neither the offer nor
    // its cool-down.
    bool rapid = true;
    // The offer's need_time. The panel shows the cool-down and its clear button when this is above
    // 0.
    std::uint32_t rapidSeconds = 0;
};

// Each test puts a ship on the tab with show(), moves the manual clock with advance() and compares
// the panel's fields and the requests logged by the two listeners. One tick of the count is 1000
// ms.
class AdvanceEnhanceTest : public WindowFixture {
protected:
    // Texts, layouts and the role's level are in place before the tab is made, so that they are
    // there for whatever it reads while it is built.
    void SetUp() override {
        WindowFixture::SetUp();
        setText("1400308", "Rapid cool-down: ");
        setText("1400303", "At its limit");
        game::common::Constants::UIC_FLEET() = testsupport::bundledUiConfig("Fleet.xml");
        game::common::Constants::UIC_GAME_UI() = testsupport::bundledUiConfig("GameUI.xml");
        defineSwf("FleetView.swf");
        main = game::model::MainModelLocator::getInstance()->main;
        roleLevel(70);
        // This choice is static and so outlives a tab; without the reset a radio chosen in one
        // test would still be chosen in the next.
        EnhanceTab::selectEhanceRadio() = nullptr;
        tab = rt::make<EnhanceTab>();
        const auto& fleet = Dispatcher::getInstance(game::common::Constants::MN_FLEET);
        // The pair of this and u"info" is the listener's key: TearDown must name the same pair to
        // remove it.
        fleet->addEventListener(game::events::fleet::enhance::GetEnhanceInfoEvent::EVENT_ID, this, u"info",
                                [this](rt::Event& e) {
                                    requests.push_back(
                                        "info " +
                                        static_cast<game::events::fleet::enhance::GetEnhanceInfoEvent&>(e).role_ship_id.toUtf8());
                                });
        fleet->addEventListener(game::events::fleet::enhance::EnhanceRapidEvent::EVENT_ID, this, u"rapid",
                                [this](rt::Event& e) {
                                    auto& r = static_cast<game::events::fleet::enhance::EnhanceRapidEvent&>(e);
                                    // Both flags go into the line, so a request with the right
                                    // ship but the wrong flags fails the comparison, as in "rapid
                                    // s1 auto_cd 0 auto_token 1".
                                    requests.push_back("rapid " + r.role_ship_id.toUtf8() + " auto_cd " +
                                                       (r.auto_cd ? "1" : "0") + " auto_token " +
                                                       (r.auto_token ? "1" : "0"));
                                });
    }
    // The listeners capture this and sit on a dispatcher that outlives the test, so they must go
    // before the fixture does. The tab is released before the base class takes down what it was
    // built on.
    void TearDown() override {
        const auto& fleet = Dispatcher::getInstance(game::common::Constants::MN_FLEET);
        fleet->removeEventListener(game::events::fleet::enhance::GetEnhanceInfoEvent::EVENT_ID, this, u"info");
        fleet->removeEventListener(game::events::fleet::enhance::EnhanceRapidEvent::EVENT_ID, this, u"rapid");
        tab = nullptr;
        WindowFixture::TearDown();
    }
    // Gives the model a whole new role instead of changing the level in place, so the change
    // passes through the setter. The level decides what happens when a ship's experience fills: at
    // this level it is held, below it the server is asked.
    void roleLevel(std::uint32_t level) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->level = level;
        main->role(r);
    }
    // Builds a ship with one enhancement option and the run described. It touches no model, so a
    // test can also use it for a second ship that the tab does not show.
    static rt::Ref<ShipSimpleVO> ship(const Training& run, const char* id = "s1") {
        auto s = rt::make<ShipSimpleVO>();
        s->role_ship_id = rt::String::fromUtf8(id);
        s->level = run.level;
        s->prev_exp = run.prev;
        s->experience = run.exp;
        s->upgrade_exp = run.upgrade;
        s->shipEnhance = rt::make<game::vo::fleet::EnhanceVO>();
        s->shipEnhance->time_left = run.timeLeft;
        s->shipEnhance->exp_pre_second = run.perSecond;
        // Shown as "150%" in the offer's test.
        s->shipEnhance->efficiency = 150;
        s->shipEnhance->enhances = rt::make<game::utils::HashMap>();
        auto option = rt::make<game::vo::fleet::EnhanceSimpleVO>();
        option->enhance_id = 1;
        s->shipEnhance->enhances->add(rt::Value(option));
        // An unset rapid record, not one with zeros, is what stands for a ship without an offer.
        if (run.rapid) {
            s->shipEnhance->rapid = rt::make<game::vo::fleet::EnhanceRapidVO>();
            s->shipEnhance->rapid->addition_exp = 2000;
            s->shipEnhance->rapid->military = 30;
            s->shipEnhance->rapid->need_time = run.rapidSeconds;
        }
        return s;
    }
    // The ship shown by the tab, as the model's selected ship.
    const AdvanceEnhance& show(const Training& run) {
        auto s = ship(run);
        // The model is set as well as the tab because the end of a run compares its ship with the
        // model's selected one before it plans a refresh.
        main->selectShip(s);
        tab->selectChange(s);
        return *tab->advanceEnhance();
    }
    // For calls that change the panel, such as clearTimer(). It goes through tab and must not be
    // used once a test has released it.
    AdvanceEnhance& panel() { return *tab->advanceEnhance(); }
    std::string enhanceText() const { return tab->enhanceText->text().toUtf8(); }
    std::string timeText() { return panel().enhanceTimeText->text().toUtf8(); }
    // Counts the messages still queued and the one being shown, since a new message may be in
    // either place.
    std::size_t tips() const {
        const auto& r = game::net::ResultManager::getInstance();
        return r->waiting() + (r->isDoing() ? 1 : 0);
    }

    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<EnhanceTab> tab;
    // In the order sent. Tests with several cases clear it between them where a case sends
    // something.
    std::vector<std::string> requests;
};

TEST_F(AdvanceEnhanceTest, TheCountRaisesTheExperienceTextAndBar) {
    struct Case {
        const char* name;
        Training run;
        int ticks;
        double exp;
        const char* text;
        int frame;
    } cases[] = {
        {"1.5 a second, three ticks", {.exp = 100, .perSecond = 15000}, 3, 104.5, "104 / 1000", 10},
        {"37.9 per cent through the level", {.prev = 1000, .exp = 1379, .upgrade = 2000}, 1, 1379, "379 / 1000", 37},
        {"under 1 per cent", {.exp = 5, .perSecond = 10000}, 2, 7, "7 / 1000", 1},
        {"above the role's level: the server's value",
         {.level = 80, .exp = 100, .upgrade = 1000, .perSecond = 10000},
         2,
         102,
         "100",
         10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same tab and ship id serve all the cases, so this also covers a new run replacing
        // the one shown before.
        show(c.run);
        EXPECT_TRUE(panel().counting());
        for (int i = 0; i < c.ticks; ++i) advance(1000);
        EXPECT_DOUBLE_EQ(panel().exp, c.exp);
        EXPECT_EQ(enhanceText(), c.text);
        EXPECT_EQ(tab->progressbar->currentFrame(), c.frame);
        // The time left falls by one a tick whatever the rate: 600 less three ticks is 597.
        EXPECT_EQ(panel().upgradeTime, static_cast<std::int32_t>(c.run.timeLeft) - c.ticks);
        EXPECT_TRUE(requests.empty());
        // Stops this case's count, so that its ticks do not run into the next case.
        panel().clearTimer();
    }
}

// Three ways for a count to stop. A full level at the role's level is capped and asks nothing; a
// full level below it asks for the ship's new state at once and keeps the 1001 reached; a run out
// of time asks 10000 ms later.
TEST_F(AdvanceEnhanceTest, TheEndOfTheLevelAndOfTheRun) {
    struct Case {
        const char* name;
        Training run;
        int ticks;
        // atOnce is what has been sent right after the last tick, tenSecondsLater what has been
        // added 10000 ms after it.
        std::vector<std::string> atOnce, tenSecondsLater;
        double exp;
    } cases[] = {
        // 998 + 1.5 + 1.5 passes 1000: held at 1000, the count stops, nothing asked.
        {"at the role's level", {.level = 70, .exp = 998, .upgrade = 1000, .perSecond = 15000}, 2, {}, {}, 1000},
        {"below the role's level", {.level = 10, .exp = 998, .upgrade = 1000, .perSecond = 15000}, 2, {"info s1"}, {}, 1001},
        {"the run's last second", {.exp = 100, .timeLeft = 2}, 2, {}, {"info s1"}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        requests.clear();
        show(c.run);
        for (int i = 0; i < c.ticks; ++i) advance(1000);
        EXPECT_FALSE(panel().counting());
        EXPECT_EQ(requests, c.atOnce);
        EXPECT_DOUBLE_EQ(panel().exp, c.exp);
        // Left out for the case that asks at once, where the text is not part of what is checked.
        if (c.atOnce.empty()) { EXPECT_EQ(timeText(), ""); }
        // 1000 and 8999 make 9999 ms since the last tick, one short of the refresh; the single
        // millisecond below completes the 10000. The first second also shows that a further tick
        // would no longer add experience.
        advance(1000);
        EXPECT_DOUBLE_EQ(panel().exp, c.exp) << "no more counting";
        advance(8999);
        EXPECT_EQ(requests, c.atOnce);
        advance(1);
        // The whole log is compared, so a second request after the immediate one would fail too.
        auto all = c.atOnce;
        all.insert(all.end(), c.tenSecondsLater.begin(), c.tenSecondsLater.end());
        EXPECT_EQ(requests, all);
    }
}

// The ship in training is s1, and the model turns to s2 before the last second passes. The count
// still ends, but no refresh is planned, as the answer would be for a ship no longer chosen.
TEST_F(AdvanceEnhanceTest, TheRunOfAShipNoLongerSelectedIsNotRefreshed) {
    show({.exp = 100, .timeLeft = 1});
    main->selectShip(ship({}, "s2"));
    advance(1000);
    EXPECT_FALSE(panel().counting());
    EXPECT_FALSE(panel().refreshPending());
    // Twice the delay of a refresh.
    advance(20000);
    EXPECT_TRUE(requests.empty());
}

// Level 70 with 1000 of 1000 leaves nothing to gain. The count is not even started, which is why
// the time left is still 600 after three seconds.
TEST_F(AdvanceEnhanceTest, AShipAtItsLimitDoesNotCount) {
    show({.level = 70, .exp = 1000, .upgrade = 1000});
    EXPECT_FALSE(panel().counting());
    advance(3000);
    EXPECT_EQ(panel().upgradeTime, 600);
}

// The offer follows the rapid record, and the cool-down its need_time above 0. The second style
// needs an upgrade record whose bound_time is still greater than need_time: 100 under 200 has it,
// 200 at 200 has not. The coin shows at level 51 and not at 50.
TEST_F(AdvanceEnhanceTest, TheOfferAndItsCoolDown) {
    struct Case {
        const char* name;
        Training run;
        int bound;  // the upgrade cool-down's bound_time; -1 no record
        bool coin, offer, coolDown, style2;
    } cases[] = {
        {"level 51, no cool-down", {.level = 51, .rapidSeconds = 0}, 200, true, true, false, false},
        {"level 50, under the bound", {.level = 50, .rapidSeconds = 100}, 200, false, true, true, true},
        {"at the bound", {.level = 50, .rapidSeconds = 200}, 200, false, true, true, false},
        {"no upgrade record", {.rapidSeconds = 100}, -1, false, true, true, false},
        {"no rapid offer", {.rapid = false}, 200, false, false, false, false},
    };
    const auto& coolDown = game::model::MainModelLocator::getInstance()->coolDown;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bound < 0) {
            // The record belongs to a shared model, so each case sets or clears it instead of
            // relying on the one before.
            coolDown->upgrade(nullptr);
        } else {
            auto upgrade = rt::make<game::vo::main::CoolDownSimpleVO>();
            upgrade->bound_time = static_cast<std::uint32_t>(c.bound);
            coolDown->upgrade(upgrade);
        }
        const auto& p = show(c.run);
        EXPECT_EQ(p.coinImg->visible(), c.coin);
        EXPECT_EQ(p.transformBtn->visible(), c.offer);
        EXPECT_EQ(p.militaryText->visible(), c.offer);
        EXPECT_EQ(p.clearCDBtn->visible(), c.coolDown);
        EXPECT_EQ(p.infoTimeText->visible(), c.coolDown);
        EXPECT_EQ(p.usingStyle2, c.style2);
        EXPECT_EQ(p.efficiencyText->text().toUtf8(), "150%");
        // rfind with position 0 can match only at the start: the label is checked, the time after
        // it is not.
        if (c.coolDown) { EXPECT_EQ(p.infoTimeText->text().toUtf8().rfind("Rapid cool-down: ", 0), 0u); }
        panel().clearTimer();
    }
}

// The event carries the seconds left, and the button follows each one. 0 and a value that is no
// number hide it, and the 5 that comes after them brings it back, so hiding is not final.
TEST_F(AdvanceEnhanceTest, TheHudsUpgradeCountDownMovesTheCoolDown) {
    show({.rapidSeconds = 100});
    ASSERT_TRUE(panel().clearCDBtn->visible());
    for (const auto& [seconds, shown] : {std::pair{rt::Value(40.0), true}, {rt::Value(0.0), false},
                                         {rt::Value(u"not a number"), false}, {rt::Value(5.0), true}}) {
        Dispatcher::dispatchEvent(game::common::Constants::MAIN,
                                  rt::make<game::mvc::control::MvcEvent>(u"upgradeCDUpdate", seconds));
        EXPECT_EQ(panel().clearCDBtn->visible(), shown);
    }
    EXPECT_EQ(panel().rapidTime, 5);
}

// The click is checked against the ship's limit first. Level 70 with a full 1000 sends nothing and
// raises a message; level 10 with 100 sends the request.
TEST_F(AdvanceEnhanceTest, TheRapidEnhancementAfterTheCheck) {
    struct Case {
        const char* name;
        Training run;
        std::vector<std::string> sent;
        bool tip;
    } cases[] = {
        {"below the limit", {.exp = 100}, {"rapid s1 auto_cd 0 auto_token 1"}, false},
        {"at the limit", {.level = 70, .exp = 1000, .upgrade = 1000}, {}, true},
    };
    // Starts without an upgrade record, so the first click must make one; the second case then
    // finds it there.
    game::model::MainModelLocator::getInstance()->coolDown->upgrade(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        requests.clear();
        show(c.run);
        // Messages of earlier cases may still be waiting, so only a rise in the count tells that
        // this click raised one.
        const auto before = tips();
        panel().transformBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        EXPECT_EQ(requests, c.sent);
        EXPECT_EQ(tips() > before, c.tip);
        EXPECT_TRUE(game::model::MainModelLocator::getInstance()->coolDown->upgrade()) << "a record is made to check";
        panel().clearTimer();
    }
}

// A run that is cancelled must not be taken for one that ran out: time left 0 arrives with a new
// ship state, not by a tick, and therefore plans no refresh.
TEST_F(AdvanceEnhanceTest, TheShipBackOnItsOptionsStopsTheCountWithoutARefresh) {
    show({.exp = 100, .perSecond = 10000});
    ASSERT_TRUE(panel().counting());
    show({.exp = 100, .timeLeft = 0});  // the cancel's answer
    EXPECT_FALSE(panel().counting());
    advance(20000);
    EXPECT_TRUE(requests.empty());
}

TEST_F(AdvanceEnhanceTest, TheCaptainSkillsAreLinksToTheSkillsWindow) {
    // {0} takes the skill's title and {1} its level, giving "Drill Lv.2".
    setText("1400348", "{0} Lv.{1}");
    const auto& fleet = game::model::FleetModelLocator::getInstance();
    auto skill = [](std::uint32_t id, const char16_t* title, std::uint32_t level) {
        auto s = rt::make<game::vo::skills::SkillVO>();
        s->skill_id = id;
        s->title = title;
        s->level = level;
        return s;
    };
    fleet->skillVO = skill(31, u"Drill", 2);
    // With one of the two skills missing, the first link stays empty although its own skill is
    // set.
    fleet->skillVO2 = nullptr;
    show({});
    EXPECT_EQ(panel().skillText->text().toUtf8(), "") << "both or nothing";
    fleet->skillVO2 = skill(32, u"Training", 3);
    show({});
    EXPECT_NE(panel().skillText->text().toUtf8().find("Drill Lv.2"), std::string::npos);
    EXPECT_NE(panel().skillText2->text().toUtf8().find("Training Lv.3"), std::string::npos);
    // Emptied so that the last call found below can come only from this click.
    testsupport::openerCalls().clear();
    panel().skillText2->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    ASSERT_FALSE(testsupport::openerCalls().empty());
    // The number after the bar is the skill_id of the second skill, so the two links cannot have
    // been mixed up.
    EXPECT_EQ(testsupport::openerCalls().back(), "showSkills:navigationTab|32");
}

// A skill's title from the server reads in its link exactly as written, and a tap on the link
// still opens the skills window on that skill.
TEST_F(AdvanceEnhanceTest, ASkillsTitleShowsAsWrittenAndItsLinkStillOpensTheSkill) {
    setText("1400348", "{0} Lv.{1}");
    const auto& fleet = game::model::FleetModelLocator::getInstance();
    // The clicks below go through the input driver and must find the fields on the stage; an event
    // dispatched straight to a field would not show that its link can be hit.
    ui->windowLayer->addChild(tab);  // a window's tab, shown
    tab->show();
    for (const char* title : testsupport::kMarkupTexts) {
        SCOPED_TRACE(title);
        auto skill = [&](std::uint32_t id) {
            auto s = rt::make<game::vo::skills::SkillVO>();
            s->skill_id = id;
            s->title = rt::String::fromUtf8(title);
            s->level = 2;
            return s;
        };
        fleet->skillVO = skill(31);
        fleet->skillVO2 = skill(32);
        show({});
        for (const auto& [field, id] : {std::pair{panel().skillText, "31"}, std::pair{panel().skillText2, "32"}}) {
            // Calls the base class's text() by name, past any override in the game's field, to get
            // the characters the player reads.
            EXPECT_EQ(field->rt::TextField::text().toUtf8(), std::string(title) + " Lv.2");
            // The search begins after the "<a " that opens the field's own link, so any hit would
            // be a second link brought in by the title.
            EXPECT_EQ(field->htmlText().indexOf(u"<a ", 3), -1) << "one link: " << field->htmlText().toUtf8();
            testsupport::openerCalls().clear();
            input().clickOn(*field);
            ASSERT_FALSE(testsupport::openerCalls().empty());
            EXPECT_EQ(testsupport::openerCalls().back(), std::string("showSkills:navigationTab|") + id);
        }
    }
}

// The click opens the purchase panel with the facts it needs and sends no request itself.
TEST_F(AdvanceEnhanceTest, TheClearButtonOffersToClearTheRapidCoolDown) {
    setText("1400302", "Clear the rapid cool-down");
    auto upgrade = rt::make<game::vo::main::CoolDownSimpleVO>();
    upgrade->bound_time = 200;
    game::model::MainModelLocator::getInstance()->coolDown->upgrade(upgrade);
    show({.rapidSeconds = 90});
    ASSERT_TRUE(panel().clearCDBtn->visible());
    testsupport::JsonResource::install()->json[u"CDStaticData"] = testsupport::json("[]");
    panel().clearCDBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    using game::module::gameUI::BuyCDPanel;
    // exists() comes first, so that getInstance() is not reached unless the click has made the
    // panel.
    ASSERT_TRUE(BuyCDPanel::exists() && BuyCDPanel::getInstance()->value);
    const auto& asked = BuyCDPanel::getInstance()->value;
    EXPECT_EQ(asked->showTitle.toUtf8(), "Clear the rapid cool-down");
    EXPECT_EQ(asked->leftTime, 90);
    // Compares addresses: the panel must hold the model's own record, not another with equal
    // values.
    EXPECT_EQ(asked->coolDown.get(), upgrade.get());
    EXPECT_EQ(asked->cd_name.toUtf8(), "upgrade");
    EXPECT_TRUE(requests.empty()) << "only offered";
}

// The run has 600 seconds left, so the count can have stopped only through hide().
TEST_F(AdvanceEnhanceTest, HidingTheTabStopsTheCount) {
    tab->show();
    advance(400);
    show({.exp = 100, .perSecond = 10000});
    ASSERT_TRUE(panel().counting());
    tab->hide();
    advance(1000);
    EXPECT_FALSE(panel().counting());
}

// The first run ends and leaves a refresh pending, then a second starts the count, so the tab goes
// while both have been set going.
TEST_F(AdvanceEnhanceTest, ADestroyedTabLeavesNeitherTheCountNorTheRefresh) {
    show({.exp = 100, .timeLeft = 2, .perSecond = 10000});
    advance(2000);  // the run is over: the refresh is pending
    ASSERT_TRUE(panel().refreshPending());
    show({.exp = 100, .perSecond = 10000});
    ASSERT_TRUE(panel().counting());
    // The tab was not added to a parent here, so releasing this reference destroys it.
    tab = nullptr;
    // u"ship" is the key of the count's listener on the shared timer, which lives on after the
    // tab; a listener left there would be called for a destroyed panel.
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"ship"));
    advance(20000);
    EXPECT_TRUE(requests.empty());
}

}  // namespace
