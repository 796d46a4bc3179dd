// The guild award panel and the award log dialog: the amount's leading number against the guild's
// score, the member's line, the lowered score on the reply's close, and the log's pages (nine a
// page, the pager kept within the log, the no-log text until the reply).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/GuildAwardEvent.h"
#include "game/events/guild/GuildAwardLogEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/guild/GuildAwardLogItem.h"
#include "game/module/guild/GuildAwardLogListTab.h"
#include "game/module/guild/GuildAwardPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildAwardLogSimpleVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildMumberVO.h"
#include "game/vo/guild/GuildVO.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/TextField.h"
#include "rt/XML.h"

namespace {

using game::common::Constants;
using game::module::guild::GuildAwardLogListTab;
using game::module::guild::GuildAwardPanel;
namespace guild_events = game::events::guild;

// Keeps a list of what the panels send on the guild channel: a member's id and amount as "m1 12"
// for an award, and "log" for a log request. Tests compare this list instead of reaching a server,
// and play the reply themselves.
class GuildAwardPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A symbol with a text field inside, used by the layout below as the panel's nameInput.
        defineSymbols(R"([{"name": "guild.AmountBox", "kind": "MovieClip", "bounds": [0, 0, 100, 24], "children": [
            {"name": "nameText", "type": "TextField", "bounds": [4, 2, 90, 20]}]}])");
        // A small layout with just the elements the panels and the log row use. The two buttons
        // stand at different places, x 110 and 220, so a click meant for one does not land on the
        // other.
        Constants::UIC_GUILD() = rt::XML::parse(
            u"<Guild><guildAwardPanel><displayObject view='guild.AmountBox' name='nameInput'/>"
            u"<text style='gameTextField' name='awardText'/><text style='gameTextField' name='nameText'/>"
            u"<button style='button1' name='okBtn' property='{\"x\":110,\"y\":170}'/>"
            u"<button style='button1' name='cancelBtn' property='{\"x\":220,\"y\":170}'/>"
            u"<scoreImg property='{\"x\":10}'/></guildAwardPanel>"
            u"<guildAwardLogList><button style='button1' name='backBtn'/><text style='gameTextField' name='noLogText'/>"
            u"<list property='{\"x\":20,\"y\":40}'/><page property='{\"x\":150,\"y\":300}'/></guildAwardLogList>"
            u"<guildAwardLogItem><text style='gameTextField' name='logText'/></guildAwardLogItem></Guild>");
        setText("3000098", "Award ");
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        // Registered under this object and the key "sent"; removal in TearDown has to name the
        // same pair.
        channel->addEventListener(guild_events::GuildAwardEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<guild_events::GuildAwardEvent&>(e);
            sent.push_back(ev.user_id.toUtf8() + " " + std::to_string(ev.score));
        });
        channel->addEventListener(guild_events::GuildAwardLogEvent::EVENT_ID, this, u"sent",
                                  [this](rt::Event&) { sent.push_back("log"); });
        shownGuild(500);
    }
    // The listeners capture this fixture, while the channel is a shared instance. They are removed
    // before the base class tears down, so that no later event calls into a destroyed test.
    void TearDown() override {
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        for (const char16_t* id : {guild_events::GuildAwardEvent::EVENT_ID, guild_events::GuildAwardLogEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        WindowFixture::TearDown();
    }
    // Puts a new info object in place instead of changing the old one, and returns it so that a
    // test can also hand it to the panel as the reply.
    static rt::Ref<game::vo::guild::GuildInfoVO> shownGuild(std::uint32_t score) {
        auto info = rt::make<game::vo::guild::GuildInfoVO>();
        info->score = score;
        game::model::GuildModelLocator::getInstance()->guildVO->selectGuildInfo(info);
        return info;
    }
    static rt::Ref<game::vo::guild::GuildMumberVO> member(const char* id, const char* nickname) {
        auto m = rt::make<game::vo::guild::GuildMumberVO>();
        m->user_id = rt::String::fromUtf8(id);
        m->nickname = rt::String::fromUtf8(nickname);
        return m;
    }
    static void log(int lines) {
        auto map = rt::make<game::utils::HashMap>();
        for (int i = 0; i < lines; ++i) {
            auto line = rt::make<game::vo::guild::GuildAwardLogSimpleVO>();
            line->log = rt::String(u"line ") + rt::numberToString(i + 1);
            map->add(rt::Value(line));
        }
        game::model::GuildModelLocator::getInstance()->guildVO->guildAwardLogHashmap(map);
    }
    // Reads the rows in display order and skips children of the list that are not log items.
    static std::vector<std::string> rows(const rt::Ref<GuildAwardLogListTab>& tab) {
        std::vector<std::string> out;
        for (std::int32_t i = 0; i < tab->list()->numChildren(); ++i)
            if (auto row = rt::as<game::module::guild::GuildAwardLogItem>(tab->list()->getChildAt(i)))
                out.push_back(row->logText->text().toUtf8());
        return out;
    }
    std::vector<std::string> sent;
};

TEST_F(GuildAwardPanelTest, TheAmountIsReadFromItsStartAndCheckedAgainstTheGuildsScore) {
    // The angle brackets in the nickname check the escaping: the name must appear as text inside
    // the coloured markup and not be read as a tag.
    GuildAwardPanel::showPanel(rt::Value(member("m1", "<Nell>")));
    advance(1000);
    auto panel = GuildAwardPanel::existing();
    ASSERT_TRUE(panel && panel->isShow() && panel->scoreText());
    EXPECT_EQ(panel->nameText->htmlText(), u"Award <font color='#ff1e00'>&lt;Nell&gt;</font>");
    EXPECT_EQ(panel->awardText->text(), u"500");
    struct Case {
        const char16_t* typed;
        const char* sent;  // null: a tip, nothing sent
    };
    // The score is 500, so 500 is the highest amount that goes out and 501 is refused. "12abc"
    // sends 12 and " 7" sends 7, while text with no leading number is treated like 0 and negative
    // amounts.
    for (const Case& c : std::vector<Case>{{u"0", nullptr}, {u"-3", nullptr}, {u"", nullptr}, {u"abc", nullptr},
                                           {u"12abc", "m1 12"}, {u" 7", "m1 7"}, {u"500", "m1 500"}, {u"501", nullptr}}) {
        SCOPED_TRACE(rt::String(c.typed).toUtf8());
        sent.clear();
        panel->scoreText()->setText(c.typed);
        input().clickOn(*panel->okBtn);
        EXPECT_EQ(sent, c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
        EXPECT_TRUE(panel->isShow()) << "the reply closes it";
    }
    // The reply lowers the score and closes; the next opening keeps the typed amount.
    auto lowered = shownGuild(0);
    // The panel closes here and not on the OK click, and the info passed in has a score of 0,
    // which the award text must then show.
    panel->close(lowered);
    advance(1000);
    EXPECT_FALSE(panel->isShow());
    EXPECT_EQ(panel->awardText->text(), u"0");
    GuildAwardPanel::showPanel(rt::Value(member("m2", "Ann")));
    advance(1000);
    // 501 is the last amount typed in the loop above; it was refused, but the field still holds it
    // for the next member.
    EXPECT_EQ(panel->scoreText()->text(), u"501");
}

TEST_F(GuildAwardPanelTest, OpenedWithoutAMemberItSendsNothing) {
    GuildAwardPanel::showPanel();
    advance(1000);
    auto panel = GuildAwardPanel::existing();
    // 10 is well within the score of 500, so the amount is valid and the missing member is the
    // only reason for sending nothing.
    panel->scoreText()->setText(u"10");
    input().clickOn(*panel->okBtn);
    EXPECT_TRUE(sent.empty());
}

TEST_F(GuildAwardPanelTest, TheLogGoesNineAPageAndKeepsThePagerWithinIt) {
    log(30);  // an earlier log in the model: not shown before this opening's reply
    GuildAwardLogListTab::show(rt::null);
    advance(1000);
    auto tab = GuildAwardLogListTab::existing();
    ASSERT_TRUE(tab && tab->isShow());
    // Opening the dialog sends exactly one request. The 30 lines already in the model must stay
    // hidden until a new log arrives.
    EXPECT_EQ(sent, std::vector<std::string>{"log"});
    EXPECT_TRUE(rows(tab).empty());
    EXPECT_TRUE(tab->noLogText->visible());
    struct Case {
        int lines, pages;
    };
    // The page count is the number of lines divided by nine, rounded up: 18 lines still fit on two
    // pages, and the 19th opens a third.
    for (const Case& c : std::vector<Case>{{9, 1}, {10, 2}, {18, 2}, {19, 3}}) {
        SCOPED_TRACE(c.lines);
        log(c.lines);
        EXPECT_EQ(tab->page()->pageNum(), c.pages);
        EXPECT_FALSE(tab->noLogText->visible());
    }
    input().clickOn(*tab->page()->nextBtn());
    input().clickOn(*tab->page()->nextBtn());
    EXPECT_EQ(tab->page()->currentPage(), 3);
    EXPECT_EQ(rows(tab), std::vector<std::string>{"line 19"});

    // Reopened on page 3 with a log of two pages: page 2.
    tab->closePanel();
    advance(1000);
    GuildAwardLogListTab::show(rt::null);
    advance(1000);
    // Ten lines make two pages, so the pager's old page 3 no longer exists and is drawn back to 2,
    // which holds only the tenth line.
    log(10);
    EXPECT_EQ(tab->page()->currentPage(), 2);
    EXPECT_EQ(rows(tab), std::vector<std::string>{"line 10"});
    // An empty log shows the no-log text and leaves the pager.
    log(0);
    EXPECT_TRUE(rows(tab).empty());
    EXPECT_TRUE(tab->noLogText->visible());
    // The count is still that of the ten-line log, as an empty log does not reset it.
    EXPECT_EQ(tab->page()->pageNum(), 2);
}

}  // namespace
