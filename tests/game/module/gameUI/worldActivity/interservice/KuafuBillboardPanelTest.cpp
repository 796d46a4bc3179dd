// The contest's bracket panel on the manual clock: the bracket of each step (guess buttons of the
// round being guessed, neutral frames of the round being prepared, won and lost frames of the
// rounds fought), a guess and its submission, unsent guesses dropped on closing, submitted votes
// with their right-guess marks, the results step, the count-down (its text, its end closing the
// panel, one at a time), the player's own pairing, names from server titles with colons, and the
// panel without a value or without the contest's record.
#include <gtest/gtest.h>

#include <algorithm>

#include "KuafuBracketFixture.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuBillboardPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuMyTeamPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuReportItem.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuTeamItem.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Reflection.h"
#include "rt/Singletons.h"
#include "support/FeedbackLog.h"

namespace {

using namespace game::module::gameUI::worldActivity::interservice;
using Panel = KuafuBillboardPanel;
using Lines = std::vector<std::string>;

// Tests set the contest's step, build a reply from teams, votes and remaining seconds, and open
// the panel with it. In the steps used here, 3, 5 and 9 open rounds 0, 1 and 3 for guessing, and
// 11 shows the results.
class KuafuBillboardPanelTest : public KuafuBracketFixture {
protected:
    // Opened, its show effect run.
    rt::Ref<Panel> open(const rt::Value& value) {
        Panel::showPanel(value);
        advance(400);
        // The panel is a singleton, so a second open() in a test refills the same object. It is
        // returned even if the reply made it close, which is why callers check isShow().
        return Panel::existing();
    }
    // Keys are "round_slot", with rounds counted from 0 and slots from 1. The lists of teamTxt()
    // count from 0 instead, so "0_3" belongs to teamTxt(0)[2].
    static rt::Ref<rt::MovieClip> button(const rt::Ref<Panel>& p, const char* key) { return p->guessBtn(rt::String::fromUtf8(key)); }
    // The keys of the visible guess buttons, with "*" for those the mouse cannot reach.
    static Lines shownButtons(const rt::Ref<Panel>& p) {
        // Walks rounds and slots in ascending order, so the result can be compared with a plain
        // list. The number of slots comes from the panel's own table, and a key without a button
        // is passed over.
        Lines out;
        for (int round = 0; round < 4; ++round)
            for (int slot = 1; slot <= Panel::ROUNDS[round].slots; ++slot) {
                const auto key = std::to_string(round) + "_" + std::to_string(slot);
                const auto b = button(p, key.c_str());
                // A button counts as reachable only if both it and its children take the mouse;
                // one flag switched off is enough for the "*".
                if (b && b->visible()) out.push_back(key + (b->mouseEnabled() && b->mouseChildren() ? "" : "*"));
            }
        return out;
    }
    static Lines roundKeys(int round, std::initializer_list<int> slots) {
        Lines out;
        for (int s : slots) out.push_back(std::to_string(round) + "_" + std::to_string(s));
        return out;
    }
    // The frame numbers of one round, in slot order. As the tests below expect them, 1 is won, 2
    // lost, 3 neutral and 4 empty.
    static std::vector<int> frames(const rt::Ref<Panel>& p, int round) {
        std::vector<int> out;
        for (const auto& m : p->teamTxt(round)) out.push_back(m->teamBg()->currentFrame());
        return out;
    }
    // True only for exactly one filter that is the red colour matrix. No filter, a second filter
    // or another colour all give false, so a tint applied twice is noticed as well.
    static bool red(const rt::Ref<rt::DisplayObject>& d) {
        const auto& f = d->filterList();
        if (f.size() != 1) return false;
        const auto m = rt::as<rt::ColorMatrixFilter>(f[0]);
        return m && m->values() == game::effects::ASStyle::getColorFolter(0xFF0000)->values();
    }
    // The mark is the button's child "g", which exists whether or not it is shown; only its
    // visibility tells a right guess.
    static bool mark(const rt::Ref<rt::MovieClip>& b) { return b->getChildByName(u"g")->visible(); }
};

TEST_F(KuafuBillboardPanelTest, TheFirstPreparationStepOpensTheSixteenToGuess) {
    step(3);
    const auto p = open(reply(sixteen()));
    ASSERT_TRUE(p && p->isShow());
    EXPECT_EQ(shownButtons(p), roundKeys(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}))
        << "only round 0's buttons, all clickable";
    EXPECT_EQ(frames(p, 0), std::vector<int>(16, 3)) << "the round being prepared is neutral";
    EXPECT_EQ(frames(p, 1), std::vector<int>(8, 4)) << "later rounds are empty";
    // Also guards against an empty slot showing its instance name, which begins with "team", in
    // place of a contestant.
    for (int round = 1; round < 4; ++round)
        for (const auto& m : p->teamTxt(round)) {
            EXPECT_TRUE(m->nameTxt()->text().isEmpty()) << "an empty slot shows no name: " << m->nameTxt()->text().toUtf8();
            EXPECT_TRUE(m->name().startsWith(u"team")) << m->name().toUtf8();
        }
    EXPECT_TRUE(p->championitem->nameTxt()->text().isEmpty());
    // The champion's item appears only once a reply has an entry for round 4, and this one has
    // none.
    EXPECT_FALSE(p->championitem->visible());
    // The name is wrapped in an event link, which is what makes a click on it open the
    // contestant's profile.
    EXPECT_EQ(p->teamTxt(0)[2]->nameTxt()->htmlText().toUtf8(), "<a href='event:#'>N3#S3</a>");
    EXPECT_EQ(button(p, "0_3")->name().toUtf8(), "r_0_3");
    EXPECT_EQ(p->activityInfoTxt->htmlText().toUtf8(), "[3400020]S2");
    EXPECT_EQ(p->activityTimeTxt->htmlText().toUtf8(), "[3400005]20:00");
    EXPECT_EQ(p->guesstip->text().toUtf8(), "[3400019]");
    EXPECT_EQ(p->scoreTxt->htmlText().toUtf8(), "7");
    EXPECT_TRUE(p->lefttimetxt->visible());
    EXPECT_EQ(p->lefttimetxt->text().toUtf8(), "01:02:05");
    EXPECT_FALSE(p->submitbtn->enabled());
    EXPECT_FALSE(p->myteamBtn->enabled()) << "the player has no team";
    // open() already ran 400 ms, so this completes five seconds: 01:02:05 becomes 01:02:00.
    advance(4600);
    EXPECT_EQ(p->lefttimetxt->text().toUtf8(), "01:02:00") << "counted from the runtime clock";
}

TEST_F(KuafuBillboardPanelTest, AGuessTakesOneTeamOfAPairAndSubmittingSendsIt) {
    step(3);
    auto p = open(reply(sixteen()));
    input().clickOn(*button(p, "0_3"));
    EXPECT_TRUE(red(button(p, "0_3")));
    EXPECT_FALSE(button(p, "0_3")->mouseEnabled()) << "a chosen team stays chosen";
    // A pair is an odd slot and the even one after it. Choosing 3 therefore takes away 4, while 2,
    // which belongs to the pair 1 and 2, stays on offer.
    EXPECT_FALSE(button(p, "0_4")->visible()) << "its partner is gone";
    EXPECT_TRUE(button(p, "0_2")->visible());
    EXPECT_TRUE(p->submitbtn->enabled());
    input().clickOn(*p->submitbtn);
    // The vote names the team by its sid and not by its slot; in this bracket both are 3 for the
    // button "0_3".
    EXPECT_EQ(sent, (Lines{R"(vote:[{"round":0,"sid":3}])"}));
    EXPECT_FALSE(p->submitbtn->enabled());
    input().clickOn(*p->submitbtn);
    EXPECT_EQ(sent.size(), 1u) << "nothing pending: nothing sent";

    // A guess left unsent is dropped on closing; the next opening offers the pair again.
    input().clickOn(*button(p, "0_5"));
    input().clickOn(*p->closeBtn());
    advance(1000);
    EXPECT_FALSE(p->isShow());
    EXPECT_FALSE(p->submitbtn->enabled()) << "nothing is pending";
    EXPECT_TRUE(p->_guessData.empty());
    // This reply has no votes, so the pair 3 and 4 is on offer again as well, although its guess
    // was sent: what counts as voted comes from the reply, not from the panel's memory.
    p = open(reply(sixteen()));
    for (const char* key : {"0_3", "0_4", "0_5", "0_6"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(button(p, key)->visible());
        EXPECT_TRUE(button(p, key)->mouseEnabled());
        EXPECT_TRUE(button(p, key)->filterList().empty());
    }
    EXPECT_FALSE(p->submitbtn->enabled());
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(KuafuBillboardPanelTest, SubmittedVotesShowRedWithTheMarkOfThoseThatCameTrue) {
    step(5);
    auto teams = sixteen();
    // The odd teams win round 0 and are entered again for round 1, where 1, 3, 5 and so on fill
    // slots 1, 2, 3 up to 8.
    for (int sid : {1, 3, 5, 7, 9, 11, 13, 15}) teams[sid - 1].win = true;
    for (int sid : {1, 3, 5, 7, 9, 11, 13, 15}) teams.push_back({1, sid});
    teams[0].battle = "b1";
    // Three kinds of vote: team 3 went on, team 6 lost, and sid 99 is in no round, so its vote
    // must be passed over without showing a button.
    const auto p = open(reply(teams, R"([{"round": 0, "sid": 3}, {"round": 0, "sid": 6}, {"round": 2, "sid": 99}])"));
    EXPECT_EQ(frames(p, 0), (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2})) << "round 0 was fought";
    EXPECT_EQ(frames(p, 1), std::vector<int>(8, 3));
    EXPECT_EQ(p->vs(u"0_1")->battle_id().toUtf8(), "b1") << "the pair's report beside its winner";
    EXPECT_EQ(p->activityInfoTxt->htmlText().toUtf8(), "[3400020]S3");

    const auto right = button(p, "0_3");
    EXPECT_TRUE(right->visible());
    EXPECT_FALSE(right->mouseEnabled());
    EXPECT_TRUE(mark(right)) << "team 3 went on";
    // For a right guess the red goes on the child "bg" alone. A filter on the whole button would
    // tint the mark too.
    EXPECT_TRUE(right->filterList().empty()) << "the mark keeps its colours";
    EXPECT_TRUE(red(right->getChildByName(u"bg")));
    EXPECT_FALSE(button(p, "0_4")->visible());

    const auto wrong = button(p, "0_6");
    EXPECT_TRUE(wrong->visible());
    EXPECT_FALSE(mark(wrong)) << "team 6 did not";
    // Without a mark to protect, the filter sits on the button itself.
    EXPECT_TRUE(red(wrong));
    EXPECT_FALSE(button(p, "0_5")->visible());

    // Submitted votes stay visible but out of the mouse's reach, hence the "*"; the eight buttons
    // of round 1 can be clicked.
    Lines expected{"0_3*", "0_6*"};
    for (const auto& k : roundKeys(1, {1, 2, 3, 4, 5, 6, 7, 8})) expected.push_back(k);
    EXPECT_EQ(shownButtons(p), expected) << "the other fought buttons are put away; round 1 is open";
}

// A right-guess mark belongs to the opening that found its vote come true: a later reply whose
// votes or next round say otherwise shows the button without it.
TEST_F(KuafuBillboardPanelTest, RightGuessMarksAreDrawnAgainByEachOpening) {
    step(5);
    // No team of round 0 has its win flag set here. Team 3 gets its mark because it is entered
    // again in round 1, so it is the next round that decides.
    auto teams = sixteen();
    for (int sid : {1, 3, 5, 7, 9, 11, 13, 15}) teams.push_back({1, sid});
    auto p = open(reply(teams, R"([{"round": 0, "sid": 3}])"));
    ASSERT_TRUE(mark(button(p, "0_3")));
    input().clickOn(*p->closeBtn());
    advance(1000);

    struct Case {
        const char* name;
        std::vector<Team> teams;
        std::string votes;
    };
    // Team 4 takes the place of team 3 in round 1, so the same vote for 3 is now wrong.
    auto without3 = sixteen();
    for (int sid : {1, 4, 5, 7, 9, 11, 13, 15}) without3.push_back({1, sid});
    const Case cases[] = {
        {"no votes any more", teams, "[]"},
        {"the voted team is not in the next round", without3, R"([{"round": 0, "sid": 3}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first brings the mark up, so that there is one to lose. It is then checked
        // after a second reply to the open panel, and again after closing and reopening, as the
        // two ways lead through different states of the panel.
        p = open(reply(teams, R"([{"round": 0, "sid": 3}])"));
        ASSERT_TRUE(mark(button(p, "0_3")));
        open(reply(c.teams, c.votes));  // a second reply while open
        EXPECT_FALSE(mark(button(p, "0_3")));
        input().clickOn(*p->closeBtn());
        advance(1000);
        p = open(reply(c.teams, c.votes));  // and the next opening
        EXPECT_FALSE(mark(button(p, "0_3")));
        input().clickOn(*p->closeBtn());
        advance(1000);
    }
}

// Closed while it still zooms in (before its start-up), the panel ends its opening all the same:
// no count-down runs on, and a guess clicked meanwhile is dropped and its pair offered again.
TEST_F(KuafuBillboardPanelTest, ClosedWhileItOpensThePanelEndsItsOpening) {
    step(3);
    Panel::showPanel(reply(sixteen(), "[]", 100));
    const auto p = Panel::existing();
    ASSERT_TRUE(p && p->isShow());
    advance(100);
    // Dispatched on the button itself, so the click does not depend on where the button lies on
    // the screen while the panel is still zooming.
    button(p, "0_3")->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // Makes sure there is a pending guess and a running count-down; without them the checks after
    // closing would pass for nothing.
    ASSERT_EQ(p->_guessData.size(), 1u);
    ASSERT_NE(p->_out, 0u);
    p->closePanel();
    advance(1000);
    EXPECT_FALSE(p->isShow());
    EXPECT_EQ(p->_out, 0u) << "the count-down stopped";
    EXPECT_TRUE(p->_guessData.empty()) << "the unsent guess is dropped";
    EXPECT_FALSE(p->submitbtn->enabled());
    for (const char* key : {"0_3", "0_4"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(button(p, key)->visible());
        EXPECT_TRUE(button(p, key)->mouseEnabled());
        EXPECT_TRUE(button(p, key)->filterList().empty());
    }
    const auto text = p->lefttimetxt->text();
    // Longer than the 100 seconds of the reply, so a count-down that survived the closing would
    // have changed the text and also reached its end.
    advance(120000);
    EXPECT_EQ(p->lefttimetxt->text(), text) << "nothing counts on";
    EXPECT_FALSE(p->isShow());
    EXPECT_TRUE(sent.empty());
}

TEST_F(KuafuBillboardPanelTest, TheResultsStepShowsTheWholeBracketWithoutGuessing) {
    step(11);
    auto teams = sixteen();
    for (int sid = 1; sid <= 16; sid += 2) teams[sid - 1].win = true;
    // sid % 4 == 1 makes 1, 5, 9 and 13 the winners of round 1. Of these, 1 and 9 win round 2, and
    // 9 wins the final.
    for (int sid : {1, 5, 9, 13, 3, 7, 11, 15}) teams.push_back({1, sid, sid % 4 == 1});
    teams.push_back({2, 1, true});
    teams.push_back({2, 13});
    teams.push_back({2, 9, true});
    teams.push_back({2, 5});
    // The final's report is recorded on the loser, team 1, and must still show up at the pair's
    // key "3_1".
    teams.push_back({3, 1, false, "final"});
    teams.push_back({3, 9, true});
    // Round 4 has a single entry, the champion. It also makes the vote for team 9 in round 3 a
    // right one, in the same way as an entry in the next round does elsewhere.
    teams.push_back({4, 9, true});
    // The reply still carries 50 seconds, yet no count-down may start: the step decides that, not
    // the time left.
    const auto p = open(reply(teams, R"([{"round": 3, "sid": 9}])", 50));
    EXPECT_EQ(frames(p, 3), (std::vector<int>{2, 1})) << "the finalists keep their frames";
    ASSERT_TRUE(p->championitem->visible());
    EXPECT_EQ(p->championitem->teamBg()->currentFrame(), 3);
    EXPECT_EQ(p->championitem->nameTxt()->htmlText().toUtf8(), "<a href='event:#'>N9#S9</a>");
    EXPECT_EQ(p->vs(u"3_1")->battle_id().toUtf8(), "final");
    EXPECT_EQ(shownButtons(p), (Lines{"3_2*"})) << "only the submitted vote";
    EXPECT_TRUE(mark(button(p, "3_2"))) << "the final guess came true";
    EXPECT_FALSE(p->myteamBtn->visible());
    EXPECT_EQ(p->_out, 0u) << "no count-down";
    EXPECT_FALSE(p->lefttimetxt->visible());
    EXPECT_EQ(p->activityInfoTxt->htmlText().toUtf8(), "[3400020]S6");
}

TEST_F(KuafuBillboardPanelTest, AReplyWithoutAChampionLeavesTheChampionAsItWas) {
    // The final is open for guessing: both finalists are known and neutral, and without an entry
    // for round 4 the champion's item stays hidden.
    step(9);
    auto teams = sixteen();
    teams.push_back({3, 1});
    teams.push_back({3, 9});
    const auto p = open(reply(teams));
    EXPECT_FALSE(p->championitem->visible());
    EXPECT_EQ(frames(p, 3), (std::vector<int>{3, 3}));
    EXPECT_EQ(shownButtons(p), (Lines{"3_1", "3_2"}));
}

TEST_F(KuafuBillboardPanelTest, AContestantsNameOpensTheProfileAboveTheBracket) {
    step(3);
    const auto p = open(reply(sixteen()));
    // Index 4 is slot 5, hence the profile of "N5".
    input().clickOn(*p->teamTxt(0)[4]->nameTxt());
    advance(400);
    EXPECT_EQ(profileName(), "N5");
    const auto profile = game::module::gameUI::worldActivity::interservice::KuafuUserInfoPanel::existing();
    // Child indexes can be compared only within one parent, so both parents are checked first. The
    // higher index is drawn on top.
    ASSERT_TRUE(p->parent() && profile->parent());
    EXPECT_EQ(p->parent().get(), profile->parent().get()) << "both on the panel layer";
    EXPECT_GT(p->parent()->getChildIndex(profile), p->parent()->getChildIndex(p)) << "the profile above the bracket";
}

TEST_F(KuafuBillboardPanelTest, TheHelpButtonShowsTheRules) {
    step(3);
    const auto p = open(reply(sixteen()));
    input().clickOn(*p->helptip);
    rt::Ref<game::components::Alert> alert;
    // Runs through all children and keeps the last match, so it ends with the topmost alert.
    for (int i = 0; i < ui->topLayer->numChildren(); ++i)
        if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) alert = a;
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message().toUtf8(), "[3400034]");
    EXPECT_EQ(alert->styleName().toUtf8(), "alert1");
}

TEST_F(KuafuBillboardPanelTest, TheCountDownText) {
    step(3);
    const auto p = open(reply(sixteen()));
    struct Case {
        int seconds;
        const char* text;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5. 360000 is exactly 100 hours, which shows that hours neither
    // wrap into days nor get cut to two digits, while smaller values are padded with zeros.
    for (const Case& c : {Case{3725, "01:02:05"}, Case{360000, "100:00:00"}, Case{59, "00:00:59"}, Case{1, "00:00:01"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(p->convertStringToDate(c.seconds).toUtf8(), c.text);
        EXPECT_TRUE(p->isShow());
    }
}

TEST_F(KuafuBillboardPanelTest, TheCountDownClosesThePanelAtZeroAndRunsOnceAtATime) {
    step(3);
    Panel::showPanel(reply(sixteen(), "[]", 3725));
    advance(250);
    // The second reply arrives 250 ms into the first count-down. If both ran on, the first would
    // tick during the two seconds below and spoil the text, either with its own time of over an
    // hour or by taking off extra seconds.
    Panel::showPanel(reply(sixteen(), "[]", 100));
    const auto p = Panel::existing();
    advance(300);
    EXPECT_EQ(p->lefttimetxt->text().toUtf8(), "00:01:40") << "the first count-down stopped with the second reply";
    advance(2000);
    // 2300 ms after the second reply two whole seconds have passed, so 100 becomes 98, which is
    // 00:01:38.
    EXPECT_EQ(p->lefttimetxt->text().toUtf8(), "00:01:38");
    step(11);
    open(reply(sixteen(), "[]", 100));
    EXPECT_EQ(p->_out, 0u) << "the results step's reply ends the count-down";
    advance(1000);
    EXPECT_EQ(p->lefttimetxt->text().toUtf8(), "00:01:38") << "its last text stays";
    step(3);
    open(reply(sixteen(), "[]", 2));
    // Together with the 400 ms of open() this makes exactly the two seconds of the reply, so the
    // last tick both writes 00:00:00 and closes the panel.
    advance(1600);
    EXPECT_EQ(p->lefttimetxt->text().toUtf8(), "00:00:00");
    EXPECT_FALSE(p->isShow()) << "the step is over";
    EXPECT_EQ(p->_out, 0u);

    // With no seconds left there is no tick to wait for, so the panel has to close while it
    // handles the reply.
    open(reply(sixteen(), "[]", 0));
    EXPECT_FALSE(p->isShow()) << "a step already over closes at once";
    EXPECT_EQ(p->_out, 0u) << "and counts nothing";
}

TEST_F(KuafuBillboardPanelTest, TheCountDownGoesWithThePanel) {
    step(3);
    // The returned reference is not kept, so the test itself does not hold the panel alive when
    // the singleton is dropped. Advancing two seconds then shows that no pending tick reaches a
    // destroyed panel.
    open(reply(sixteen()));
    rt::Singletons::drop<Panel>();
    advance(2000);
    EXPECT_FALSE(Panel::exists());
}

TEST_F(KuafuBillboardPanelTest, TheOwnPairingIsFoundInTheRoundBeingGuessed) {
    step(5);
    auto teams = sixteen();
    // Team 11 is the sixth of this list and alone carries the player's uid. Slots 5 and 6 form a
    // pair, which makes team 9 the opponent.
    for (int sid : {1, 3, 5, 7, 9, 11, 13, 15}) teams.push_back({1, sid, false, "", sid == 11 ? "me" : ""});
    auto p = open(reply(teams));
    EXPECT_TRUE(p->myteamBtn->enabled()) << "the player's team is slot 6 of round 1";
    input().clickOn(*p->myteamBtn);
    EXPECT_EQ(pairingNames(), "N11#S11:x vs N9#S9:x") << "the opponent is the team of slot 5";
    // Closed so that the second click has to open the pairing again, instead of the check reading
    // a panel left open.
    game::module::gameUI::worldActivity::interservice::KuafuMyTeamPanel::existing()->closePanel();
    advance(400);

    // A reply without the player's team keeps the button and the pairing.
    for (auto& t : teams) t.uid = "";
    p = open(reply(teams));
    EXPECT_TRUE(p->myteamBtn->enabled());
    input().clickOn(*p->myteamBtn);
    EXPECT_EQ(pairingNames(), "N11#S11:x vs N9#S9:x");
}

TEST_F(KuafuBillboardPanelTest, ANameIsTheNicknameAndTheServerTitleBeforeItsFirstColon) {
    struct Case {
        const char* role;
        const char* name;
    };
    // Only the first colon cuts, so "S1:East:2" gives "S1" and a title without a colon stays
    // whole. A leading colon or a missing title leaves nothing after the "#", but the "#" itself
    // remains.
    for (const Case& c : {Case{R"({"nickname": "Ann", "server_title": "S1:East:2"})", "Ann#S1"},
                          Case{R"({"nickname": "Ann", "server_title": "Plain"})", "Ann#Plain"},
                          Case{R"({"nickname": "Ann", "server_title": ":x"})", "Ann#"},
                          Case{R"({"nickname": "Ann"})", "Ann#"}}) {
        SCOPED_TRACE(c.role);
        EXPECT_EQ(Panel::teamName(rt::JSON::parse(c.role)).toUtf8(), c.name);
    }
}

TEST_F(KuafuBillboardPanelTest, WithoutAValueOrTheContestsRecordThePanelKeepsItsBracket) {
    testsupport::FeedbackLog feedback;
    step(3);
    const auto p = open(reply(sixteen()));
    // Without a value the panel gives one feedback message and returns to nothing else: it neither
    // closes nor clears the names already drawn.
    open(rt::null);
    EXPECT_EQ(feedback.lines, (Lines{"feedback:[3400030]|"}));
    EXPECT_TRUE(p->isShow());
    EXPECT_EQ(p->teamTxt(0)[0]->nameTxt()->htmlText().toUtf8(), "<a href='event:#'>N1#S1</a>");

    main()->interServerGameSimpleVO(nullptr);
    auto other = sixteen();
    // A changed sid makes a redraw visible: if the bracket were drawn from this reply, the first
    // slot would no longer read N1#S1.
    other[0].sid = 40;
    advance(600);
    open(reply(other));
    // One line came from the null value and one from the missing record, so each failed opening
    // reports once.
    EXPECT_EQ(feedback.lines.size(), 2u);
    EXPECT_EQ(p->teamTxt(0)[0]->nameTxt()->htmlText().toUtf8(), "<a href='event:#'>N1#S1</a>") << "no step to draw it by";
    EXPECT_TRUE(p->isShow());
}

}  // namespace
