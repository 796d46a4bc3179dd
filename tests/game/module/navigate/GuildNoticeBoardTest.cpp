// The guild notice board and its box: the champion line before and after a guild, one link
// handler over several guilds, the feature gating of both clicks, the hover tip and glow of the
// web build and the "+" button of the application build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/InfoOneLineTipPanel.h"
#include "game/module/navigate/NavigateGuildInfo.h"
#include "game/module/navigate/NavigateGuildNoticeBoard.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "rt/Array.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "game/module/feature/FeatureFixture.h"

namespace {

using game::module::feature::FeatureName;
using game::module::navigate::NavigateGuildInfo;
using game::module::navigate::NavigateGuildNoticeBoard;
using game::vo::guild::GuildInfoVO;

// The id is text and not a number; it turns up unchanged at the end of the
// "showGuild:guildListTab|" entry that a click records.
rt::Ref<GuildInfoVO> guild(const char16_t* id, const char16_t* title, const char16_t* owner) {
    auto g = rt::make<GuildInfoVO>();
    g->guild_id = id;
    g->title = title;
    g->owner_nickname = owner;
    return g;
}

class GuildNoticeBoardTest : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        web();
        // The board's picture is 180 by 40 and the board is laid at (5, 6), so it covers x 5 to
        // 185 and y 6 to 46. The guild line inside it ends at y 36, which leaves a strip where a
        // click meets the board alone.
        defineSymbols(R"([{"name": "test.Board", "kind": "MovieClip", "bounds": [0, 0, 180, 40]},
                          {"name": "test.Plus", "kind": "SimpleButton", "bounds": [0, 0, 32, 32]},
                          {"name": "gameUI.button.increaseBtn", "kind": "Sprite", "bounds": [0, 0, 16, 16]}])");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(R"(<GameUI><infoOneLineTipPanel>
            <text name="titleText" property='{"x": 10, "y": 8}'/><text name="introductionText" property='{"x": 10, "y": 30}'/>
            </infoOneLineTipPanel></GameUI>)");
        game::common::Constants::UIC_NAVIGATE() = rt::XML::parseUtf8(R"(<Navigate><guild><guildInfo property='{"x": 5, "y": 6}'>
            <displayObject view="test.Board" name="bgimg"/>
            <text style="gameTextField" name="guildUserText" property='{"x": 10, "y": 10, "width": 150, "height": 20}'/>
            </guildInfo></guild></Navigate>)");
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"3000062", "No champion yet"}, {"3000056", "Champion:"}, {"3000066", "Winner of the battle"},
                 {"3000067", "Guild:"}, {"3000059", "Leader:"}, {"3000070", "The battle"}, {"201407", "Sundays"}})
            setText(id, text);
        // The guild feature is open from the start; a test that needs it closed calls open() again
        // with empty lists.
        open({FeatureName::GUILD_GUILDS}, {});
    }
    // The board has to be on the screen before input can reach it, whether by coordinates or by a
    // path such as screen.guildNoticeBoard.guildUserText.
    rt::Ref<NavigateGuildNoticeBoard> make() {
        auto b = rt::make<NavigateGuildNoticeBoard>();
        screen->addChild(b);
        return b;
    }
    // Returns the recorded openings whose text starts with one of the two prefixes, in order. It
    // also empties the whole record, so each expectation covers only the clicks made since the
    // last call.
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (const auto& c : ui->opened)
            if (c.rfind("showGuild", 0) == 0 || c.rfind("GuildBattleInfoPanel", 0) == 0) out.push_back(c);
        ui->opened.clear();
        return out;
    }
};

// Covers four states in turn: no guild yet, a full guild, a guild with blank texts, and null. The
// title is escaped both in the link and in the tip, since both are shown as markup.
TEST_F(GuildNoticeBoardTest, TheChampionLineBeforeAndAfterAGuild) {
    const auto board = make();
    EXPECT_EQ(board->name(), u"guildNoticeBoard");
    EXPECT_EQ(board->x(), 5);
    EXPECT_EQ(board->guildUserText->text(), u"No champion yet");
    EXPECT_EQ(board->tipString, u"<font color='#ffc600'>Champion:</font> Winner of the battle");
    board->data(guild(u"12", u"Tide <Wardens>", u"Anna"));
    EXPECT_EQ(board->guildUserText->htmlText(), u"<a href='event:#'>Tide &lt;Wardens&gt;</a>");
    EXPECT_EQ(board->tipString, u"<font color='#ffc600'>Guild:</font> Tide &lt;Wardens&gt;\n"
                                u"<font color='#ffc600'>Leader:</font> Anna\n"
                                u"<font color='#ffc600'>Champion:</font> Winner of the battle");
    // Blank strings still count as a guild: the line becomes a link with nothing in it and does
    // not fall back to "No champion yet".
    auto untitled = rt::make<GuildInfoVO>();
    untitled->title = rt::String();
    untitled->owner_nickname = rt::String();
    board->data(untitled);
    EXPECT_EQ(board->guildUserText->htmlText(), u"<a href='event:#'></a>") << "a guild without a title";
    // The full guild is set again first, so that a null which cleared the line or left the
    // untitled guild behind would show up in the next check.
    board->data(guild(u"12", u"Tide <Wardens>", u"Anna"));
    board->data(nullptr);
    EXPECT_EQ(board->guildUserText->htmlText(), u"<a href='event:#'>Tide &lt;Wardens&gt;</a>")
        << "no guild leaves the board as it was";
}

// Three guilds are set but one click must record one opening, with the id of the last. A handler
// added on every data() call would record three, and one that kept its first guild would name 1.
TEST_F(GuildNoticeBoardTest, SeveralGuildsLeaveOneLinkHandler) {
    const auto board = make();
    for (const auto* id : {u"1", u"2", u"3"}) board->data(guild(id, u"G", u"O"));
    input().clickOn(u"screen.guildNoticeBoard.guildUserText");
    EXPECT_EQ(calls(), (std::vector<std::string>{"showGuild:guildListTab|3"}));
}

TEST_F(GuildNoticeBoardTest, ClicksOpenOnlyWhileTheGuildFeatureShows) {
    const auto board = make();
    // The guild line lies over the board's middle: the player taps the board below it.
    const auto tapBoard = [&] { input().click(100, 43); };
    // The feature is open here, so the empty result comes from the missing guild alone.
    input().clickOn(u"screen.guildNoticeBoard.guildUserText");
    EXPECT_TRUE(calls().empty()) << "no guild set";
    board->data(guild(u"7", u"G", u"O"));
    tapBoard();
    input().clickOn(u"screen.guildNoticeBoard.guildUserText");
    // The order follows the clicks: the strip below the line opens the battle panel, and the line
    // itself opens the guild. The click on the line does not open the panel as well.
    EXPECT_EQ(calls(), (std::vector<std::string>{"GuildBattleInfoPanel.show", "showGuild:guildListTab|7"}));
    // The same board keeps its guild while the feature closes, so both clicks must check the
    // feature when they happen and not when the board was made.
    open({}, {});
    tapBoard();
    input().clickOn(u"screen.guildNoticeBoard.guildUserText");
    EXPECT_TRUE(calls().empty());
}

TEST_F(GuildNoticeBoardTest, HoverTipAndGlowOnTheWebButtonInTheApplication) {
    const auto board = make();
    EXPECT_FALSE(board->increaseBtn) << "no + button on the web";
    // Reads the strength of the first filter if it is a glow, and -1 if there is none. That keeps
    // a glow faded to 0 apart from a board that has no glow at all.
    const auto glowAlpha = [&]() -> double {
        const auto f = board->bgimg->filters();
        const auto g = f && f->length() > 0 ? f->get(0).as<rt::GlowFilter>() : nullptr;
        return g ? g->alpha : -1;
    };
    input().move(100, 43);  // on the board, below the guild line
    EXPECT_EQ(glowAlpha(), 1);
    const auto& tip = game::module::gameUI::InfoOneLineTipPanel::getInstance();
    EXPECT_EQ(tip->titleText->htmlText(), board->tipString);
    // Far outside the board. The glow is expected to drop to 0 at once, while the tip gets a
    // second to disappear.
    input().move(600, 500);
    EXPECT_EQ(glowAlpha(), 0);
    advance(1000);
    EXPECT_FALSE(tip->isShow());

    app();
    // A second board is made after the switch, because the first was built for the web and has no
    // + button.
    const auto appBoard = make();
    // Moved to x 300, the board covers 300 to 480, so the pointer at x 400 is over it and clear of
    // the web board, which ends at 185.
    appBoard->setX(300);
    // The number of filters before the hover is compared with the number after it, with null
    // counted as none, so a filter that was there from the start does no harm.
    const auto before = appBoard->bgimg->filters();
    input().move(400, 43);
    advance(1000);
    EXPECT_EQ(appBoard->bgimg->filters() ? appBoard->bgimg->filters()->length() : 0u,
              before ? before->length() : 0u)
        << "no glow in the application";
    // The + button stands in for the hover: it opens the same tip.
    ASSERT_TRUE(appBoard->increaseBtn) << "the + button in the application";
    EXPECT_EQ(appBoard->increaseBtn->parent().get(), appBoard.get());
    // The tip is shared and may still hold the web board's text, which could be the same. Emptying
    // it makes sure the click is what fills it.
    tip->titleText->setHtmlText(u"");
    input().clickOn(*appBoard->increaseBtn);
    EXPECT_EQ(tip->titleText->htmlText(), appBoard->tipString) << "the board's tip";
}

// Each pass sets the feature before it makes a new box, then shows the box. Data set on a hidden
// box must still reach its notice board.
TEST_F(GuildNoticeBoardTest, TheBoxFollowsTheGuildFeature) {
    for (const bool shown : {true, false}) {
        open(shown ? std::vector<int>{FeatureName::GUILD_GUILDS} : std::vector<int>{}, {});
        auto box = rt::make<NavigateGuildInfo>();
        screen->addChild(box);
        box->show();
        advance(1000);
        EXPECT_EQ(box->visible(), shown);
        box->setData(rt::Value(guild(u"4", u"Corsairs", u"Ben")));
        EXPECT_EQ(box->ngnb()->guildInfoVO->title, u"Corsairs");
    }
}

}  // namespace
