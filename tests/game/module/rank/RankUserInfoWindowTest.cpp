// The player profile window: show with a ranking row (the role request, filled by the reply's
// role) or with a whole role (at once), the social buttons by whose profile it is, the texts of
// the peerage, force, guild and achievement lines, the copied nickname and the actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/OpenerFakes.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/information/friend/InviteFriendEvent.h"
#include "game/events/role/GetOtherRoleInfoEvent.h"
#include "game/events/role/RoleGetFormationEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/partners/PartnerUserWindow.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Clipboard.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/OpenerRecorder.h"
#include "support/SeenViews.h"

namespace {

using game::common::Constants;
using game::module::rank::RankUserInfoWindow;
using game::vo::main::RoleVO;
using game::vo::rank::RoleRankSimpleVO;
namespace ev = game::events;

// Fixture for the profile window. A test opens the window through the static show, lets time pass
// with advance, and reads the parts the skin names. No server is involved: the sent list records
// each request the window dispatches on the MAIN channel, and the answer is imitated by storing a
// role in the main model, which the window follows.
class RankUserInfoWindowTest : public WindowFixture {
protected:
    // The skin, its symbol, the texts and the static task data are all in place before a test
    // calls show, because the window takes its layout and wording from them.
    void SetUp() override {
        WindowFixture::SetUp();
        // The symbol name has to match the view attribute of copyBtn in the skin below, or the
        // copy icon has nothing to be built from.
        defineSymbols(R"([{"name": "rank.CopyIcon", "kind": "Sprite", "bounds": [0, 0, 16, 16]}])");
        // The tests reach the window's parts under these same names, so renaming an element here
        // means renaming the field the assertions read.
        Constants::UIC_ARENA() = rt::XML::parse(uR"(<Arena><rankingWindow><roleHead/>
            <displayObject view="rank.CopyIcon" name="copyBtn"/>
            <text name="nickNameText"/><text name="levelText"/><text name="designationText"/><text name="forceText"/>
            <text name="guildtitleText"/><text name="tagText"/><text name="partnerText"/><text name="formationText"/>
            <button style="button1" name="sendMailBtn"/><button style="button1" name="addFriendBtn"/>
            <button style="button1" name="backBtn"/><button style="button1" name="cancelBtn"/></rankingWindow></Arena>)");
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"040120", "Commoner"}, {"110822", "No guild"}, {"201329", "No title"}, {"610104", "Officers"},
                 {"610105", "Formation"}, {"190523", "Not yourself"}})
            setText(id, text);
        // Achievement 77 is the tag_id of the second reply case: its title becomes the line's
        // text, its detail the tooltip, and achieve_rare 5 picks the colour. No role here refers
        // to 78, so a lookup that took the wrong row would show Sailor.
        auto res = rt::make<testsupport::QueueRecorder>();
        res->json[u"TaskStaticData"] = testsupport::json(
            R"([{"task_id": 77, "subclass_id": 1, "title": "Admiral", "detail": "Won it", "achieve_rare": 5},
                {"task_id": 78, "subclass_id": 1, "title": "Sailor", "achieve_rare": 1}])");
        game::common::CommonNew::res() = res;
        // The global uid and the model's own role both say "me", so a check for the player's own
        // profile gets one answer whichever of the two it reads.
        game::common::Common::uid() = u"me";
        auto& main = game::model::MainModelLocator::getInstance()->main;
        // The model is a singleton and may already hold a role from an earlier test, so one is
        // created only when missing and the fields are then overwritten.
        if (!main->role()) main->role(rt::make<RoleVO>());
        main->role()->uid = u"me";
        main->role()->nickname = u"Me";
        const auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN);
        // The owner and key given here are what TearDown uses to find the listener again. Each
        // listener is bound to one event id, which is what makes the static_cast in its body
        // valid.
        channel->addEventListener(ev::role::GetOtherRoleInfoEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("get_other " + static_cast<ev::role::GetOtherRoleInfoEvent&>(e).uid.toUtf8());
        });
        channel->addEventListener(ev::role::RoleGetFormationEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("get_formation " + static_cast<ev::role::RoleGetFormationEvent&>(e).uid.toUtf8());
        });
        channel->addEventListener(ev::information::friends::InviteFriendEvent::EVENT_ID, this, u"sent",
                                  [this](rt::Event& e) {
                                      sent.push_back(
                                          "invite " +
                                          static_cast<ev::information::friends::InviteFriendEvent&>(e).nickname.toUtf8());
                                  });
    }
    // The channel is shared and can outlive the fixture, while the lambdas capture this and write
    // to sent. They must be gone before the fixture is destroyed, or a later event would write
    // into a dead object.
    void TearDown() override {
        const auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN);
        for (const auto* id : {ev::role::GetOtherRoleInfoEvent::EVENT_ID, ev::role::RoleGetFormationEvent::EVENT_ID,
                               ev::information::friends::InviteFriendEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        WindowFixture::TearDown();
    }
    // Dispatches straight to the target, without a pointer position, so the handlers have run by
    // the time click returns.
    static void click(rt::EventDispatcher& target) { target.dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    // Closing takes the window off the stage but keeps the instance, so this still gives a window
    // to inspect after cancel.
    static rt::Ref<RankUserInfoWindow> window() { return RankUserInfoWindow::existing(); }
    // A ranking row with nothing but an id. The window has no name to show from it, which is why
    // the row cases expect an empty nickname until a reply comes.
    static rt::Ref<RoleRankSimpleVO> row(const char* user_id) {
        return RoleRankSimpleVO::getInstanceByObject(testsupport::json(std::string(R"({"user_id": ")") + user_id + "\"}"));
    }
    static rt::Ref<RoleVO> role(const std::string& json) { return RoleVO::getInstanceByObject(testsupport::json(json)); }
    // The reply of "role/get_other" as its command stores it.
    static void reply(const std::string& json) { game::model::MainModelLocator::getInstance()->main->otherRole(role(json)); }
    // Lists the visible social buttons in a fixed order, each followed by a space, so expected
    // strings need the trailing space too: "mail friend chat ". The button called backBtn is the
    // one reported as chat.
    std::string social() const {
        std::string s;
        if (window()->sendMailBtn->visible()) s += "mail ";
        if (window()->addFriendBtn->visible()) s += "friend ";
        if (window()->backBtn->visible()) s += "chat ";
        return s;
    }
    // Requests in the order they were dispatched. Tests clear it just before the step they want to
    // measure.
    std::vector<std::string> sent;
};

// Every case runs a full cycle on the same window: show, check, cancel, check again. A row must
// lead to exactly one request, even for the player's own id, while a whole role must lead to none
// and have its nickname on screen already.
TEST_F(RankUserInfoWindowTest, ShowAsksForARankedRoleOrShowsAWholeRoleWithTheSocialButtonsOfOthersOnly) {
    struct Case {
        const char* name;
        rt::Value value;
        bool canMail, canChat;
        std::vector<std::string> sent;
        std::string nickname;  // shown before any reply
        std::string social;
    };
    // The value's type decides between asking and showing at once; the id decides the buttons. For
    // u8 both permissions are off and only the friend button remains, so that button depends on
    // neither flag.
    const std::vector<Case> cases = {
        {"own id from the HUD", rt::Value(row("me")), true, true, {"get_other me"}, "", ""},
        {"another player's row", rt::Value(row("u7")), true, true, {"get_other u7"}, "", "mail friend chat "},
        {"no mail, no private chat", rt::Value(row("u8")), false, false, {"get_other u8"}, "", "friend "},
        {"own whole role", rt::Value(role(R"({"uid": "me", "nickname": "Me"})")), true, true, {}, "Me", ""},
        {"another whole role", rt::Value(role(R"({"uid": "u9", "nickname": "Nine"})")), true, true, {}, "Nine",
         "mail friend chat "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These flags are global and would carry over from the previous case, so both are written
        // each time, and before show, so that the window opens with them.
        game::common::CommonNew::canWriteMail() = c.canMail;
        game::common::CommonNew::canPrivateChat() = c.canChat;
        sent.clear();
        RankUserInfoWindow::show(c.value);
        advance(2000);
        // An assertion that stops the test, since the lines below dereference the window.
        ASSERT_TRUE(window());
        EXPECT_TRUE(window()->stage());
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(window()->nickNameText->text().toUtf8(), c.nickname);
        EXPECT_EQ(social(), c.social);
        // Besides leaving the stage, closing has to hide the social buttons, so that the next
        // profile doesn't start with those of the last one.
        click(*window()->cancelBtn);
        advance(2000);
        EXPECT_FALSE(window()->stage());
        EXPECT_EQ(social(), "");
    }
}

// The window is opened once and then receives two replies in turn, so the second case also proves
// that each line is replaced rather than left over from the first role.
TEST_F(RankUserInfoWindowTest, TheReplyFillsThePeerageForceGuildAndTitleLines) {
    struct Case {
        const char* name;
        std::string role;
        std::string level, force, guildHtml, tag;
        bool underlined;
        std::uint32_t tagColor;
        std::string tagTip;
        int portraits;  // a role without a header has none to show
    };
    // The first role lacks force, guild, tag and header and gets the fallback texts, a force of
    // "0" and no portrait. The level line joins the peerage name and the level in full-width
    // brackets: peerage 0 with level 12 gives "Commoner（12）". In the second, the title <A&B> must
    // arrive escaped inside the link.
    const std::vector<Case> cases = {
        {"no peerage, no guild, no portrait", R"({"uid": "u1", "nickname": "Ann", "peerage_level": 0, "level": 12})",
         "Commoner（12）", "0", "No guild", "No title", false, 0x383838, "", 0},
        {"a force and an escaped guild",
         R"({"uid": "u2", "nickname": "Bo", "level": 3, "force": 4567, "guild_id": "g1", "guild_title": "<A&B>",
             "tag_id": 77, "header": "ch_majormale1"})",
         "Commoner（3）", "4567", "<a href='event:#'>&lt;A&amp;B&gt;</a>", "Admiral", true,
         game::vo::item::ItemBasicVO::rareColor(5), "Won it", 1},
    };
    // With the guild feature closed the guild line would be no link, and the second case's
    // underline would fail.
    open({game::module::feature::FeatureName::GUILD_GUILDS}, {});
    RankUserInfoWindow::show(rt::Value(row("u1")));
    advance(2000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Storing the role updates the window during the call, so no advance is needed before the
        // checks. The second reply is for u2 although u1 was asked for, and it is shown all the
        // same.
        reply(c.role);
        const auto w = window();
        EXPECT_EQ(w->levelText->text().toUtf8(), c.level);
        EXPECT_EQ(w->forceText->text().toUtf8(), c.force);
        EXPECT_EQ(w->guildtitleText->htmlText().toUtf8(), c.guildHtml);
        EXPECT_EQ(w->guildtitleText->underline(), c.underlined);
        EXPECT_EQ(w->tagText->text().toUtf8(), c.tag);
        EXPECT_EQ(w->tagText->color(), c.tagColor);
        EXPECT_EQ(w->tagText->toolTip().toUtf8(), c.tagTip);
        EXPECT_EQ(w->partnerText->htmlText().toUtf8(), "<a href='event:#'>Officers</a>");
        EXPECT_EQ(w->formationText->htmlText().toUtf8(), "<a href='event:#'>Formation</a>");
        EXPECT_EQ(w->roleHead->numChildren(), c.portraits);
    }
}

// One continuous story whose steps build on each other: actions before the reply, after it, the
// arrival of a formation, and finally a different role in the same window.
TEST_F(RankUserInfoWindowTest, TheActionsReadTheShownRole) {
    RankUserInfoWindow::show(rt::Value(row("u5")));
    advance(2000);
    // Kept for the whole test. The last step clicks through this reference after a second show,
    // which relies on show reusing the same instance.
    const auto w = window();

    // Partners before the reply has arrived: nothing happens.
    click(*w->partnerText);
    EXPECT_FALSE(game::module::partners::PartnerUserWindow::exists());
    EXPECT_TRUE(w->stage());

    // The tags in the nickname are ordinary characters here: both the clipboard and the invitation
    // must carry them unchanged.
    reply(R"({"uid": "u5", "nickname": "<b>Ann</b>"})");
    click(*w->copyBtn);
    EXPECT_EQ(rt::toString(rt::Clipboard::getInstance()->getData(rt::ClipboardFormats::TEXT_FORMAT)).toUtf8(),
              "<b>Ann</b>")
        << "only the shown nickname";

    // Drops the "get_other u5" that show sent, leaving just the requests of the two clicks.
    sent.clear();
    click(*w->addFriendBtn);
    click(*w->formationText);
    // An invitation identifies the player by nickname, a formation request by uid.
    EXPECT_EQ(sent, (std::vector<std::string>{"invite <b>Ann</b>", "get_formation u5"}));

    // The fetched formation opens the ship detail window in its formation mode.
    EXPECT_FALSE(testsupport::shipDetailOpen());
    auto formation = rt::make<game::utils::HashMap>();
    auto flagship = rt::make<game::vo::shipyard::ShipSimpleVO>();
    flagship->role_ship_id = u"f1";
    formation->add(rt::Value(flagship));
    // Imitates the arrival of the formation by storing it in the model. The ship's role_ship_id
    // "f1" is what the detail window's list must then contain.
    game::model::MainModelLocator::getInstance()->main->formation(formation);
    advance(1000);
    EXPECT_TRUE(testsupport::shipDetailOpen());
    EXPECT_EQ(testsupport::shipDetailList(), std::vector<std::string>{"f1"}) << "the fetched formation's ships";

    // Befriending the player's own nickname is refused.
    RankUserInfoWindow::show(rt::Value(role(R"({"uid": "x", "nickname": "Me"})")));
    advance(2000);
    sent.clear();
    // This role's uid "x" is not the player's, only its nickname "Me" matches, so the refusal has
    // to come from comparing nicknames.
    click(*w->addFriendBtn);
    EXPECT_EQ(sent, std::vector<std::string>{});
}

}  // namespace

namespace {

// The link needs both a guild and the open feature. Each of the two negative cases takes away one
// of these conditions, and the line is clicked even then, to show that nothing opens.
TEST_F(RankUserInfoWindowTest, TheGuildLineLinksToTheGuildOnlyWhenItCan) {
    struct Case {
        const char* name;
        bool featureOpen;
        std::string role;
        bool underlined;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases = {
        {"a guild, the feature open", true, R"({"uid": "u1", "guild_id": "g1", "guild_title": "Gulls"})", true,
         {"showGuild:guildListTab|g1"}},
        {"a guild, the feature closed", false, R"({"uid": "u1", "guild_id": "g1", "guild_title": "Gulls"})", false, {}},
        {"no guild", true, R"({"uid": "u1"})", false, {}},
    };
    // A reference to the shared record, so calls made by later clicks appear in it; hence the
    // clear in each case.
    auto& opened = testsupport::openerCalls();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called in both branches, because the features opened for the previous case would
        // otherwise stay open.
        if (c.featureOpen) open({game::module::feature::FeatureName::GUILD_GUILDS}, {});
        else open({}, {});
        opened.clear();
        // A whole role fills the guild line without a reply.
        RankUserInfoWindow::show(rt::Value(role(c.role)));
        advance(2000);
        const auto w = window();
        EXPECT_EQ(w->guildtitleText->underline(), c.underlined);
        click(*w->guildtitleText);
        advance(2000);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(!w->stage(), !c.opened.empty()) << "the window closes only when the guild opens";
        // A window that opened no guild is still on the stage and is closed here, so the next case
        // starts from a closed one. The comma keeps both calls under the if.
        if (w->stage()) click(*w->cancelBtn), advance(2000);
    }
}

}  // namespace
