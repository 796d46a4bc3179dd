// The guild battle's information panel: the battle time and its end, the defence refresh on every
// twentieth update and its four refusals, the two cool-downs and the preparation on their timer
// keys (a cool-down reported over stops at once; the attack count-down stays silent while the
// battle cool-down was never set), the clear offer (the battle cool-down first), the cool-down
// check a fort entry or an attack goes through, and the panel destroyed with its keys running.
#include "game/module/corps/CorpsInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/events/corps/CorpsEnterEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/JSON.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/NoticeStandIns.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"
#include "game/module/WindowSkins.h"

namespace {

using game::module::corps::CorpsInfo;
using game::vo::corps::CorpsInfoVO;
using game::vo::main::CoolDownSimpleVO;

// The panel stands on the stage as a defender's, on the inner map, with no ship nearby. Tests push
// values through the models or the MAIN channel and read back the panel's texts and the static
// counters of CorpsInfo.
class CorpsInfoTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(R"([{"name": "gameUI.btn.ClearCD", "kind": "MovieClip", "bounds": [0, 0, 20, 20]}])");
        loadContentStyles();
        testsupport::defineWindowSkins(*config);
        // A different word for each id, so a test can tell from the panel's text which message was
        // chosen.
        for (auto [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"3000019", "Over"}, {"3000022", "Ready"}, {"3000089", "Battle cd"}, {"3000088", "Attack cd"},
                 {"3000150", "Preparing"}, {"3000006", "Guild battle"}, {"3000085", "Attack"}})
            setText(id, text);
        game::common::Constants::UIC_CORPS() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Corps.xml"));
        // These are static and outlive a panel, so a value left by one test would reach the next.
        // NaN stands for never set, which is not the same as 0, over: the silent attack count-down
        // depends on the difference.
        CorpsInfo::TIME_LEFT = CorpsInfo::ATTACK_TIME_LEFT = CorpsInfo::NO_CLEAR_TIME_LEFT = std::numeric_limits<double>::quiet_NaN();
        CorpsInfo::PREPARE_SECONDS = 0;
        main()->role(rt::make<game::vo::main::RoleVO>());
        views.corps->inner = true;
        ui->corps = views.corps;
        // With the inner map set above and the empty ship list below, this makes up the state in
        // which a defence refresh is sent. The refusal cases further down spoil one of the three
        // at a time.
        defender(true);
        main()->guildBattleNearbyHashMap(rt::make<game::utils::HashMap>());
        panel = rt::make<CorpsInfo>();
        stage()->addChild(panel);
        panel->show();
        // The panel settles before the listener is added, so an enter event sent while it is being
        // shown would not count in enters.
        advance(1000);
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->addEventListener(game::events::corps::CorpsEnterEvent::EVENT_ID, [this](rt::Event&) { ++enters; });
    }
    void TearDown() override {
        panel = nullptr;
        ui->corps = nullptr;
        UiFixture::TearDown();
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<game::vo::corps::CorpsVO> vo() { return game::model::CorpsModelLocator::getInstance()->corpsVO; }
    static rt::Ref<game::vo::main::CoolDownVO> cool() { return game::model::MainModelLocator::getInstance()->coolDown; }
    // Puts a new state object in the model instead of changing the old one, so the model's setter
    // runs. bloods is 40 for both sides, the number the score text is searched for.
    static void defender(bool defends) {
        auto info = rt::make<CorpsInfoVO>();
        info->corps_type = defends ? CorpsInfoVO::DEFENCE : CorpsInfoVO::ATTACK;
        info->bloods = 40;
        vo()->corpsInfoVO(info);
    }
    // left is in seconds: a record of 2 has run out within the 3000 ms advanced in the battle
    // cool-down test.
    static rt::Ref<CoolDownSimpleVO> record(std::int32_t left) {
        auto r = rt::make<CoolDownSimpleVO>();
        r->left_time = left;
        return r;
    }
    // Sends the remaining battle time in milliseconds, so 90000 is shown as 01:30.
    static void update(double ms) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            game::common::Constants::MAIN, rt::make<game::mvc::control::MvcEvent>(u"guildGameCDUpdate", rt::Value(ms)));
    }
    std::string cd() const { return panel->cdText->htmlText().toUtf8(); }
    bool has(const std::string& s, const std::string& part) const { return s.find(part) != std::string::npos; }
    // A key with a listener means that its count-down is still running.
    static bool keyOn(const char16_t* key) { return game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(key); }

    testsupport::NoticeViews views;
    rt::Ref<CorpsInfo> panel;
    int enters = 0;
};

TEST_F(CorpsInfoTest, TheBattleTimeAndItsEnd) {
    ASSERT_TRUE(panel->timeText && panel->cdText && panel->scoreText && panel->rankText && panel->clearCDBtn);
    // No time left gives the end text and does not count as an update: timeCount stays 0 here and
    // becomes 1 with the 90000 ms below.
    update(0);
    EXPECT_EQ(panel->timeText->htmlText().toUtf8(), "Over");
    EXPECT_EQ(panel->timeCount, 0);
    EXPECT_TRUE(has(panel->scoreText->htmlText().toUtf8(), "40"));
    update(90000);
    EXPECT_EQ(panel->timeCount, 1);
    EXPECT_TRUE(has(panel->timeText->htmlText().toUtf8(), "01:30")) << panel->timeText->htmlText().toUtf8();
    // Without the battle state only the time moves.
    vo()->corpsInfoVO(nullptr);
    update(90000);
    EXPECT_EQ(panel->timeCount, 1);
}

TEST_F(CorpsInfoTest, TheDefenceRefreshComesEveryTwentiethUpdateAndOnlyForALoneDefenderInside) {
    // Nineteen updates send nothing, the twentieth sends the request and puts timeCount back to 0.
    // The next request therefore needs twenty more, which makes two after forty.
    for (int i = 0; i < 19; ++i) update(60000);
    EXPECT_EQ(enters, 0);
    update(60000);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(panel->timeCount, 0);
    for (int i = 0; i < 20; ++i) update(60000);
    EXPECT_EQ(enters, 2);

    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // One role in the list is enough to count as a ship nearby.
    auto nearbyShip = [] {
        auto list = rt::make<game::utils::HashMap>();
        list->add(rt::Value(rt::make<game::vo::main::RoleVO>()));
        main()->guildBattleNearbyHashMap(list);
    };
    const std::vector<Case> refusals{
        {"the attack side", [] { defender(false); }},
        {"the outer map", [this] { views.corps->inner = false; }},
        {"enemy ships near", nearbyShip},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        // Back to the state that allows the refresh, so that the refusal under test is the one
        // that arrange adds and not a leftover of the case before.
        defender(true);
        views.corps->inner = true;
        main()->guildBattleNearbyHashMap(rt::make<game::utils::HashMap>());
        c.arrange();
        const int before = enters;
        // Taken afresh for each case, because a refusal does not reset the count: a case that
        // starts at 40 ends at 80.
        const double count = panel->timeCount;
        // Forty updates pass two twentieth ones, so the refusal has to hold at the second try as
        // well.
        for (int i = 0; i < 40; ++i) update(60000);
        EXPECT_EQ(enters, before);
        // The count goes on: the next try is twenty updates later.
        EXPECT_EQ(panel->timeCount, count + 40);
    }
}

TEST_F(CorpsInfoTest, TheBattleCoolDownCountsAndStopsWhenReportedOver) {
    // The model's setter reaches the panel at once: TIME_LEFT and the timer key are checked before
    // any time passes, while the text is read after the first second.
    cool()->corps(record(5));
    EXPECT_EQ(CorpsInfo::TIME_LEFT, 5);
    EXPECT_TRUE(keyOn(CoolDownSimpleVO::CORPS));
    advance(1000);
    EXPECT_TRUE(has(cd(), "Battle cd")) << cd();
    EXPECT_TRUE(panel->clearCDBtn->visible());
    // No time is advanced after this, so the key, the text and the button must change with the
    // report itself and not on the next tick.
    cool()->corps(record(0));
    EXPECT_EQ(CorpsInfo::TIME_LEFT, 0);
    EXPECT_FALSE(keyOn(CoolDownSimpleVO::CORPS));
    EXPECT_TRUE(has(cd(), "Ready"));
    EXPECT_FALSE(panel->clearCDBtn->visible());
    // Counting down to the end stops the key as well.
    cool()->corps(record(2));
    // One second more than the record holds, so the count has reached its end and the key had time
    // to go.
    advance(3000);
    EXPECT_FALSE(keyOn(CoolDownSimpleVO::CORPS));
    EXPECT_TRUE(has(cd(), "Ready"));
}

TEST_F(CorpsInfoTest, TheAttackCoolDownIsSilentWhileTheBattleCoolDownWasNeverSet) {
    // Only the attack record is set, so TIME_LEFT stays NaN. The clear button shows all the same,
    // since there is a cool-down to clear even while the text is silent.
    cool()->corpsAttack(record(10));
    advance(1000);
    EXPECT_TRUE(std::isnan(CorpsInfo::TIME_LEFT));
    EXPECT_FALSE(has(cd(), "Attack cd")) << cd();
    EXPECT_TRUE(panel->clearCDBtn->visible());
    // Once the battle cool-down is over the attack count-down shows.
    cool()->corps(record(3));
    // 3 and then 0 takes the battle cool-down from never set to over. The attack record of 10 has
    // run for about two seconds by the last check, so it still has time to show.
    cool()->corps(record(0));
    advance(1000);
    EXPECT_TRUE(has(cd(), "Attack cd")) << cd();
}

TEST_F(CorpsInfoTest, TheClearOfferTakesTheBattleCoolDownFirst) {
    auto click = [this] {
        // The offer is looked for after half a second, less than one second of a count-down, which
        // is why the full 20 is expected below.
        panel->clearCDBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(500);
    };
    ASSERT_FALSE(panel->typeText->htmlText().isEmpty());
    // With neither cool-down set there is nothing to clear, so no offer may open.
    click();
    EXPECT_FALSE(game::module::gameUI::BuyCDPanel::existing());
    // The attack cool-down is set first and has less time left, so neither the order of setting
    // nor the shorter time explains why the battle one is offered.
    cool()->corpsAttack(record(10));
    cool()->corps(record(20));
    click();
    auto offer = game::module::gameUI::BuyCDPanel::existing();
    ASSERT_TRUE(offer && offer->value);
    EXPECT_EQ(offer->value->cd_name.toUtf8(), "corps");
    EXPECT_EQ(offer->value->leftTime, 20);
    EXPECT_EQ(offer->value->showTitle.toUtf8(), "Guild battle");
    // The first offer is not closed in between, so the second click must also bring the new value
    // into an offer that may still be open.
    cool()->corps(record(0));
    click();
    EXPECT_EQ(game::module::gameUI::BuyCDPanel::existing()->value->cd_name.toUtf8(), "corps_attack");
}

TEST_F(CorpsInfoTest, TheCoolDownCheckOfAFortOrAnAttackAsksAboutItsOwnCoolDown) {
    struct Case {
        bool attack;
        const char* cdName;
        const char* title;
    };
    const std::vector<Case> cases = {{false, "corps", "Guild battle"}, {true, "corps_attack", "Attack"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cdName);
        // Both records are taken away, so the check has to make the one it asks about. It must
        // leave the other null, or a fort entry would touch the attack's cool-down.
        cool()->corps(nullptr);
        cool()->corpsAttack(nullptr);
        int runs = 0;
        // With no time left the callback runs inside the call, before any time is advanced.
        CorpsInfo::checkCoolDown(c.attack, [&runs](bool) { ++runs; });
        EXPECT_EQ(runs, 1) << "a record made now has no time left";
        EXPECT_EQ(static_cast<bool>(cool()->corpsAttack()), c.attack) << "the missing record made, the other left";
        EXPECT_EQ(static_cast<bool>(cool()->corps()), !c.attack);
        // As a reply leaves them: the queues are the reply's plain objects.
        cool()->corps(CoolDownSimpleVO::getInstanceByObject(rt::JSON::parse(R"({"left_time":20,"queues":[{"ordinal":2}]})")));
        // Both cool-downs run now with different times and ordinals, so a check that read the
        // wrong record would show 30 instead of 20, or 3 instead of 2.
        cool()->corpsAttack(CoolDownSimpleVO::getInstanceByObject(rt::JSON::parse(R"({"left_time":30,"queues":[{"ordinal":3}]})")));
        CorpsInfo::checkCoolDown(c.attack, [&runs](bool) { ++runs; });
        advance(500);
        EXPECT_EQ(runs, 1) << "a running cool-down holds the request for the clear offer";
        auto offer = game::module::gameUI::BuyCDPanel::existing();
        ASSERT_TRUE(offer && offer->value);
        EXPECT_EQ(offer->value->cd_name.toUtf8(), c.cdName);
        EXPECT_EQ(offer->value->leftTime, c.attack ? 30 : 20);
        EXPECT_EQ(offer->value->showTitle.toUtf8(), c.title);
        EXPECT_EQ(offer->value->ordinal, c.attack ? 3u : 2u) << "the clear names the record's first queue";
    }
}

TEST_F(CorpsInfoTest, PreparationAndTheAttackWait) {
    // The setter starts the count-down at once: PREPARE_SECONDS holds 3 before any time passes,
    // and the text follows after the first second.
    vo()->prepare_seconds(3);
    EXPECT_EQ(CorpsInfo::PREPARE_SECONDS, 3);
    advance(1000);
    EXPECT_TRUE(has(cd(), "Preparing")) << cd();
    // 0 stops the timer and leaves the text.
    vo()->prepare_seconds(0);
    EXPECT_FALSE(keyOn(CorpsInfo::PREPARE_KEY));
    advance(1000);
    EXPECT_TRUE(has(cd(), "Preparing"));

    auto info = rt::make<CorpsInfoVO>();
    // attack_cd comes with the battle state, not with a cool-down record, and starts a count of
    // its own in NO_CLEAR_TIME_LEFT.
    info->attack_cd = 2;
    vo()->corpsInfoVO(info);
    EXPECT_EQ(CorpsInfo::NO_CLEAR_TIME_LEFT, 2);
    // Half a second past the end of the count, which must stop at 0 and let go of its key.
    advance(2500);
    EXPECT_EQ(CorpsInfo::NO_CLEAR_TIME_LEFT, 0);
    EXPECT_FALSE(keyOn(CorpsInfo::ATTACK_CD_KEY));
}

TEST_F(CorpsInfoTest, ThePanelDestroyedTakesItsKeysAndBindings) {
    cool()->corps(record(30));
    cool()->corpsAttack(record(30));
    vo()->prepare_seconds(30);
    // The stage and the fixture both hold the panel. If either reference stayed, the weak one
    // would still lock and the assertion below would fail.
    if (auto p = panel->parent()) p->removeChild(panel);
    rt::Weak<CorpsInfo> gone = panel;
    panel = nullptr;
    advance(1000);
    ASSERT_FALSE(gone.lock());
    for (const char16_t* key : {CoolDownSimpleVO::CORPS, CoolDownSimpleVO::CORPS_ATTACK, CorpsInfo::PREPARE_KEY})
        EXPECT_FALSE(keyOn(key));
    // Read once the panel is gone. A binding left behind would set TIME_LEFT to 5 at once, as in
    // the battle cool-down test, and a timer left behind would lower it during the two seconds.
    const double left = CorpsInfo::TIME_LEFT;
    cool()->corps(record(5));
    update(60000);
    advance(2000);
    EXPECT_EQ(CorpsInfo::TIME_LEFT, left);
}

}  // namespace
