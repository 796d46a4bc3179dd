// The harbour arena tab on the manual clock: the ladder's window of ten with its preselected
// rival (then the server's rival), the top badge, the morale arrows, the challenge cool-down
// row, the fight paths through the cool-down check, the picture fitting, the ladder rows, and a
// tab destroyed with its count-down running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/governor/HarborChallengeEvent.h"
#include "game/model/GovernorModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/governor/HarborArenaRankItem.h"
#include "game/module/governor/HarborArenaTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/governor/HarborArenaRankSimpleVO.h"
#include "game/vo/governor/HarborArenaVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/Json.h"

namespace {

using game::common::Constants;
using game::module::governor::HarborArenaRankItem;
using game::module::governor::HarborArenaTab;
using game::vo::governor::HarborArenaRankSimpleVO;

// The two colours of the time. At or above the bound it is the blocked one, below it the free one.
constexpr std::uint32_t kFree = 0xffff99, kBlocked = 0xff6600;

// Puts a started tab on the stage, with a player whose id is "me" and a listener that notes each
// challenge sent. The helpers feed the models with JSON, and the tab follows the changes by
// itself.
class HarborArenaTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // The row background needs a child named "line", because the ladder row looks it up and
        // hides it on the tenth row.
        defineSymbols(R"([{"name": "gov.Clear", "kind": "Sprite", "bounds": [0, 0, 16, 16]},
            {"name": "gov.Arrow", "kind": "Sprite", "bounds": [0, 0, 16, 16]},
            {"name": "gov.RowBg", "kind": "MovieClip", "bounds": [0, 0, 500, 30], "children": [
              {"name": "line", "type": "MovieClip", "bounds": [0, 29, 500, 1]}]}])");
        Constants::UIC_GOVERNOR() = rt::XML::parse(uR"(<Governor><harborArenaTab>
            <displayObject view="gov.Arrow" name="rightdownarrow"/><displayObject view="gov.Arrow" name="downarrow"/>
            <text name="occupancyText"/><text name="nicknameText"/><text name="titleText"/><text name="levelText"/>
            <text name="rankText"/><text name="prerogativeLink"/><text name="timesText"/>
            <text name="cdText" property='{"x": 20, "y": 392}'/>
            <button style="button1" name="fightBtn" property='{"x": 60, "y": 200}'/>
            <button style="button1" name="rankBtn"/><button style="button1" name="cancelBtn"/>
            <roleHead/><overImg/><topnameText/><rankList/></harborArenaTab>
            <harborArenaRankItem><displayObject view="gov.RowBg" name="linebg"/>
            <displayObject view="gov.Arrow" name="rightdownarrow" property='{"visible": false}'/>
            <displayObject view="gov.Arrow" name="downarrow" property='{"visible": false}'/>
            <displayObject view="gov.Arrow" name="fightIcon"/>
            <text name="rankText"/><text name="nicknameText"/><text name="levelText"/><text name="equityText"/>
            <text name="fight"/></harborArenaRankItem></Governor>)");
        // The clear button and the styles of the time are read from the general game layout, not
        // the governor's, so they are appended there.
        Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(uR"(<cdList><sailor>
            <displayObject view="gov.Clear" name="clearCDBtn"/></sailor>
            <normal style1='{"color":"0x33ff33"}' style2='{"color":"0xffff99"}' style3='{"color":"0xff6600"}'/></cdList>)"));
        // The short templates make the source of a value visible in the result: "F600" is the
        // force text and "R7" the rank text.
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"201007", "{0}/{1}"}, {"201010", "F{0}"}, {"201011", "R{0}"}, {"201019", "M{0}"}, {"201018", "Champion"},
                 {"201020", "Morale {0}"}, {"200211", "Fight"}})
            setText(id, text);
        role()->uid = u"me";
        // A challenge is noted as rank and id, such as "7 u7", with " cd" added when auto_cd is
        // set.
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GOVERNOR)
            ->addEventListener(game::events::governor::HarborChallengeEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
                const auto& c = static_cast<game::events::governor::HarborChallengeEvent&>(e);
                sent.push_back(c.rival_rank.toUtf8() + " " + c.rival_id.toUtf8() + (c.auto_cd ? " cd" : ""));
            });
        // The tab is made after layout, texts and role are in place, and is started once it is on
        // the stage.
        tab = rt::make<HarborArenaTab>();
        stage()->addChild(tab);
        tab->startup();
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to be removed before the fixture goes.
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GOVERNOR)
            ->removeEventListener(game::events::governor::HarborChallengeEvent::EVENT_ID, this, u"sent");
        tab = nullptr;
        BuyPanelFixture::TearDown();
    }
    static const rt::Ref<game::vo::governor::HarborArenaVO>& arena() {
        return game::model::GovernorModelLocator::getInstance()->harborArenaVO;
    }
    // A ladder of n entries ranked 1..n, the player at index mine (-1: absent).
    static void ladder(int n, int mine) {
        // Index and rank differ by one: with mine at 11 the player holds rank 12, and the others
        // are named after their rank, "u1" to "u30". An index of -1 matches no entry, so the
        // player is absent.
        auto list = rt::make<rt::Array>();
        for (int i = 0; i < n; ++i)
            list->push(testsupport::json(R"({"rank": )" + std::to_string(i + 1) + R"(, "user_id": ")" +
                                         (i == mine ? std::string("me") : "u" + std::to_string(i + 1)) +
                                         R"(", "morale": "80", "force": 1000, "is_allow_fight": true})"));
        arena()->updataRank(rt::Value(list));
    }
    static void rival(const std::string& json) { arena()->rival(HarborArenaRankSimpleVO::getInstanceByObject(testsupport::json(json))); }
    // Assigning the record is what starts, restarts or ends the tab's count-down; there is no call
    // to the tab itself.
    static void challenge(const std::string& json) {
        game::model::MainModelLocator::getInstance()->coolDown->challenge(
            game::vo::main::CoolDownSimpleVO::getInstanceByObject(testsupport::json(json)));
    }
    // Reads the ranks from the list's data, not from drawn rows, and stops after ten. Without data
    // the result is empty.
    std::vector<std::uint32_t> shownRanks() const {
        std::vector<std::uint32_t> ranks;
        const auto& d = tab->_rankList->data();
        for (int i = 0; d && i < d->length() && i < 10; ++i)
            ranks.push_back(d->getValueByIndex(i).as<HarborArenaRankSimpleVO>()->rank);
        return ranks;
    }
    static void click(rt::EventDispatcher& target) { target.dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    // The selected rival's id is static on the tab class, so it can be read without an instance.
    static std::string roleID() { return rt::toString(HarborArenaTab::arenaRoleID()).toUtf8(); }

    rt::Ref<HarborArenaTab> tab;
    std::vector<std::string> sent;
};

TEST_F(HarborArenaTabTest, TheLadderWindowPreselectsItsRivalUntilTheServersArrives) {
    struct Case {
        const char* name;
        int n, mine;
        std::uint32_t first, last;
        std::string preselected;  // "" : none
    };
    // The window ends at the player when there are more than ten ranks up to his: rank 12 gives 3
    // to 12, with the one just above him, u11, selected. Rank 4 gives the top ten and no
    // selection. A player missing from 25 gets the last ten, 16 to 25, with u25 selected; six
    // entries are simply all shown.
    const std::vector<Case> cases = {
        {"12th of 30", 30, 11, 3, 12, "u11"},
        {"4th of 30: the top, none selected", 30, 3, 1, 10, ""},
        {"absent from 25", 25, -1, 16, 25, "u25"},
        {"absent from six: none selected", 6, -1, 1, 6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting clears the selection of the case before, which would otherwise pass for a
        // preselected rival.
        tab->reset();
        tab->startup();
        ladder(c.n, c.mine);
        const auto ranks = shownRanks();
        ASSERT_FALSE(ranks.empty());
        EXPECT_EQ(ranks.front(), c.first);
        EXPECT_EQ(ranks.back(), c.last);
        EXPECT_EQ(roleID(), c.preselected);
    }
    // Sets a preselected rival, u11, again, so the next step has something to replace.
    ladder(30, 11);
    rival(R"({"rank": 7, "user_id": "u7", "nickname": "Seven", "morale": "60", "force": 1000})");
    EXPECT_EQ(roleID(), "u7") << "the server's rival replaces the preselected row";
    EXPECT_EQ(tab->nicknameText->text(), u"Seven");
    // The force shown is weighted by the morale: 60 percent of 1000 is 600.
    EXPECT_EQ(tab->levelText->text(), u"F600");
    EXPECT_EQ(tab->rankText->text(), u"R7");
    click(*tab->fightBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"7 u7"}) << "no cool-down record: an empty one, nothing blocks";
    // Hidden, the rival panel is cleared and the fight button has nothing to challenge.
    tab->reset();
    EXPECT_EQ(roleID(), "");
    tab->startup();
    click(*tab->fightBtn);
    // The count is still the one from before, so the click after the reset sent nothing.
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(HarborArenaTabTest, TheTopBadgeAndTheMoraleArrows) {
    // Index 0 makes the player the first entry; with index 11 below, the first is u1 and the badge
    // must go out again.
    ladder(12, 0);
    EXPECT_TRUE(tab->overImg->visible()) << "the rank-1 entry is the player's";
    EXPECT_EQ(tab->_topnameText->text(), u"Champion");
    ladder(12, 11);
    EXPECT_FALSE(tab->overImg->visible());

    struct Case {
        const char* morale;
        bool rightDown, down;
    };
    // From 50 to 99 the arrow points right and down, from 1 to 49 straight down. At 0, at 100 and
    // for text that is no number neither shows. The values sit on both sides of each limit.
    for (const Case& c : {Case{"50", true, false}, Case{"99", true, false}, Case{"49", false, true},
                          Case{"1", false, true}, Case{"0", false, false}, Case{"100", false, false},
                          Case{"abc", false, false}}) {
        SCOPED_TRACE(c.morale);
        rival(R"({"rank": 2, "user_id": "u2", "force": 1000, "morale": ")" + std::string(c.morale) + "\"}");
        EXPECT_EQ(tab->rightdownarrow->visible(), c.rightDown);
        EXPECT_EQ(tab->downarrow->visible(), c.down);
    }
    // Reads the result of the last case, "abc", so the order of the table matters here.
    EXPECT_EQ(tab->levelText->text(), u"F0") << "a morale that is no number: force 0";
}

TEST_F(HarborArenaTabTest, TheChallengeCoolDownCountsDownAndGatesTheFight) {
    auto timers = game::utils::MyTimerManager::getInstance();
    // With a bound of 2 the count starts blocked at 3, is still blocked at 2 and becomes free at
    // 1, one step per second.
    challenge(R"({"left_time": 3, "bound_time": 2, "tokens": 4, "token_total": 5, "queues": [{"ordinal": 3}]})");
    EXPECT_EQ(tab->timesText->text(), u"4/5");
    EXPECT_TRUE(timers->hasEventListenerByKey(u"Challenge"));
    EXPECT_TRUE(tab->clearCDBtn->visible());
    EXPECT_EQ(tab->cdText->color(), kBlocked);
    advance(1000);
    EXPECT_EQ(tab->cdText->color(), kBlocked) << "at the bound";
    advance(1000);
    EXPECT_EQ(tab->cdText->color(), kFree);
    advance(1000);
    // At zero the time stays as text while the button for clearing it disappears.
    EXPECT_EQ(tab->cdText->text(), u"00:00:00");
    EXPECT_FALSE(tab->clearCDBtn->visible());

    // A row's fight link goes through the same check with the row's own rank and id.
    challenge(R"({"left_time": 700, "bound_time": 600, "tokens": 4, "token_total": 5, "queues": [{"ordinal": 3}]})");
    // The ladder is filled for a player at rank 12, while the row below is built on its own with
    // rank 5, so the rank sent can be told from the selected rival's.
    ladder(30, 11);
    auto row = rt::make<HarborArenaRankItem>();
    row->setData(rt::Value(HarborArenaRankSimpleVO::getInstanceByObject(
        testsupport::json(R"({"rank": 5, "user_id": "u5", "morale": "80", "is_allow_fight": true})"))));
    click(*row->fight);
    // With 700 seconds left against a bound of 600 the challenge is held back, so nothing may
    // reach the listener yet.
    EXPECT_TRUE(sent.empty()) << "at the bound: the clear dialog";
    challenge(R"({"left_time": 0, "bound_time": 600, "tokens": 4, "token_total": 5, "queues": [{"ordinal": 3}]})");
    // A record with no time left also removes the timer that the 700 seconds had started.
    EXPECT_FALSE(timers->hasEventListenerByKey(u"Challenge"));
    click(*row->fight);
    EXPECT_EQ(sent, std::vector<std::string>{"5 u5"});
}

TEST_F(HarborArenaTabTest, ARivalsPictureIsFittedByItsKind) {
    tab->roleHeadLoader->loadElement(u"assets/img/ships/ship_1.png");
    // COMPLETE is sent by hand, so the fitting runs at once and works from the path given above.
    tab->roleHeadLoader->dispatchEvent(rt::make<rt::Event>(rt::Event::COMPLETE));
    EXPECT_EQ(tab->roleHeadLoader->x(), -100);
    EXPECT_EQ(tab->roleHeadLoader->y(), -90);
    EXPECT_GT(tab->roleHeadLoader->scaleX(), 0);
    tab->roleHeadLoader->loadElement(u"assets/img/header/h1.png");
    tab->roleHeadLoader->dispatchEvent(rt::make<rt::Event>(rt::Event::COMPLETE));
    EXPECT_EQ(tab->roleHeadLoader->x(), 52);
    EXPECT_EQ(tab->roleHeadLoader->y(), 0);
    // A negative scale draws the picture leftwards from its x, which is why a header is placed at
    // 52 and not at a negative offset like the ship.
    EXPECT_LT(tab->roleHeadLoader->scaleX(), 0) << "mirrored";
}

TEST_F(HarborArenaTabTest, ALadderRow) {
    auto row = rt::make<HarborArenaRankItem>();
    // The index counts from zero, so 9 is the tenth row. It is set before the data, because
    // filling the row decides about the line.
    row->index = 9;
    row->setData(rt::Value(HarborArenaRankSimpleVO::getInstanceByObject(testsupport::json(
        R"({"rank": 10, "user_id": "0", "nickname": "<i>x</i>", "morale": "30", "force": 1001, "equity": 0})"))));
    EXPECT_EQ(row->rankText->text(), u"10");
    // 30 percent of 1001 is 300.3, shown without its fraction.
    EXPECT_EQ(row->levelText->text(), u"300");
    EXPECT_EQ(row->equityText->text(), u"0.0%");
    EXPECT_TRUE(row->downarrow->visible());
    EXPECT_FALSE(row->rightdownarrow->visible());
    EXPECT_FALSE(row->fightIcon->visible());
    // The name holds markup on purpose: put into the html text unescaped, it would be read as
    // formatting.
    EXPECT_EQ(row->nicknameText->htmlText().indexOf(u"<i>"), -1) << "the name is escaped";
    const auto line = rt::as<rt::DisplayObjectContainer>(row->linebg)->getChildByName(u"line");
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->visible()) << "the tenth row";
    // This entry has the user id "0" and no permission to fight, so the row offers no fight.
    EXPECT_FALSE(row->isToFight());
}

TEST_F(HarborArenaTabTest, ATabGoneLeavesNoCountDownOrListenerBehind) {
    // Starts a count of 50 seconds, so the tab is destroyed while its timer entry is in use.
    challenge(R"({"left_time": 50, "bound_time": 600})");
    // A weak reference does not keep the tab alive, so it can prove that nothing else does either.
    const rt::Weak<HarborArenaTab> weak(tab);
    // The stage holds a reference too. Without removing the tab there, clearing the member would
    // not destroy it.
    if (tab->parent()) tab->parent()->removeChild(tab);
    tab = nullptr;
    ASSERT_FALSE(weak.lock());
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"Challenge"));
    // The rows ask for a fight through this event on the main channel, and the tab listens for it
    // there; the listener must leave with the tab.
    EXPECT_FALSE(game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN)
                     ->hasEventListener(HarborArenaRankItem::TO_FIGHT));
    // Changes the ladder and the cool-down and lets two seconds pass, which would call into the
    // destroyed tab if it were still registered with the models or the timer.
    EXPECT_NO_THROW({
        ladder(3, 1);
        challenge(R"({"left_time": 9})");
        advance(2000);
    });
}

}  // namespace
