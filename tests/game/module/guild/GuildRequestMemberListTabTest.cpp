// The guild applicants panel: the no-applicants text, the rows of a page, the chosen applicant's
// message (also when a link is clicked), accept and turn-down by the admit right, the page flip
// clearing the message and the selection, and reopening on the page last shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/AcceptGuildRequestEvent.h"
#include "game/events/guild/DenialGuildRequestEvent.h"
#include "game/events/guild/GetGuildApplicantsEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/guild/GuildRequestItem.h"
#include "game/module/guild/GuildRequestMemberListTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/vo/guild/GuildRequestListVO.h"
#include "game/vo/guild/GuildRightVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/XML.h"
#include "support/Json.h"

namespace {

using game::common::Constants;
using game::module::guild::GuildRequestItem;
using game::module::guild::GuildRequestMemberListTab;
namespace guild_events = game::events::guild;

// Checks the applicants panel by feeding pages into the shared request list and clicking rows,
// links and the page control. shown() opens the panel, which sends a page request, and page() then
// plays the reply. Listeners record page, accept and turn-down requests in `sent`, the last two
// with the applicant's id and the current page. The admit right is read from the shared guild
// role, which role() replaces, even while the panel is open.
class GuildRequestMemberListTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        defineSymbols(R"([{"name": "guild.RowBg", "kind": "MovieClip", "bounds": [0, 0, 380, 25]}])");
        // The two links of a row span 240 to 300 and 310 to 370, clear of each other and within
        // the 380 wide background, so a click in one cannot reach the other.
        Constants::UIC_GUILD() = rt::XML::parse(
            u"<Guild><GuildRequestPlayerList><text style='gameTextField' name='guildMessageText'/>"
            u"<text style='gameTextField' name='noRequestText'/><button style='button1' name='backBtn'/>"
            u"<list property='{\"x\":20,\"y\":40}'/><page property='{\"x\":150,\"y\":300}'/></GuildRequestPlayerList>"
            u"<requestPlayerItem><displayObject view='guild.RowBg' name='itemBG'/>"
            u"<text style='gameTextField' name='guildTimeText' property='{\"x\":100,\"width\":80}'/>"
            u"<text style='gameTextField' name='guildLevelText' property='{\"x\":190,\"width\":40}'/>"
            u"<text style='gameTextField' name='guildOperateText' property='{\"x\":240,\"width\":60,\"height\":20}'/>"
            u"<text style='gameTextField' name='guildDeleteText' property='{\"x\":310,\"width\":60,\"height\":20}'/>"
            u"<guildName property='{\"x\":5,\"width\":90}'/></requestPlayerItem></Guild>");
        setText("200062", "Accept");
        setText("200063", "Decline");
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        // Registered under this fixture with the key "sent"; TearDown removes all three the same
        // way, as the lambdas must not outlive it.
        channel->addEventListener(guild_events::GetGuildApplicantsEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("page " + std::to_string(static_cast<guild_events::GetGuildApplicantsEvent&>(e).page));
        });
        channel->addEventListener(guild_events::AcceptGuildRequestEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<guild_events::AcceptGuildRequestEvent&>(e);
            sent.push_back("accept " + ev.user_id.toUtf8() + " " + std::to_string(ev.page));
        });
        channel->addEventListener(guild_events::DenialGuildRequestEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& ev = static_cast<guild_events::DenialGuildRequestEvent&>(e);
            sent.push_back("deny " + ev.user_id.toUtf8() + " " + std::to_string(ev.page));
        });
    }
    void TearDown() override {
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GUILD);
        for (const char16_t* id : {guild_events::GetGuildApplicantsEvent::EVENT_ID, guild_events::AcceptGuildRequestEvent::EVENT_ID,
                                   guild_events::DenialGuildRequestEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        WindowFixture::TearDown();
    }
    // The role's rights: null for a role without a rights object, or no role at all.
    static void role(bool hasRole, bool hasRights, bool admit) {
        auto& guild = game::model::GuildModelLocator::getInstance()->guildVO;
        if (!hasRole) {
            // Clears the role outright, which is a different case from a role whose rights object
            // is missing.
            guild->role_guild(nullptr);
            return;
        }
        auto r = rt::make<game::vo::guild::GuildRoleInfoVO>();
        r->guild_id = u"g1";
        if (hasRights) {
            r->guildRightVO = rt::make<game::vo::guild::GuildRightVO>();
            r->guildRightVO->admit = admit;
        }
        guild->role_guild(r);
    }
    // Wraps the applicants' JSON in a page and runs it through the game's parser. An empty string
    // gives a page with no applicants.
    static void page(int total, int current, const std::string& applicants) {
        const auto parsed = game::vo::guild::GuildRequestListVO::getInstanceByObject(testsupport::json(
            R"({"total": )" + std::to_string(total) + R"(, "current_page": )" + std::to_string(current) +
            R"(, "guild_applicants": [)" + applicants + "]}"));
        // Fills the existing list object instead of replacing it, with the rows last so that the
        // total and the page already fit them.
        auto& vo = game::model::GuildModelLocator::getInstance()->guildRequestListVO;
        vo->total(parsed->total());
        vo->currentPage(parsed->currentPage());
        vo->dataList(parsed->dataList());
    }
    // existing() does not promise a panel, which is why the first test checks the result before
    // using it.
    rt::Ref<GuildRequestMemberListTab> shown() {
        GuildRequestMemberListTab::show(rt::null);
        advance(1000);
        return GuildRequestMemberListTab::existing();
    }
    static rt::Ref<GuildRequestItem> row(const rt::Ref<GuildRequestMemberListTab>& panel, std::int32_t i) {
        return rt::as<GuildRequestItem>(panel->list()->getChildAt(i));
    }
    std::vector<std::string> sent;
    // The first nickname holds angle brackets to test escaping, and the two messages differ so
    // that it is clear whose is shown.
    const std::string two = R"({"user_id": "a1", "nickname": "<Ann>", "level": 12, "request_time": "10:00", "message": "Hi"},
                               {"user_id": "b2", "nickname": "Bo", "level": 3, "request_time": "11:00", "message": "Me too"})";
};

TEST_F(GuildRequestMemberListTabTest, RowsOrTheNoApplicantsTextAndTheChosenMessage) {
    role(true, true, true);
    auto panel = shown();
    ASSERT_TRUE(panel && panel->isShow());
    EXPECT_EQ(sent, std::vector<std::string>{"page 1"});
    // No reply has arrived yet, so the panel starts out with the no-applicants text.
    EXPECT_TRUE(panel->noRequestText->visible());
    page(12, 1, two);
    EXPECT_FALSE(panel->noRequestText->visible());
    ASSERT_EQ(panel->list()->numChildren(), 2);
    EXPECT_EQ(row(panel, 0)->guildNameText->htmlText(), u"<a href='event:#'>&lt;Ann&gt;</a>") << "the nickname is escaped";
    EXPECT_EQ(row(panel, 0)->guildLevelText->text(), u"12");
    // Twelve applicants take two pages.
    EXPECT_EQ(panel->page()->pageNum(), 2);
    // A click on a link also selects the row and shows its message.
    input().clickOn(*row(panel, 1)->guildOperateText);
    EXPECT_EQ(panel->guildMessageText->text(), u"Me too");
    EXPECT_EQ(row(panel, 1)->itemBG->alpha(), 1);
    EXPECT_EQ(row(panel, 0)->itemBG->alpha(), 0);
    // A page without applicants arrives as null.
    page(0, 1, "");
    EXPECT_TRUE(panel->noRequestText->visible());
    EXPECT_EQ(panel->guildMessageText->text(), u"");
}

// The panel is opened and filled with the admit right present, and the right is changed only
// afterwards. The links are therefore seen to go by the role at the moment of the click and not by
// the one the rows were made with.
TEST_F(GuildRequestMemberListTabTest, AcceptAndTurnDownGoOnlyWithTheAdmitRight) {
    struct Case {
        const char* name;
        bool hasRole, hasRights, admit;
        std::vector<std::string> sent;
    };
    for (const Case& c : std::vector<Case>{
             {"admit", true, true, true, {"accept b2 2", "deny b2 2"}},
             {"admit lost", true, true, false, {}},
             {"no rights object", true, false, false, {}},
             {"no role", false, false, false, {}},
         }) {
        SCOPED_TRACE(c.name);
        role(true, true, true);
        auto panel = shown();
        // Page 2 is used so that the number in "accept b2 2" is seen to come from the list.
        page(12, 2, two);
        sent.clear();
        role(c.hasRole, c.hasRights, c.admit);
        input().clickOn(*row(panel, 1)->guildOperateText);
        input().clickOn(*row(panel, 1)->guildDeleteText);
        // Where the right is gone, both clicks must leave no trace, so an empty vector is
        // expected.
        EXPECT_EQ(sent, c.sent);
        panel->closePanel();
        advance(1000);
    }
}

TEST_F(GuildRequestMemberListTabTest, AFlipClearsTheMessageAndReopeningAsksForTheLastPage) {
    role(true, true, true);
    auto panel = shown();
    page(12, 1, two);
    // The row itself is clicked here, not one of its links; both ways of choosing show the
    // message.
    input().clickOn(*row(panel, 0));
    EXPECT_EQ(panel->guildMessageText->text(), u"Hi");
    sent.clear();
    // There is a next page because the total of 12 makes two.
    input().clickOn(*panel->page()->nextBtn());
    EXPECT_EQ(sent, std::vector<std::string>{"page 2"});
    // The reply for page 2 has not been played yet, so it is the flip itself that clears the
    // message and the selection. Otherwise the old applicant's message would stay up while the new
    // page is on its way.
    EXPECT_EQ(panel->guildMessageText->text(), u"");
    EXPECT_TRUE(panel->list()->selectedItem().isNullish());
    // Puts page 2 in the model, which is the page the reopened panel then asks for.
    page(12, 2, two);
    panel->closePanel();
    advance(1000);
    sent.clear();
    shown();
    EXPECT_EQ(sent, std::vector<std::string>{"page 2"});
}

}  // namespace
