// The guild worship panel: the cost by the worship record's tokens, the button by the worships
// left, the log rows (the bright green darkened, the time cut to minutes, odd rows' backgrounds)
// and the worship through the cool-down check with the shown score.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/GuildWorshipEvent.h"
#include "game/events/guild/GuildWorshipInfoEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/guild/GuildWorShipLogItem.h"
#include "game/module/guild/GuildWorShipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/guild/GuildWorShipLogSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/InputDriver.h"
#include "rt/XML.h"

namespace {

using game::common::Constants;
using game::module::guild::GuildWorShipLogItem;
using game::module::guild::GuildWorShipPanel;
namespace guild_events = game::events::guild;

class GuildWorShipPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The log's scroll bar needs a skin with these four named parts. It is defined here along
        // with a whole new game UI document, so this fixture doesn't use the helper shared by the
        // guild window tests.
        defineSymbols(R"([{"name": "sb.Skin", "kind": "MovieClip", "bounds": [0, 0, 10, 10], "children": [
            {"name": "Up", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
            {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 10, 100]},
            {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
            {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 10, 30]}]},
          {"name": "guild.LogBg", "kind": "MovieClip", "bounds": [0, 0, 430, 27]}])");
        Constants::UIC_GAME_UI() =
            rt::XML::parse(u"<GameUI><scrollBar view='sb.Skin' bgHeight='0' barInstance='0' bgInstance='0'/></GameUI>");
        // The alpha of 0.3 on itemBG is the value the row test relies on: a row that keeps its
        // layout shows 0.3, and a row that the code changes shows something else.
        Constants::UIC_GUILD() = rt::XML::parse(
            u"<Guild><guildWorShipPanel><config width='460' height='380'/>"
            u"<text style='gameTextField' name='scoreText'/><text style='gameTextField' name='useText'/>"
            u"<text style='gameTextField' name='timeText'/><button style='button1' name='okBtn'/>"
            u"<scoreImg property='{\"x\":20}'/><goldImg property='{\"x\":60}'/>"
            u"<scrollBar height='190' property='{\"x\":420,\"y\":140}'/><list property='{\"x\":20,\"y\":140}'/>"
            u"</guildWorShipPanel><guildWorShipLogItem>"
            u"<displayObject view='guild.LogBg' name='itemBG' property='{\"alpha\":0.3}'/>"
            u"<text style='gameTextField' name='logText'/><text style='gameTextField' name='timeText'/>"
            u"</guildWorShipLogItem></Guild>");
        // Both kinds of event go into one list, so the tests can check that the information
        // request comes before the worship. A worship is written with its score, as "worship 10".
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        channel->addEventListener(guild_events::GuildWorshipInfoEvent::EVENT_ID, this, u"sent",
                                  [this](rt::Event&) { sent.push_back("info"); });
        channel->addEventListener(guild_events::GuildWorshipEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("worship " + std::to_string(static_cast<guild_events::GuildWorshipEvent&>(e).worship_score));
        });
    }
    // The listeners hold a pointer to this fixture, so they are taken off the channel while it
    // still exists.
    void TearDown() override {
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        for (const char16_t* id : {guild_events::GuildWorshipInfoEvent::EVENT_ID, guild_events::GuildWorshipEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        WindowFixture::TearDown();
    }
    // Puts a new worship record into the cool-down model. Only the tokens and the price vary
    // between tests, while the total stays at 3. Passing nullptr to the same setter, as two tests
    // do, stands for having no record.
    static void record(std::uint32_t tokens, std::uint32_t price) {
        auto cd = rt::make<game::vo::main::CoolDownSimpleVO>();
        cd->tokens = tokens;
        cd->token_total = 3;
        cd->token_price = price;
        game::model::MainModelLocator::getInstance()->coolDown->worship(cd);
    }
    // Builds the log in the order of the given lines, which is also the order the row test expects
    // on the panel. An empty list gives an empty map, not null.
    static rt::Ref<game::utils::HashMap> log(const std::vector<std::pair<const char16_t*, const char16_t*>>& lines) {
        auto map = rt::make<game::utils::HashMap>();
        for (const auto& [message, time] : lines) {
            auto vo = rt::make<game::vo::guild::GuildWorShipLogSimpleVO>();
            vo->message = message;
            vo->time = time;
            map->add(rt::Value(vo));
        }
        return map;
    }
    // Showing the panel also sends the information request, so "info" is the first entry in sent
    // for each test that calls this.
    rt::Ref<GuildWorShipPanel> shown() {
        GuildWorShipPanel::showPanel();
        advance(1000);
        return GuildWorShipPanel::existing();
    }
    std::vector<std::string> sent;
};

TEST_F(GuildWorShipPanelTest, TheCostAndTheButtonFollowTheTokensAndTheWorshipsLeft) {
    auto panel = shown();
    ASSERT_TRUE(panel && panel->isShow());
    EXPECT_EQ(sent, std::vector<std::string>{"info"});
    struct Case {
        int tokens;  // -1: no record at all
        std::uint32_t price, limit;
        const char* cost;
        bool enabled;
    };
    auto& guild = game::model::GuildModelLocator::getInstance()->guildVO;
    // With tokens left the cost is 0 whatever the price, and without them it is the price, 10.
    // Without a record it is 0 as well. The button depends on the worships left alone: the third
    // row can't worship because its limit is 0, not because of its tokens.
    for (const Case& c : std::vector<Case>{{2, 10, 3, "0", true}, {0, 10, 1, "10", true}, {0, 10, 0, "10", false},
                                           {-1, 0, 2, "0", true}}) {
        SCOPED_TRACE(std::to_string(c.tokens) + " tokens, " + std::to_string(c.limit) + " left");
        if (c.tokens < 0)
            game::model::MainModelLocator::getInstance()->coolDown->worship(nullptr);
        else
            record(static_cast<std::uint32_t>(c.tokens), c.price);
        guild->worship_score = 10;
        guild->worship_limit = c.limit;
        // Stands for the arrival of the reply. The model's figures are set first, and the panel's
        // texts and button are compared after the call. The log is empty because its rows don't
        // matter here.
        panel->setList(log({}));
        EXPECT_EQ(panel->scoreText->text(), u"10");
        EXPECT_EQ(panel->useText->text().toUtf8(), c.cost);
        EXPECT_EQ(panel->timeText->text(), rt::numberToString(c.limit));
        EXPECT_EQ(panel->okBtn->enabled(), c.enabled);
    }
}

TEST_F(GuildWorShipPanelTest, LogRowsDarkenTheGreenCutTheTimeAndAlternate) {
    auto panel = shown();
    // The first line has the colour twice, so replacing only one of them would fail. Its time
    // loses the seconds, while "9:05" has none and must stay whole, so the cut can't simply drop
    // the last part. An empty time must be accepted too.
    panel->setList(log({{u"<font color='#00FF00'>A</font> and <font color='#00FF00'>B</font>", u"16:05:33"},
                        {u"<font color='#00ff00'>c</font>", u"9:05"},
                        {u"plain", u""},
                        {u"last", u"23:59:59"}}));
    ASSERT_TRUE(panel->list());
    std::vector<rt::Ref<GuildWorShipLogItem>> rows;
    // Collects the rows in the order they are shown and skips children of another type. The count
    // is then checked with an ASSERT, because the lines after it index into the vector.
    for (std::int32_t i = 0; i < panel->list()->numChildren(); ++i)
        if (auto row = rt::as<GuildWorShipLogItem>(panel->list()->getChildAt(i))) rows.push_back(row);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->logText->htmlText(), u"<font color='#0b7200'>A</font> and <font color='#0b7200'>B</font>");
    EXPECT_EQ(rows[1]->logText->htmlText(), u"<font color='#00ff00'>c</font>") << "lower case is left as sent";
    EXPECT_EQ(rows[0]->timeText->text(), u"16:05");
    EXPECT_EQ(rows[1]->timeText->text(), u"9:05");
    std::vector<double> alphas;
    // Rounded to one decimal, because the comparison below is exact and an alpha stored with less
    // precision would not be equal to 0.3.
    for (const auto& row : rows) alphas.push_back(std::round(row->itemBG->alpha() * 10) / 10);
    // Counted from 0, the even rows keep the layout's 0.3 and the odd ones are set to 1.
    EXPECT_EQ(alphas, (std::vector<double>{0.3, 1, 0.3, 1}));

    // An empty log leaves no rows; a new log replaces the old list.
    const auto before = panel->list();
    panel->setList(log({}));
    EXPECT_NE(panel->list(), before);
    EXPECT_EQ(panel->list()->numChildren(), 0);
    EXPECT_FALSE(before->parent());
}

TEST_F(GuildWorShipPanelTest, AWorshipWithTokensSendsTheShownScore) {
    // With two tokens the worship costs nothing, so one click is enough and no question about
    // paying comes between. The record and the score are in the model before the panel is shown.
    record(2, 10);
    auto& guild = game::model::GuildModelLocator::getInstance()->guildVO;
    guild->worship_score = 10;
    guild->worship_limit = 3;
    auto panel = shown();
    panel->setList(log({}));
    input().clickOn(*panel->okBtn);
    advance(1000);
    EXPECT_EQ(sent, (std::vector<std::string>{"info", "worship 10"}));
    // With no worship record at all (no queue, no tokens counted) the worship goes at once too.
    game::model::MainModelLocator::getInstance()->coolDown->worship(nullptr);
    input().clickOn(*panel->okBtn);
    advance(1000);
    EXPECT_EQ(sent.back(), "worship 10");
    // The last entry reads the same as the one before it, so only the count proves that the second
    // click sent a worship of its own.
    EXPECT_EQ(sent.size(), 3u);
}

}  // namespace
