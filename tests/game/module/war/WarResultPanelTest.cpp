// The harbour war result panel on the manual clock: the marks by winner, the sides' counts, an
// empty or missing side, the rows with their duel links (one per distinct duel, 50 apart, the
// back member's duels included), a link that closes the panel and replays its duel, and reports
// missing their sides or their result, which leave the panel as the last redraw left it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/WarModelLocator.h"
#include "game/module/war/WarResultItem.h"
#include "game/module/war/WarResultPanel.h"
#include "game/vo/war/WarBattleVO.h"
#include "game/vo/war/WarResultVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/TextEvent.h"
#include "rt/XML.h"
#include "support/Json.h"

namespace {

using game::common::Constants;
using game::module::war::WarResultItem;
using game::module::war::WarResultPanel;
using testsupport::json;

// Attackers a1 (3 sailors), a2 (0), a3 (5); defenders d1. a1 attacks d1 in round 1 (duel b1),
// d1 attacks a1 in round 2 (b2), b1 is reported again in round 2, and a2 is the back of b3.
const char* kReport = R"({"title":"Havana","original":{
    "left":{"title":"Red","roles":[{"uid":"a1","nickname":"<b>Ann</b>","level":30,"header":"h1"},{"uid":"a2"},{"uid":"a3"}]},
    "right":{"title":"Blue","roles":[{"uid":"d1","nickname":"Dan","level":"31"}]}},
  "battles":[{"round":1,"attacks":[{"battle_id":"b1","user_id":"a1","target":{"user_id":"d1","sailors":"4"}}]},
             {"round":2,"attacks":[{"battle_id":"b2","user_id":"d1","target":{"user_id":"a1"}},
                                   {"battle_id":"b1","user_id":"a1"},
                                   {"battle_id":"b3","user_id":"a3","back":{"user_id":"a2"}},
                                   null]}],
  "result":{"winner":"LEFT","left":[{"user_id":"a1","sailors":3,"wins":"2"},{"user_id":"a2","sailors":0},
                                    {"user_id":"a3","sailors":5}],
            "right":[{"user_id":"d1","sailors":1,"wins":1}]}})";

// Each test puts a JSON report into the shared war model with `watch`, draws the panel from it,
// and then reads the panel's own fields. The model is a singleton, so a report stays current for
// later redraws until another `watch` replaces it.
class WarResultPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The report's title goes in front of " report", giving "Havana report", and a member's
        // wins fill "won {0}", giving "won 2".
        setText("3300014", "Result");
        setText("3300021", " report");
        setText("3300017", "won {0}");
        setText("3300026", "{0}");
        // The two symbols have different widths on purpose: `mark` can only tell them apart by 20
        // against 30, so equal bounds would make the checks on the winner meaningless.
        defineSymbols(R"([{"name": "War.warResult.Win", "kind": "MovieClip", "bounds": [0, 0, 20, 20]},
                          {"name": "War.warResult.Lose", "kind": "MovieClip", "bounds": [0, 0, 30, 30]}])");
        // The layout has to be in place before a test opens the panel. Names such as
        // `attackJoinText` and `cancelBtn` match the fields the tests read, so renaming one here
        // must go together with the panel.
        Constants::UIC_WAR() = rt::XML::parse(uR"(<War><war><warResultPanel>
            <text name="attackNameText"/><text name="attackJoinText"/><text name="attackRestText"/>
            <text name="defenceNameText"/><text name="defenceJoinText"/><text name="defenceRestText"/>
            <button style="button1" name="cancelBtn"/><winIcon/><loseIcon/>
            <attackList property='{"x": 20, "y": 130}' lineHeight="60"/><defenceList property='{"x": 330, "y": 130}'/>
            <warResultItem><text name="numText"/><text name="levelText"/><text name="titleText"/><text name="introText"/>
              <battleList property='{"x": 80, "y": 40}'/><battleText property='{"x": 7, "y": 3}'/></warResultItem>
            </warResultPanel></war></War>)");
    }
    // Replaces the report in the model but redraws nothing. A panel that is already open keeps its
    // old content until `initPageDataHandler` runs, which lets the tests check what a redraw
    // keeps.
    static void watch(const char* report) {
        game::model::WarModelLocator::getInstance()->warVO->warBattle = game::vo::war::WarBattleVO::getInstance(json(report));
    }
    // Calls the redraw directly after `show`, so the caller can read the result at once without
    // moving the manual clock.
    static rt::Ref<WarResultPanel> shown() {
        WarResultPanel::show();
        const auto panel = WarResultPanel::existing();
        panel->initPageDataHandler();
        return panel;
    }
    // Anything but exactly one child comes back as a count, such as "2 marks". A redraw that added
    // a mark without removing the earlier one therefore fails with a readable message.
    static std::string mark(const rt::Ref<rt::Sprite>& holder) {
        if (holder->numChildren() != 1) return std::to_string(holder->numChildren()) + " marks";
        // The two marks differ by their size.
        const double w = holder->getChildAt(0)->width();
        // Comparing doubles exactly works here because the widths are the small whole numbers from
        // the symbol bounds. Any other width, for instance after scaling, gives "?".
        return w == 20 ? "War.warResult.Win" : w == 30 ? "War.warResult.Lose" : "?";
    }
    static rt::Ref<WarResultItem> row(const rt::Ref<game::components::velmarComponents::List>& list, int i) {
        return rt::as<WarResultItem>(list->getChildAt(i));
    }
    // Turns each link into "label@x", so "2@50" is the second link, 50 to the right of the first.
    // The qualified `rt::TextField::text()` bypasses any override in `GameTextField`, and the cast
    // to int drops fractions of a position.
    static std::vector<std::string> links(const rt::Ref<WarResultItem>& item) {
        std::vector<std::string> out;
        for (int i = 0; i < item->_battleList->numChildren(); ++i) {
            const auto t = rt::as<game::display::GameTextField>(item->_battleList->getChildAt(i));
            out.push_back(t->rt::TextField::text().toUtf8() + "@" + std::to_string(int(t->x())));
        }
        return out;
    }
};

TEST_F(WarResultPanelTest, TheSidesTheirCountsAndTheMarksFollowTheReport) {
    watch(kReport);
    const auto panel = shown();
    ASSERT_TRUE(panel->stage());
    EXPECT_EQ(panel->title().toUtf8(), "Havana report");
    EXPECT_EQ(panel->attackNameText->text().toUtf8(), "Red");
    EXPECT_EQ(panel->defenceNameText->text().toUtf8(), "Blue");
    EXPECT_EQ(panel->attackJoinText->text().toUtf8(), "3");
    EXPECT_EQ(panel->attackRestText->text().toUtf8(), "2") << "one member has no sailors left";
    EXPECT_EQ(panel->defenceJoinText->text().toUtf8(), "1");
    EXPECT_EQ(panel->defenceRestText->text().toUtf8(), "1");

    struct Case {
        const char* winner;
        const char* overAttackers;
        const char* overDefenders;
    };
    // Only the exact word "LEFT" counts as a win for the attackers. Lower-case "left" and an empty
    // winner both give the defenders the win, so there is no neutral outcome.
    for (const Case& c : std::vector<Case>{{"LEFT", "War.warResult.Win", "War.warResult.Lose"},
                                           {"RIGHT", "War.warResult.Lose", "War.warResult.Win"},
                                           {"left", "War.warResult.Lose", "War.warResult.Win"},
                                           {"", "War.warResult.Lose", "War.warResult.Win"}}) {
        SCOPED_TRACE(c.winner);
        // Changes the winner in place inside the same report, so the marks are the only thing that
        // should differ from one redraw to the next.
        game::model::WarModelLocator::getInstance()->warVO->warBattle->result->winner = rt::String::fromUtf8(c.winner);
        panel->initPageDataHandler();
        EXPECT_EQ(mark(panel->winIcon), c.overAttackers);
        EXPECT_EQ(mark(panel->loseIcon), c.overDefenders) << "one mark each, the earlier one gone";
    }

    // Here the sides are present in the result, but `original` is missing. The attackers' empty
    // array counts 0 members, while the defenders have one row whose member has 0 sailors, so
    // nobody is left.
    watch(R"({"title":"t","result":{"winner":"LEFT","left":[],"right":[{"user_id":"d1","sailors":0}]}})");
    panel->initPageDataHandler();
    EXPECT_EQ(panel->attackJoinText->text().toUtf8(), "0");
    EXPECT_EQ(panel->attackRestText->text().toUtf8(), "0");
    // The earlier redraws with the full report had attackers to list, so this also shows that a
    // redraw drops the old list instead of leaving its rows behind.
    EXPECT_FALSE(panel->_attackList) << "an empty side has no rows";
    EXPECT_EQ(panel->defenceRestText->text().toUtf8(), "0");
    EXPECT_EQ(panel->attackNameText->text().toUtf8(), "Red") << "no sides: the names stay";
    // A result without `left` and `right` still writes "0" into the counts. That differs from a
    // report with no result at all, where the counts keep their earlier text.
    watch(R"({"title":"t","result":{"winner":"LEFT"}})");
    panel->initPageDataHandler();
    EXPECT_EQ(panel->defenceJoinText->text().toUtf8(), "0") << "a missing side";
    EXPECT_EQ(panel->defenceRestText->text().toUtf8(), "0");
    EXPECT_FALSE(panel->_defenceList);
}

TEST_F(WarResultPanelTest, RowsCarryOneLinkPerDuelAndALinkReplaysItsDuel) {
    watch(kReport);
    const auto panel = shown();
    ASSERT_TRUE(panel->_attackList);
    // All three attackers get a row, including a2 with 0 sailors: fallen members lower the rest
    // count but are still listed.
    ASSERT_EQ(panel->_attackList->numChildren(), 3);
    const auto first = row(panel->_attackList, 0);
    EXPECT_EQ(first->numText->text().toUtf8(), "1");
    EXPECT_EQ(row(panel->_attackList, 2)->numText->text().toUtf8(), "3") << "numbered in reply order";
    EXPECT_EQ(first->levelText->text().toUtf8(), "30");
    // If the nickname were parsed as markup, the tags would vanish and the text would read "Ann".
    EXPECT_EQ(first->titleText->text().toUtf8(), "<b>Ann</b>") << "the name is text, not markup";
    EXPECT_EQ(first->introText->text().toUtf8(), "won 2");
    ASSERT_TRUE(first->head);
    // A horizontal scale of -1 mirrors the portrait around its own origin, so a picture that
    // starts at its origin is drawn to the left of x 75, not to the right.
    EXPECT_EQ(first->head->scaleX(), -1);
    EXPECT_EQ(first->head->x(), 75);
    EXPECT_EQ(links(first), (std::vector<std::string>{"1@0", "2@50"}))
        << "attacker in round 1, target in round 2; b1 reported twice gives one link";
    // The ids stand in the same order as the links, so a link's position in the row is also its
    // index into `battleIds`. The first sighting of an id decides its place, and the second b1
    // adds nothing.
    EXPECT_EQ(first->battleIds(), (std::vector<rt::String>{u"b1", u"b2"}));
    // Duel b3 was fought in round 2, yet its link is labelled 1: labels count the duels within a
    // row and are not round numbers.
    EXPECT_EQ(links(row(panel->_attackList, 1)), (std::vector<std::string>{"1@0"})) << "the back member's duel";
    // The result entry for d1 has no level. It is found by matching `user_id` with the `uid` of a
    // role under `original`, where it is given as the string "31".
    EXPECT_EQ(row(panel->_defenceList, 0)->levelText->text().toUtf8(), "31") << "the defenders' roles";

    const auto second = rt::as<game::display::GameTextField>(first->_battleList->getChildAt(1));
    // The event carries the zero-based index 1 while the label shows 2. The click handler has to
    // look up index 1 in `battleIds`, which yields b2.
    EXPECT_EQ(second->showText().toUtf8(), "<a href='event:1'>2</a>") << "the id stays out of the markup";
    ASSERT_TRUE(second->clickLinkAt(0)) << "a click on the link's text";
    // The clock must run before the stage is checked, so that the closing of the panel can finish.
    advance(1000);
    EXPECT_FALSE(panel->stage()) << "a duel link closes the panel";
    EXPECT_EQ(ui->calls("showFight"), (std::vector<std::string>{"null|b2"}));
}

// A member whose portrait's name the report leaves out, or gives as null or empty, has a row like
// the others' without a portrait.
TEST_F(WarResultPanelTest, AMemberWithoutAPortraitNameLosesOnlyHisPortrait) {
    const std::string bundled = kReport;
    // The text to replace includes the leading comma, so putting an empty string in its place
    // still leaves valid JSON.
    const std::string named = R"(,"header":"h1")";
    for (const char* header : {"", R"(,"header":null)", R"(,"header":"")"}) {
        SCOPED_TRACE(header);
        std::string report = bundled;
        // `find` takes the first match, and this header occurs once in the report, on a1. If the
        // report's spelling changed, `find` would return npos and `replace` would throw, so the
        // test could not pass unnoticed.
        report.replace(report.find(named), named.size(), header);
        watch(report.c_str());
        const auto panel = shown();
        ASSERT_TRUE(panel->_attackList);
        ASSERT_EQ(panel->_attackList->numChildren(), 3);
        const auto first = row(panel->_attackList, 0);
        EXPECT_EQ(first->levelText->text().toUtf8(), "30");
        EXPECT_EQ(first->titleText->text().toUtf8(), "<b>Ann</b>");
        EXPECT_EQ(first->introText->text().toUtf8(), "won 2");
        EXPECT_EQ(links(first), (std::vector<std::string>{"1@0", "2@50"}));
        // The portrait object itself still exists in all three cases; only its url is empty. Code
        // that reads `head` on a row can rely on that here.
        ASSERT_TRUE(first->head);
        EXPECT_TRUE(first->head->url().isEmpty()) << "no portrait is asked for: " << first->head->url().toUtf8();
        EXPECT_EQ(row(panel->_defenceList, 0)->levelText->text().toUtf8(), "31");
    }
}

TEST_F(WarResultPanelTest, AReportWithoutSidesOrResultLeavesWhatTheLastRedrawShowed) {
    // Opening before any report leaves the counts as empty text, not "0", because nothing has been
    // drawn into them yet.
    const auto empty = shown();
    EXPECT_TRUE(empty->stage()) << "opened before any report";
    EXPECT_EQ(empty->attackJoinText->text().toUtf8(), "");
    watch(kReport);
    const auto panel = shown();
    // The title is a number and is turned into text. With the result missing, the counts and marks
    // stay from the last redraw, but the lists are removed, so the two must not be treated alike.
    watch(R"({"title":7})");
    panel->initPageDataHandler();
    EXPECT_EQ(panel->title().toUtf8(), "7 report");
    EXPECT_EQ(panel->attackJoinText->text().toUtf8(), "3") << "no result: the counts stay";
    EXPECT_EQ(mark(panel->winIcon), "War.warResult.Win");
    EXPECT_FALSE(panel->_attackList) << "no result: no lists";
    // Every part has the wrong type. The sides under `original` are ignored, so the names stay,
    // but a `result` that is present is read as one without winner or members: the counts become 0
    // and the attackers get the losing mark.
    watch(R"({"original":{"left":"x","right":null},"battles":"x","result":"x"})");
    panel->initPageDataHandler();
    EXPECT_EQ(panel->attackNameText->text().toUtf8(), "Red");
    EXPECT_EQ(panel->attackJoinText->text().toUtf8(), "0");
    EXPECT_EQ(mark(panel->winIcon), "War.warResult.Lose") << "a result that is no object wins nothing for the attackers";
}

}  // namespace
