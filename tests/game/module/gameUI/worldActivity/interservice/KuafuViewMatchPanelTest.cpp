// The past contest's bracket on the manual clock: a complete contest drawn read-only with every
// round's frames and the champion, the title from the glory tab's choice (an empty one keeps the
// text), no running contest needed, and a report link that asks for its report and closes.
#include <gtest/gtest.h>

#include "KuafuBracketFixture.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuReportItem.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuTeamItem.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuViewMatchPanel.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "support/FeedbackLog.h"

namespace {

using namespace game::module::gameUI::worldActivity::interservice;
using Panel = KuafuViewMatchPanel;

// The cases draw the bracket from a reply built with contest() and read the markers back:
// teamTxt(round) gives a round's slots in order, vs("round_pair") a pair's report marker, and
// championitem the winner. The title comes from historyTitle on the main model, so it is set
// before open().
class KuafuViewMatchPanelTest : public KuafuBracketFixture {
protected:
    // Waits 400 ms after the call so that the opening is over before a case looks at the panel or
    // clicks in it.
    rt::Ref<Panel> open(const rt::Value& value) {
        Panel::showPanel(value);
        advance(400);
        return Panel::existing();
    }
    // A whole contest: 1 beats 2, 3 beats 4, ...; then 1, 5, 9, 13 go on, then 1 and 9, 9 wins.
    static std::vector<Team> contest() {
        // The order matters: the teams of a round fill its slots in turn, and neighbours form a
        // pair.
        std::vector<Team> teams;
        // The battle id is put on the first team of a pair only, so the pair of 3 and 4 gets
        // "r0_3" from team 3.
        for (int sid = 1; sid <= 16; ++sid) teams.push_back({0, sid, sid % 2 == 1, sid % 2 == 1 ? "r0_" + std::to_string(sid) : ""});
        for (int sid = 1; sid <= 16; sid += 2) teams.push_back({1, sid, sid % 4 == 1});
        // Of 1, 5, 9 and 13, the remainder by 8 is 1 for 1 and 9 and 5 for the others, so 1 and 9
        // reach the final.
        for (int sid : {1, 5, 9, 13}) teams.push_back({2, sid, sid % 8 == 1});
        teams.push_back({3, 1, false, "final"});
        teams.push_back({3, 9, true});
        // Round 4 has a single entry, the champion, and no opponent.
        teams.push_back({4, 9, true});
        return teams;
    }
};

TEST_F(KuafuViewMatchPanelTest, APastContestIsDrawnWholeWithoutGuessing) {
    main()->interServerGameSimpleVO(nullptr);  // no contest running
    main()->historyTitle = u"Spring <cup>";
    const auto p = open(reply(contest()));
    ASSERT_TRUE(p && p->isShow());
    int named = 0;
    // The rounds hold 16 + 8 + 4 + 2 = 30 slots, and the champion makes 31, so one unnamed slot is
    // enough to fail the count.
    for (int round = 0; round < 4; ++round)
        for (const auto& m : p->teamTxt(round)) named += !m->nameTxt()->htmlText().isEmpty();
    named += !p->championitem->nameTxt()->htmlText().isEmpty();
    EXPECT_EQ(named, 31);
    std::vector<int> frames;
    for (const auto& m : p->teamTxt(3)) frames.push_back(m->teamBg()->currentFrame());
    // Frame 2 marks a loser and 1 a winner: the final's first slot is team 1, which lost, and its
    // second is team 9.
    EXPECT_EQ(frames, (std::vector<int>{2, 1})) << "the final shows who won it";
    EXPECT_EQ(p->teamTxt(0)[1]->teamBg()->currentFrame(), 2);
    EXPECT_EQ(p->teamTxt(0)[0]->teamBg()->currentFrame(), 1);
    EXPECT_TRUE(p->championitem->visible());
    EXPECT_EQ(p->championitem->teamBg()->currentFrame(), 3);
    // Both numbers of the key are in use here: the round counts from 0 and the pair from 1, so
    // "0_2" is the second pair of the first round, teams 3 and 4.
    EXPECT_EQ(p->vs(u"0_2")->battle_id().toUtf8(), "r0_3");
    EXPECT_EQ(p->vs(u"3_1")->battle_id().toUtf8(), "final");
    EXPECT_EQ(p->_guessPanel->numChildren(), 0) << "no guess buttons";
    for (const auto& part : std::vector<rt::Ref<rt::DisplayObject>>{p->helptip, p->submitbtn, p->myteamBtn, p->lefttimetxt, p->guesstip,
                                                                            p->scoreTitleTxt})
        EXPECT_FALSE(part->visible()) << part->name().toUtf8();
    // The reply does carry a score, 7 by default, so the empty field shows that this view leaves
    // it out.
    EXPECT_EQ(p->scoreTxt->htmlText().toUtf8(), "") << "no score";
    // The qualified call bypasses GameTextField's own text() and reads the base field, where
    // markup taken as HTML would be missing from the result.
    EXPECT_EQ(p->activityTimeTxt->rt::TextField::text().toUtf8(), "Spring <cup>") << "as the player reads it";
    EXPECT_EQ(p->activityTimeTxt->x(), 455);
}

// The title is the server's text: markup in it is shown as written, never drawn.
TEST_F(KuafuViewMatchPanelTest, TheTitleShowsTheServersTextAsWritten) {
    // A font tag, an event link and a lone ampersand would each read differently if taken as HTML;
    // the plain title is the control.
    const char* titles[] = {"<font size='40' color='#ff0000'>Cup</font>", "<a href='event:showRole@1|x'>Link</a>", "Rock & Roll",
                            "Plain cup"};
    for (const char* title : titles) {
        SCOPED_TRACE(title);
        main()->historyTitle = rt::String::fromUtf8(title);
        const auto p = open(reply(contest()));
        EXPECT_EQ(p->activityTimeTxt->rt::TextField::text().toUtf8(), title) << "as the player reads it";
    }
}

TEST_F(KuafuViewMatchPanelTest, AnEmptyTitleKeepsTheEarlierOne) {
    const auto p = open(reply(contest()));
    // The text and position are remembered instead of being compared with fixed values, so the
    // case does not depend on which title was set before it.
    const auto before = p->activityTimeTxt->htmlText();
    const auto x = p->activityTimeTxt->x();
    main()->historyTitle = u"";
    open(reply(contest()));
    EXPECT_EQ(p->activityTimeTxt->htmlText(), before);
    EXPECT_EQ(p->activityTimeTxt->x(), x);
}

TEST_F(KuafuViewMatchPanelTest, AReportLinkAsksForItsReportAndClosesTheView) {
    const auto p = open(reply(contest()));
    input().clickOn(*p->vs(u"0_2")->nameTxt());
    EXPECT_EQ(sent, (std::vector<std::string>{"report:r0_3"}));
    // Unlike a marker standing alone, one inside this panel also closes it, and the closing needs
    // time to finish.
    advance(400);
    EXPECT_FALSE(p->isShow());
}

TEST_F(KuafuViewMatchPanelTest, WithoutAValueTheViewKeepsItsBracket) {
    testsupport::FeedbackLog feedback;
    const auto p = open(reply(contest()));
    // A null value brings the tip of text 3400030 and leaves the drawn bracket untouched.
    open(rt::null);
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"feedback:[3400030]|"}));
    // The champion is still team 9 of the first reply. Its server title "S9:x" is cut at the
    // colon, which gives "N9#S9".
    EXPECT_EQ(p->championitem->nameTxt()->htmlText().toUtf8(), "<a href='event:#'>N9#S9</a>");
}

}  // namespace
