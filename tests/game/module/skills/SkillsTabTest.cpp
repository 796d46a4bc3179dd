// A skills tab on the manual clock, its requests answered by hand on the skills channel: the
// default skill of each tab, the study availability and its warnings, the guide's multi-level
// count-up, the automatic study and its ends, the queue each tab checks, the study queue rows
// with the purchase of a further queue, and a tab gone while its timers are pending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/events/role/PurchaseCDQueueEvent.h"
#include "game/events/skills/GetSkillsDataEvent.h"
#include "game/events/skills/SkillsUpgradeEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/cdList/CdlistItem.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/skills/SkillsItem.h"
#include "game/module/skills/SkillsTab.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/GuideWatch.h"

namespace {

using game::common::Constants;
using game::events::skills::GetSkillsDataEvent;
using game::events::skills::SkillsUpgradeEvent;
using game::module::skills::SkillsTab;
using game::mvc::control::MvcEventDispatcher;
using game::vo::main::CoolDownSimpleVO;
using game::vo::skills::SkillVO;

// A skill row of a reply.
std::string skill(int id, int level, const std::string& extra = "", const std::string& condition = R"("require_coins":500)") {
    // Builds one skill as JSON text. `extra` comes after the fixed fields, so it can name one of
    // them again: a later "upgradable":false has to win over the true before it. An empty
    // `condition` leaves the key out altogether, which is a different case from a condition
    // without demands. The category is SN whatever tab the row is listed on.
    return "{\"skill_id\":" + std::to_string(id) + ",\"name\":\"s" + std::to_string(id) + "\",\"title\":\"S" +
           std::to_string(id) + "\",\"category\":\"SN\",\"level\":" + std::to_string(level) +
           ",\"max_level\":10,\"upgradable\":true" + (extra.empty() ? "" : "," + extra) +
           (condition.empty() ? "" : ",\"condition\":{" + condition + "}") + "}";
}

// Stands in for the server. The tab's requests are caught on their channels and kept, and a test
// answers them when it chooses, so the time between request and reply is under its control. Loads
// are kept as category names, studies as the events themselves, because a reply has to call back
// through the event. Queue purchases are only counted.
class SkillsTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineSymbols(R"([{"name": "gameUI.view.UpgradeOk", "kind": "MovieClip", "frames": 10}])");
        setStyle("button1", R"({"upSkin": "tab.Up", "overSkin": "tab.Over", "downSkin": "tab.Down"})");
        // Each text is its own id in brackets, so a warning shown by the tab names the message
        // that was picked.
        for (const char* id : {"520011", "1500121", "520014", "710135", "520000"}) setText(id, std::string("[") + id + "]");
        setText("520007", "Lv {0}");
        setText("520002", "[role {0}]");
        setText("200450", "[buy {0}]");
        setText("200448", "[gold {0}]");
        setText("200451", "[coins {0} {1}]");
        // The three buttons and the two queue boxes get places of their own, but the SN page
        // places only skills 26 and 27. Tests that click items or ask for their points on the
        // navigation tab use these two.
        game::common::Constants::UIC_SKILLS() = rt::XML::parse(uR"(<Skills><maniUI>
            <text name="nameText" property='{"x": 400, "y": 10, "width": 100, "height": 20}'/>
            <text name="lvText" property='{"x": 400, "y": 30, "width": 100, "height": 20}'/>
            <text name="demandTitleText" property='{"x": 400, "y": 30, "width": 100, "height": 20}'/>
            <text name="explainText"/><text name="demandCoinsText"/><text name="demandMilitaryText"/>
            <text name="demandCdText"/><text name="taskSkillInfo"/>
            <text name="woringText" property='{"x": 400, "y": 200, "width": 200, "height": 20}'/>
            <button style="button1" name="upgradeBtn" property='{"x": 400, "y": 250}'/>
            <button style="button1" name="cancleAutoBtn" property='{"x": 400, "y": 250}'/>
            <button style="button1" name="backUpBtn" property='{"x": 500, "y": 250}'/>
            <skilSelect property='{"x": 350, "y": 10}'/><study1 property='{"x": 10, "y": 300}'/>
            <study2 property='{"x": 10, "y": 300}'/><checkBox1 property='{"x": 300, "y": 250}'/>
            <buyQueue property='{"x": 0}'/></maniUI>
            <SN><s26 property='{"x": 10, "y": 10}'/><s27 property='{"x": 100, "y": 10}'/></SN>
            <skillLv property='{"y": 50}'/><titleText property='{"y": 66}'/></Skills>)");
        // These amounts decide the warnings: the usual demand of 500 coins can be paid, a demand
        // of 5000 coins or of 500 military cannot.
        main()->role()->coins = 1000;
        main()->role()->military = 100;
        MvcEventDispatcher::getInstance(Constants::MN_SKILLS)->addEventListener(GetSkillsDataEvent::EVENT_ID, [this](rt::Event& e) {
            loads.push_back(static_cast<GetSkillsDataEvent&>(e).category.toUtf8());
        });
        MvcEventDispatcher::getInstance(Constants::MN_SKILLS)->addEventListener(SkillsUpgradeEvent::EVENT_ID, [this](rt::Event& e) {
            // Keeps shared ownership of the event, so its callback can still be called long after
            // the dispatch has ended.
            studies.push_back(std::static_pointer_cast<SkillsUpgradeEvent>(e.shared_from_this()));
        });
        MvcEventDispatcher::getInstance(Constants::MAIN)->addEventListener(
            game::events::role::PurchaseCDQueueEvent::EVENT_ID, [this](rt::Event&) { ++purchases; });
        // Both queues start free, so a study is not held back unless a test says so. The study
        // queue has one of three entries, which leaves room to buy more; the battle queue is
        // already at its maximum of one.
        study(R"({"left_time": 0, "bound_time": 1800, "max_queues": 3, "queue_golds": 20, "queue_coins": 150000,
                  "queues": [{"ordinal": 1, "left_time": 0}]})");
        battleStudy(R"({"left_time": 0, "bound_time": 1800, "max_queues": 1, "queues": [{"ordinal": 1, "left_time": 0}]})");
    }
    // Read from the locator on each call, so the helpers do not hold on to a model of their own.
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    static const rt::Ref<game::vo::main::CoolDownVO>& cd() { return game::model::MainModelLocator::getInstance()->coolDown; }
    static rt::Ref<CoolDownSimpleVO> queue(const char* json) {
        return CoolDownSimpleVO::getInstanceByObject(rt::JSON::parse(std::string_view(json)));
    }
    // Replacing the queue is how a test plays a cooldown update from the server.
    static void study(const char* json) { cd()->study(queue(json)); }
    static void battleStudy(const char* json) { cd()->study2(queue(json)); }

    rt::Ref<SkillsTab> shown(const char16_t* name) {
        auto t = rt::make<SkillsTab>();
        // The name has to be set before show(), because the tab's category and default skill
        // follow from it.
        t->setName(name);
        stage()->addChild(t);
        t->show();
        advance(1000);
        return t;
    }
    // The category's reply: the list, then (for a study) the selection and the callback.
    void list(const std::string& rows) {
        // Puts the rows through the model's own conversion and then sets the list, which is what a
        // shown tab reacts to.
        main()->selectSkillsList(main()->getSelectSkillsList(rt::JSON::parse("[" + rows + "]"), u""));
    }
    void answer(const std::string& rows, bool error = false) {
        // Guards back() below, which must not be called on an empty list.
        ASSERT_FALSE(studies.empty());
        // A copy of the reference, so the event stays valid even if the reply makes the tab send
        // another study and the list grows.
        auto e = studies.back();
        if (!error) {
            list(rows);
            // Selects the object from the new list that has the studied id. The tab then sees the
            // new level through the list's own entry and not through an old copy.
            for (const auto& v : main()->selectSkillsList()->items())
                if (v.as<SkillVO>()->skill_id == e->skill_id) main()->selectedSkill(v.as<SkillVO>());
        }
        // The callback runs for a failure, for a study over several levels and for an automatic
        // one. A plain successful study ends with the new list and selection alone.
        if (error || e->levels != 0 || e->isAutoUp) e->fun(error);
    }
    // Sends the event straight to the target without looking at its position or visibility, so a
    // test has to check separately that a button is shown and enabled.
    void click(const rt::Ref<rt::DisplayObject>& target) { target->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    void drop(const rt::Ref<SkillsTab>& t) {
        // Does nothing for a tab that has already left the stage, so it can follow hide() as well
        // as a tab still on show.
        if (t->parent()) t->parent()->removeChild(t);
    }
    // A missing field reads as "none", which keeps it apart from a field that is there but empty.
    static std::string text(const rt::Ref<game::display::GameTextField>& f) { return f ? f->text().toUtf8() : "none"; }

    std::vector<std::string> loads;
    std::vector<rt::Ref<SkillsUpgradeEvent>> studies;
    int purchases = 0;
};

TEST_F(SkillsTabTest, EachTabAsksForItsCategoryAndSelectsItsDefaultSkill) {
    struct Case {
        const char16_t* tab;
        const char* category;
        int defaultSkill;
    };
    const Case cases[] = {{u"navigationTab", "SN", 26}, {u"commanderTab", "SM", 65}, {u"tradeTab", "ST", 44},
                          {u"battleTab", "SB", 47},     {u"skillFormationTab", "SF", 55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        loads.clear();
        // Without this the skill selected on the previous tab would still be in the model, and the
        // default could not be told from a leftover.
        main()->selectedSkill(nullptr);
        auto t = shown(c.tab);
        EXPECT_EQ(loads, std::vector<std::string>{c.category});
        // The default skill comes second and has another level than the first. Skill 3 at level 1
        // would betray a tab that simply takes the first row.
        list(skill(3, 1) + "," + skill(c.defaultSkill, 2));
        ASSERT_TRUE(main()->selectedSkill());
        EXPECT_EQ(main()->selectedSkill()->skill_id, static_cast<std::uint32_t>(c.defaultSkill));
        EXPECT_EQ(text(t->lvText), "Lv 2");
        t->hide();
        advance(1000);
        drop(t);
    }
    // A tab of another name asks for nothing.
    loads.clear();
    // No reply is given here: the point is that no request goes out for a name without a category.
    shown(u"otherTab");
    EXPECT_TRUE(loads.empty());
}

TEST_F(SkillsTabTest, TheDetailOffersTheStudyOrShowsTheFirstWarningThatApplies) {
    auto t = shown(u"navigationTab");
    struct Case {
        const char* name;
        std::string row;
        bool enabled;
        const char* warning;
        bool grey;
    };
    // The order of the rows shows which warning goes first. The limit wins over missing coins, and
    // missing coins and military together have a message of their own. Levels from a bonus do not
    // count towards the limit: level 12 with 3 added is 9 studied of 10, so the study is still
    // offered. A row without a condition is refused with an empty warning.
    const std::vector<Case> cases = {
        {"studiable", skill(26, 3), true, "", false},
        {"studied 9 of 10", skill(26, 12, R"("addition_level":3)"), true, "", false},
        {"at its limit and short of coins", skill(26, 10, "", R"("require_coins":5000)"), false, "[520011]", false},
        {"short of coins and military", skill(26, 3, "", R"("require_coins":5000,"require_military":500)"), false,
         "[1500121]", false},
        {"short of military", skill(26, 3, "", R"("require_military":500)"), false, "[520014]", false},
        {"without a condition", skill(26, 3, "", ""), false, "", false},
        {"not upgradable", skill(26, 3, R"("upgradable":false)", R"("require_role_level":30)"), false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One tab takes all the rows in turn, so each must also undo the state of the row before
        // it, such as a button that was switched off.
        list(c.row);
        EXPECT_TRUE(t->upgradeBtn->visible());
        EXPECT_EQ(t->upgradeBtn->enabled(), c.enabled);
        // The warning field follows the button and not its own text: it is shown whenever the
        // study is off, even with nothing to say.
        EXPECT_EQ(t->woringText->visible(), !c.enabled);
        EXPECT_EQ(text(t->woringText), c.warning);
        EXPECT_EQ(t->skilSelect->filters()->length() != 0, c.grey);
        EXPECT_EQ(t->demandTitleText->visible(), c.grey);  // the role level instead of the level
        EXPECT_EQ(t->lvText->visible(), !c.grey);
    }
    // Read after the loop, when the last row, which demands role level 30, is still on show.
    EXPECT_EQ(text(t->demandTitleText), "[role 30]");
}

TEST_F(SkillsTabTest, TheGuidesLevelsCountUpFromTheOldLevelWithTheButtonDisabled) {
    // The task id must match the taskID of the guide entry below, and its targetID the skill being
    // studied. Only then does one click ask for the entry's three levels.
    main()->taskID(7);
    testsupport::installGuideDocument(R"(<Guide><skill taskID="7" targetID="26" level="3"/></Guide>)");
    auto t = shown(u"navigationTab");
    list(skill(26, 5));
    click(t->upgradeBtn);
    ASSERT_EQ(studies.size(), 1u);
    EXPECT_EQ(studies[0]->levels, 3u);
    EXPECT_FALSE(studies[0]->isAutoUp);
    // The request differs from an automatic study: it carries the number of levels and a token,
    // and isAutoUp stays false.
    EXPECT_TRUE(studies[0]->auto_token);
    answer(skill(26, 8));
    // The reply already says level 8, but the text still shows the old 5: the count-up has to
    // start from there.
    EXPECT_EQ(text(t->lvText), "Lv 5");
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        // One level per 280 ms: 6 after 280, 7 after 560, 8 after 840. The button comes back
        // together with the last step.
        advance(280);
        seen.push_back(text(t->lvText) + (t->upgradeBtn->enabled() ? " enabled" : " disabled"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Lv 6 disabled", "Lv 7 disabled", "Lv 8 enabled"}));
    // Time for several more steps, which must not come: the count ends at the level of the reply,
    // and no second study is sent.
    advance(1000);
    EXPECT_EQ(text(t->lvText), "Lv 8");
    EXPECT_EQ(studies.size(), 1u);
}

TEST_F(SkillsTabTest, TheAutomaticStudySendsAgainAfterEachReplyUntilItIsStopped) {
    // `stop` is run while the next cycle is pending, so it has to cancel a timer that is already
    // set, not just keep a new one from being set.
    struct Case {
        const char* name;
        std::function<void(const rt::Ref<SkillsTab>&)> stop;
    };
    const std::vector<Case> cases = {
        {"the stop button", [this](const rt::Ref<SkillsTab>& t) { click(t->cancleAutoBtn); }},
        {"a stopped check", [](const rt::Ref<SkillsTab>&) {
             MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<game::mvc::control::MvcEvent>(u"CDError"));
         }},
        {"another selection", [this](const rt::Ref<SkillsTab>& t) { click(t->items()[1]); }},
        {"hiding the tab", [this](const rt::Ref<SkillsTab>& t) {
             t->hide();
             advance(300);
         }},
        {"a failed study", [](const rt::Ref<SkillsTab>&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        studies.clear();
        auto t = shown(u"navigationTab");
        list(skill(26, 1) + "," + skill(27, 1));
        // The check box is read at the click: ticked, the same button starts the automatic study,
        // and the stop button takes its place.
        t->_checkBox->setSelected(true);
        click(t->upgradeBtn);
        ASSERT_EQ(studies.size(), 1u);
        EXPECT_TRUE(studies[0]->isAutoUp);
        EXPECT_TRUE(t->cancleAutoBtn->visible());
        EXPECT_FALSE(t->upgradeBtn->visible());
        answer(skill(26, 2) + "," + skill(27, 1));
        // One millisecond before the cycle is due nothing may have been sent; the next one brings
        // the second request. The first of the two checks would catch a delay that is too short.
        advance(799);
        EXPECT_EQ(studies.size(), 1u);
        advance(1);
        ASSERT_EQ(studies.size(), 2u) << "the next cycle 800 ms after the reply";
        // A failure takes the place of the second reply instead of following it, so this case is
        // told apart by its name and its `stop` is empty.
        if (std::string(c.name) == "a failed study") {
            answer("", true);
        } else {
            // A good second reply sets the next cycle going, and `stop` then has to prevent it.
            answer(skill(26, 3) + "," + skill(27, 1));
            c.stop(t);
        }
        // More than twice the 800 ms of a cycle, so a third request would have shown up.
        advance(2000);
        EXPECT_EQ(studies.size(), 2u);
        // The case that hides the tab has no buttons on show to compare; the count of requests
        // above is its whole check.
        if (t->isShow()) {
            EXPECT_TRUE(t->upgradeBtn->visible());
            EXPECT_FALSE(t->cancleAutoBtn->visible());
        }
        drop(t);
    }
}

TEST_F(SkillsTabTest, EachTabChecksItsOwnQueue) {
    struct Case {
        const char* name;
        const char16_t* tab;
        const char* study;
        const char* study2;
        bool sent;
    };
    // The two battle queues carry opposite times in the queue itself and in its entry. The result
    // therefore shows which one the tab reads: the queue's own 1800 blocks, an entry's 1800 does
    // not.
    const char* blockedBattle = R"({"left_time": 1800, "bound_time": 1800, "queues": [{"ordinal": 1, "left_time": 0}]})";
    const char* freeBattle = R"({"left_time": 0, "bound_time": 1800, "queues": [{"ordinal": 1, "left_time": 1800}]})";
    // Here the ordinal picks the entry that counts. Ordinal 2 finds a left time of 0 and lets the
    // study through, although the first entry is still at 1800; the next queue turns this round
    // with ordinal 1.
    const char* secondFree = R"({"ordinal": 2, "bound_time": 1800, "max_queues": 2,
                                 "queues": [{"ordinal": 1, "left_time": 1800}, {"ordinal": 2, "left_time": 0}]})";
    const char* firstBlocked = R"({"ordinal": 1, "bound_time": 1800, "max_queues": 2,
                                   "queues": [{"ordinal": 1, "left_time": 1800}, {"ordinal": 2, "left_time": 0}]})";
    // The ordinal names an entry that does not exist. This counts as no free queue, and the study
    // is not sent.
    const char* noEntry = R"({"ordinal": 3, "bound_time": 1800, "max_queues": 2, "queues": [{"ordinal": 1, "left_time": 0}]})";
    // In each case but the last two, the queue the tab should ignore would give the opposite
    // answer, so a tab that looked at the wrong one would fail.
    const std::vector<Case> cases = {
        {"battle: its own left time blocks", u"battleTab", secondFree, blockedBattle, false},
        {"battle: the entry's time does not", u"battleTab", firstBlocked, freeBattle, true},
        {"formation: the battle queue", u"skillFormationTab", firstBlocked, freeBattle, true},
        {"trade: the entry the ordinal names", u"tradeTab", secondFree, blockedBattle, true},
        {"trade: the first entry blocked", u"tradeTab", firstBlocked, freeBattle, false},
        {"trade: no entry of that ordinal", u"tradeTab", noEntry, freeBattle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        studies.clear();
        // Both queues are in place before the tab is made, so it sees no change of queue while it
        // is open.
        study(c.study);
        battleStudy(c.study2);
        auto t = shown(c.tab);
        list(skill(3, 1));
        // Skill 3 is not the default of any of these tabs, so it is chosen by a click before the
        // study is asked for.
        click(t->items()[0]);
        // The queue does not switch the button off beforehand: a busy one is found out at the
        // click.
        ASSERT_TRUE(t->upgradeBtn->enabled());
        click(t->upgradeBtn);
        advance(100);
        EXPECT_EQ(studies.size(), c.sent ? 1u : 0u);
        // A refused study must leave the button where it was, without the stop button showing.
        EXPECT_TRUE(t->upgradeBtn->visible());
        if (!c.sent) { EXPECT_FALSE(t->cancleAutoBtn->visible()); }
        t->hide();
        advance(1000);
        drop(t);
    }
}

TEST_F(SkillsTabTest, TheStudyQueueRowsAndTheLinkThatBuysAFurtherQueue) {
    main()->role()->vip = 0;
    auto t = shown(u"navigationTab");
    // Collects the heights of the queue rows alone. The purchase link is not a CdlistItem, so it
    // is left out and checked by itself.
    auto rows = [&] {
        std::vector<double> ys;
        for (std::int32_t i = 0; i < t->study1->numChildren(); ++i)
            if (rt::as<game::module::gameUI::cdList::CdlistItem>(t->study1->getChildAt(i)))
                ys.push_back(t->study1->getChildAt(i)->y());
        return ys;
    };
    // Rows are 20 apart and the link takes the place after the last one: at 20 below one row, at
    // 40 below two.
    EXPECT_EQ(rows(), std::vector<double>{0});
    ASSERT_TRUE(t->_buyQueue);
    EXPECT_EQ(t->_buyQueue->y(), 20);
    // The link names the queue to be bought, one more than there are now.
    EXPECT_EQ(t->_buyQueue->text().toUtf8(), "[buy 2]");
    click(t->_buyQueue);
    advance(1000);
    auto pay = game::module::PayPanel::existing();
    ASSERT_TRUE(pay);
    // The second queue is offered for coins, and 150000 of them are written as 15W.
    EXPECT_EQ(text(pay->infoText), "[coins 15W 2]");
    EXPECT_TRUE(pay->coinsIcon->visible());
    click(pay->okBtn);
    advance(1000);
    // The purchase goes out once, after OK in the pay panel and not at the click on the link.
    EXPECT_EQ(purchases, 1);

    // The second queue arrives: the link offers the third for gold.
    study(R"({"bound_time": 1800, "max_queues": 3, "queue_golds": 20, "queue_coins": 150000,
              "queues": [{"ordinal": 1, "left_time": 0}, {"ordinal": 2, "left_time": 0}]})");
    // The prices in the update are the same as before. It is the number of queues that turns the
    // next offer from coins to gold.
    EXPECT_EQ(rows(), (std::vector<double>{0, 20}));
    EXPECT_EQ(t->_buyQueue->y(), 40);
    EXPECT_EQ(t->_buyQueue->text().toUtf8(), "[buy 3]");
    click(t->_buyQueue);
    advance(1000);
    EXPECT_EQ(text(pay->infoText), "[gold 3]");
    EXPECT_TRUE(pay->goldIcon->visible());
    // Closed without OK; the offer must survive both this and the tab being hidden.
    pay->closePanel();
    advance(1000);

    // Shown again, the link still offers the purchase.
    t->hide();
    advance(1000);
    t->show();
    advance(1000);
    ASSERT_TRUE(t->_buyQueue->parent());
    click(t->_buyQueue);
    advance(1000);
    // The same panel object as before is back on the stage, now with the offer for the third
    // queue.
    ASSERT_TRUE(pay->parent());
    EXPECT_EQ(text(pay->infoText), "[gold 3]");

    // The last one: no link, the new row below the others.
    study(R"({"bound_time": 1800, "max_queues": 3,
              "queues": [{"ordinal": 1, "left_time": 0}, {"ordinal": 2, "left_time": 0}, {"ordinal": 3, "left_time": 0}]})");
    // With three of three queues the new row stands at 40, where the link was, so the link has to
    // go.
    EXPECT_EQ(rows(), (std::vector<double>{0, 20, 40}));
    EXPECT_FALSE(t->_buyQueue->parent());
}

TEST_F(SkillsTabTest, TheBattleQueueShowsOneRowHoweverOftenItChanges) {
    auto t = shown(u"battleTab");
    // The row must be replaced or updated, not added again: three updates would otherwise leave
    // several rows in the box.
    for (int i = 0; i < 3; ++i)
        battleStudy(R"({"left_time": 10, "bound_time": 1800, "queues": [{"ordinal": 1, "left_time": 10}]})");
    EXPECT_EQ(t->study2->numChildren(), 1);
    // The battle tab uses its own box and leaves that of the ordinary study queue empty.
    EXPECT_EQ(t->study1->numChildren(), 0);
}

TEST_F(SkillsTabTest, ATabGoneWhileItsTimersArePendingIsHarmless) {
    // Each round leaves another timer pending: the step of the count-up, or the wait before the
    // next automatic cycle.
    for (bool countUp : {true, false}) {
        SCOPED_TRACE(countUp ? "during the count-up" : "between automatic cycles");
        studies.clear();
        // Task 7 matches the guide entry and leads to the count-up. Task 0 matches nothing, so the
        // ticked box makes the study an automatic one.
        main()->taskID(countUp ? 7 : 0);
        testsupport::installGuideDocument(R"(<Guide><skill taskID="7" targetID="26" level="3"/></Guide>)");
        auto t = shown(u"navigationTab");
        list(skill(26, 5));
        t->_checkBox->setSelected(!countUp);
        click(t->upgradeBtn);
        answer(skill(26, 6));
        // 300 ms is just past the first step of 280; 100 ms is well inside the 800 ms between two
        // cycles.
        advance(countUp ? 300 : 100);
        // Taken off the stage without hide(), so the tab gets no chance to stop its timers in the
        // usual way.
        drop(t);
        rt::Weak<SkillsTab> gone = t;
        t.reset();
        // A pending timer must not own the tab. If one did, the tab would live on after the last
        // reference of the test is gone.
        EXPECT_TRUE(gone.expired());
        // Long enough for both timers to fall due. They must find the tab gone and send nothing,
        // which leaves the single study of the click.
        advance(3000);
        EXPECT_EQ(studies.size(), 1u);
    }
}

}  // namespace

namespace {

TEST_F(SkillsTabTest, TheGuidePointsAtAnItemOrAtTheStudyButtonOfTheShownSkill) {
    auto t = shown(u"navigationTab");
    list(skill(26, 1) + "," + skill(27, 1));
    // Skill 26 is the navigation tab's default, so it is the one shown without a click.
    ASSERT_EQ(t->skillVo()->skill_id, 26u);
    auto button = t->getUpgradeBtnPoint();
    ASSERT_TRUE(button);
    auto same = t->getSkillItemPointById(26);
    ASSERT_TRUE(same);
    // For the skill already shown there is no need to point at its item: the guide is sent on to
    // the study button, so both points are the same.
    EXPECT_EQ(same->x, button->x);
    EXPECT_EQ(same->y, button->y);
    auto other = t->getSkillItemPointById(27);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->y, 10);  // the item's place in the layout
    // An id that is not in the list gives no point.
    EXPECT_FALSE(t->getSkillItemPointById(99));
    // With the button hidden the shown skill has no point either. The guide does not fall back to
    // the skill's item.
    t->upgradeBtn->setVisible(false);
    EXPECT_FALSE(t->getUpgradeBtnPoint());
    EXPECT_FALSE(t->getSkillItemPointById(26));
}

}  // namespace
