// The guild creation and application panels: the name limit, the price and VIP lines, the
// checks that keep the creation panel open with what was typed, the declaration sent as the
// notice (the default one without mail writing), the VIP line closing the panel, and the
// application's guild line, count, empty-message refusal and fresh message at each opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/CreatGuildEvent.h"
#include "game/events/guild/JoinGuildEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/guild/ApplyGuild.h"
#include "game/module/guild/CreateGuild.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "rt/InputDriver.h"
#include "rt/TextField.h"
#include "rt/XML.h"

namespace {

using game::common::Constants;
using game::module::guild::ApplyGuild;
using game::module::guild::CreateGuild;
namespace guild_events = game::events::guild;

// Exercises two guild panels, creation and application, by typing into their fields, clicking
// their buttons and reading the requests they send. SetUp fills the layout, the texts and the
// shared guild model with the numbers the panels print, and records both kinds of request in
// `sent` as fields split by bars. The panels are single instances kept between openings, so the
// tests also check what a closing or a fresh opening clears. A refusal is seen as one more tip in
// the result manager together with an empty `sent`.
class GuildPanelsTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineSymbols(R"([
          {"name": "guild.NameBox", "kind": "MovieClip", "bounds": [0, 0, 160, 24], "children": [
            {"name": "nameText", "type": "TextField", "bounds": [4, 2, 150, 20]}]}])");
        // The name field sits inside the box symbol defined above, while the declaration and the
        // message are text fields of type input.
        Constants::UIC_GUILD() = rt::XML::parse(
            u"<Guild><createGuild><displayObject view='guild.NameBox' name='searchName' property='{\"x\":100,\"y\":40}'/>"
            u"<text style='gameTextField' name='guildDeclarationText' property='{\"x\":45,\"y\":95,\"type\":\"input\"}'/>"
            u"<text style='gameTextField' name='createVipText' property='{\"x\":40,\"y\":310}'/></createGuild>"
            u"<applyGuild><text style='gameTextField' name='guildNameText' property='{\"x\":40,\"y\":50}'/>"
            u"<text style='gameTextField' name='guildMessageText' property='{\"x\":45,\"y\":95,\"type\":\"input\"}'/>"
            u"<text style='gameTextField' name='joinRequiresText' property='{\"x\":40,\"y\":310}'/>"
            u"<button style='buyButton' name='applyBtn' property='{\"x\":150,\"y\":330}'/>"
            u"<button style='buyButton' name='backBtn' property='{\"x\":250,\"y\":330}'/></applyGuild></Guild>");
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"200082", "We sail together"}, {"200088", "Free from VIP {0}"}, {"200028", "Apply to {0}"},
                 {"200047", "Applications {0}/{1}"}, {"200036", "Write a message"}, {"200037", "Name the guild"},
                 {"200038", "Write a declaration"}})
            setText(id, text);
        auto& guild = game::model::GuildModelLocator::getInstance()->guildVO;
        // These numbers come back in the panels' lines: 500 as the price, 4 in "Free from VIP 4",
        // and 1 with 3 in "Applications 1/3".
        guild->create_golds(500);
        guild->create_free_vip(4);
        guild->join_requires(1);
        guild->max_join_requires(3);
        // Kept because the creation test switches this global setting; TearDown puts it back.
        canWriteMail = game::common::CommonNew::canWriteMail();
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        channel->addEventListener(guild_events::CreatGuildEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<guild_events::CreatGuildEvent&>(e);
            // The bars keep blank fields apart, so a single space in all three reads "create  | |
            // ".
            sent.push_back("create " + ev.title.toUtf8() + "|" + ev.declaration.toUtf8() + "|" + ev.notice.toUtf8());
        });
        channel->addEventListener(guild_events::JoinGuildEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<guild_events::JoinGuildEvent&>(e);
            sent.push_back("join " + ev.guild_id.toUtf8() + "|" + ev.message.toUtf8());
        });
    }
    // The listeners capture this fixture, so they are removed under the same owner and key before
    // it goes away.
    void TearDown() override {
        game::common::CommonNew::canWriteMail() = canWriteMail;
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        for (const char16_t* id : {guild_events::CreatGuildEvent::EVENT_ID, guild_events::JoinGuildEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        BuyPanelFixture::TearDown();
    }
    // Adds the tip on show to those waiting, since a tip being shown may no longer be in the
    // queue.
    static int tips() {
        const auto& r = game::net::ResultManager::getInstance();
        return r->waiting() + (r->isDoing() ? 1 : 0);
    }
    static rt::Ref<game::vo::guild::GuildInfoVO> guildOf(const char16_t* id, const char16_t* title) {
        auto g = rt::make<game::vo::guild::GuildInfoVO>();
        g->guild_id = id;
        g->title = title;
        return g;
    }
    bool canWriteMail = true;
    std::vector<std::string> sent;
};

TEST_F(GuildPanelsTest, TheCreationPanelShowsTheNameLimitAndTheLines) {
    CreateGuild::show(rt::null);
    advance(1000);
    auto panel = CreateGuild::instance();
    ASSERT_TRUE(panel->isShow());
    // The name field is found through its box and would be null if the box lacked it, so the test
    // stops here before using it.
    ASSERT_TRUE(panel->nameText());
    EXPECT_EQ(panel->nameText()->maxChars(), 12);
    EXPECT_EQ(panel->createVipText->text(), u"Free from VIP 4");
    EXPECT_EQ(panel->guildDeclarationText->text(), u"We sail together");
    EXPECT_EQ(panel->goldText3->text(), u"500");
}

// An empty name or declaration is refused, but a single space is accepted, so the check is for
// empty text and not for blanks. The declaration is sent twice, the second time as the notice.
// When mail writing is off its field is hidden and the default text goes out instead.
TEST_F(GuildPanelsTest, CreationChecksKeepThePanelAndASentRequestClosesIt) {
    struct Case {
        const char* name;
        const char* title;
        const char* declaration;
        bool mail;
        const char* sent;  // null: nothing sent, a tip shown and the panel kept
    };
    for (const Case& c : std::vector<Case>{
             {"no name", "", "Ours", true, nullptr},
             {"no declaration", "Wind", "", true, nullptr},
             {"blanks pass", " ", " ", true, "create  | | "},
             {"declaration as the notice", "Wind", "Ours", true, "create Wind|Ours|Ours"},
             {"no mail: the default declaration", "Wind", nullptr, false, "create Wind|We sail together|We sail together"},
         }) {
        SCOPED_TRACE(c.name);
        // Set before show(), because the panel decides at opening whether the declaration field is
        // visible.
        game::common::CommonNew::canWriteMail() = c.mail;
        CreateGuild::show(rt::null);
        advance(1000);
    advance(1000);
        auto panel = CreateGuild::instance();
        EXPECT_EQ(panel->guildDeclarationText->visible(), c.mail);
        panel->nameText()->setText(rt::String::fromUtf8(c.title));
        // A null declaration leaves the field alone, so the no-mail case sends the default "We
        // sail together".
        if (c.declaration) panel->guildDeclarationText->setText(rt::String::fromUtf8(c.declaration));
        sent.clear();
        const int before = tips();
        input().clickOn(*panel->okBtn);
        // Counted straight after the click, before the clock moves on, since a tip could run out
        // during the advance and drop from the count.
        const int after = tips();
        advance(1000);
        if (c.sent) {
            EXPECT_EQ(sent, std::vector<std::string>{c.sent});
            EXPECT_FALSE(panel->isShow());
            EXPECT_EQ(panel->nameText()->text(), u"") << "closing empties the fields";
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(after, before + 1);
            EXPECT_TRUE(panel->isShow()) << "the player keeps what was typed";
            EXPECT_EQ(panel->nameText()->text(), rt::String::fromUtf8(c.title));
            // A refused case leaves the panel open, so it is cancelled here and the next case
            // starts from a closed one.
            panel->cancelHandler(nullptr);
            advance(1000);
        }
        // The next opening gets the same panel object, so the field hidden by the no-mail case is
        // shown again.
        panel->guildDeclarationText->setVisible(true);
    }
}

// The VIP line works as a link away from the panel: it closes it, empties the name already typed
// and sends no creation request.
TEST_F(GuildPanelsTest, TheVipLineClosesTheCreationPanel) {
    CreateGuild::show(rt::null);
    advance(1000);
    auto panel = CreateGuild::instance();
    panel->nameText()->setText(u"Wind");
    input().clickOn(*panel->createVipText);
    advance(1000);
    EXPECT_FALSE(panel->isShow());
    EXPECT_EQ(panel->nameText()->text(), u"");
    EXPECT_TRUE(sent.empty());
}

TEST_F(GuildPanelsTest, TheApplicationPanelNamesTheGuildAndRefusesAnEmptyMessage) {
    // The title contains tags on purpose. The line is set as HTML, so they must come out as
    // &lt;b&gt; text and not as bold type.
    ApplyGuild::show(rt::Value(guildOf(u"g1", u"<b>Wind</b>")));
    advance(1000);
    auto panel = ApplyGuild::instance();
    ASSERT_TRUE(panel->isShow());
    EXPECT_EQ(panel->guildNameText->htmlText(), u"Apply to &lt;b&gt;Wind&lt;/b&gt;") << "the title is escaped";
    EXPECT_EQ(panel->joinRequiresText->text(), u"Applications 1/3");
    const int before = tips();
    input().clickOn(*panel->applyBtn);
    EXPECT_TRUE(sent.empty());
    // The first click finds the message empty: one more tip, no request, and the panel stays for
    // the player to write something.
    EXPECT_EQ(tips(), before + 1);
    EXPECT_TRUE(panel->isShow());
    panel->guildMessageText->setText(u"Let me in");
    input().clickOn(*panel->applyBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"join g1|Let me in"});
    EXPECT_TRUE(panel->isShow()) << "the join reply closes it, not the button";
    EXPECT_EQ(panel->guildMessageText->text(), u"Let me in");

    input().clickOn(*panel->backBtn);
    advance(1000);
    EXPECT_FALSE(panel->isShow());
    // Raises the count between two openings, so "2/3" below proves the line is made anew at each
    // opening and not kept from the first.
    game::model::GuildModelLocator::getInstance()->guildVO->join_requires(2);
    ApplyGuild::show(rt::Value(guildOf(u"g2", u"Gale")));
    advance(1000);
    // The reference taken at the first opening is still good, because show() reuses the one panel
    // and gives it another guild.
    EXPECT_EQ(panel->guild()->guild_id, u"g2");
    EXPECT_EQ(panel->guildNameText->text(), u"Apply to Gale");
    EXPECT_EQ(panel->joinRequiresText->text(), u"Applications 2/3");
    EXPECT_EQ(panel->guildMessageText->text(), u"") << "each opening starts with an empty message";
}

}  // namespace
