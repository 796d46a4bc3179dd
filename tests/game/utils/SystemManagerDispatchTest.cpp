// The system-message dispatch: what the chat server's own messages and players' messages make
// the client do, and the lines the chat window shows for the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/Config.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/net/ChatControl.h"
#include "game/net/HandlerRegister.h"
#include "game/net/SocketResponseData.h"
#include "game/utils/SystemManager.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "rt/DynObject.h"
#include "support/FakeChat.h"
#include "support/FakeGameUI.h"
#include "support/GameServerFixture.h"
#include "support/TcpTestServer.h"
#include "support/SeenViews.h"
#include "game/common/CommonNew.h"
#include "game/module/WindowSkins.h"

namespace {

using game::module::gameUI::chatnew::ChatNew;
using game::utils::SystemManager;

// A message can show its effect in three places: the marquee, the notice buttons and the chat
// window's lines. The first two are fakes that record what they are given, so a test can also
// prove that a message did nothing there.
class SystemManagerDispatchTest : public testsupport::GameServerFixture {
protected:
    // The table tests call this again for every case after resetting the singletons, so it has to
    // build everything anew and may not rely on an earlier run.
    void SetUp() override {
        GameServerFixture::SetUp();
        hud = rt::make<testsupport::FakeGameUI>();
        marquee = rt::make<testsupport::FakeTextGo>();
        buttons = rt::make<testsupport::FakeSystemNotify>();
        hud->textGoPart = marquee;
        hud->notifyPart = buttons;
        ui->gameUI = hud;
        // This text reaches both the chat line and the button of the exchange notice. A notice of
        // a type without a text gives its button an empty one.
        language["200829"] = "The exchange has new goods";
    }
    // A received message; sid null leaves the key out.
    static rt::Value message(const char16_t* body, int type, const char16_t* sid, const char16_t* sender = u"Ann") {
        auto msg = rt::make<rt::DynObject>();
        msg->set(u"sender", sender);
        // A null body leaves the key out altogether, which is a different input from an empty
        // body; the table below has a row for each.
        if (body) msg->set(u"body", body);
        msg->set(u"type", type);
        msg->set(u"to", u"");
        if (sid) msg->set(u"sid", sid);
        msg->set(u"mine", false);
        return rt::Value(msg);
    }
    // A key that was not set reads as "undefined", and the expected lines use that word to show
    // that a flag is missing.
    static std::string key(const rt::Value& line, const char16_t* name) {
        return rt::toString(rt::getProperty(line, name)).toUtf8();
    }
    // Every line shown, as "body" plus the keys asked for.
    static std::vector<std::string> lines(std::initializer_list<const char16_t*> keys = {}) {
        std::vector<std::string> out;
        for (const auto& line : testsupport::chatLines()) {
            std::string text = key(line, u"body");
            for (auto k : keys) text += " " + rt::String(k).toUtf8() + "=" + key(line, k);
            out.push_back(text);
        }
        return out;
    }

    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<testsupport::FakeTextGo> marquee;
    rt::Ref<testsupport::FakeSystemNotify> buttons;
};

// The sid decides who is speaking: missing, empty or "0" means the server, and another value means
// a player. A server code is acted on and its prefix removed, while the same text from a player
// stays a visible line with its markup escaped. True means that the message is dealt with; on
// false it still has to go to the chat window.
TEST_F(SystemManagerDispatchTest, ServerCodesActAndPlayersTextsStayPlainLines) {
    struct Case {
        const char* name;
        const char16_t* body;
        int type;
        const char16_t* sid;  // null: no sid key
        bool handled;
        std::vector<std::string> marquee;
        std::vector<std::string> lines;
        std::vector<std::string> buttons;
    };
    // A code takes eight characters, and in some rows it follows a part closed by a bar:
    // "12|SYSTEM03Storm ahead" leaves "Storm ahead". In the markup row the font keeps its colour
    // but loses its face, and the image is dropped. A notice's button gets the type, the text, 0
    // and the whole notice, so "WHATEVER@1" gives type WHATEVER with an empty text.
    const Case cases[] = {
        {"world broadcast from the server", u"12|SYSTEM03Storm ahead", 1, u"0", true, {"Storm ahead"}, {"Storm ahead isBroadCast=true"}, {}},
        {"the same without a sid", u"12|SYSTEM03Storm ahead", 1, nullptr, true, {"Storm ahead"}, {"Storm ahead isBroadCast=true"}, {}},
        {"the same with an empty sid", u"12|SYSTEM03Storm ahead", 1, u"", true, {"Storm ahead"}, {"Storm ahead isBroadCast=true"}, {}},
        {"the same from a player", u"12|SYSTEM03<b>Storm</b>", 1, u"77", false, {}, {"12|SYSTEM03&lt;b&gt;Storm&lt;/b&gt; isBroadCast=undefined"}, {}},
        {"private broadcast", u"SYSTEM03Psst", 4, u"0", true, {"Psst"}, {"Psst isBroadCast=true"}, {}},
        {"broadcast markup", u"SYSTEM03<font color='#ff0000' face='x'>Red</font><img src='y'><a href='event:http://x'>go</a>", 4,
         u"0", true, {"<font color='#ff0000'>Red</font>go</a>"}, {"<font color='#ff0000'>Red</font>go</a> isBroadCast=true"}, {}},
        {"world notice without a bar", u"SYSTEM04NOTIFY_EXCHANGE_REFRESH", 1, u"0", true, {}, {"The exchange has new goods isBroadCast=undefined"},
         {"displayButton:NOTIFY_EXCHANGE_REFRESH|The exchange has new goods|0|NOTIFY_EXCHANGE_REFRESH"}},
        {"notice of an unknown type", u"SYSTEM04WHATEVER@1", 0, u"0", true, {}, {}, {"displayButton:WHATEVER||0|WHATEVER@1"}},
        {"notice from a player", u"SYSTEM04NOTIFY_USER_QUIT@bye", 0, u"9", false, {}, {"SYSTEM04NOTIFY_USER_QUIT@bye isBroadCast=undefined"}, {}},
        {"unknown code after the bar", u"12|hello there", 1, u"9", false, {}, {"12|hello there isBroadCast=undefined"}, {}},
        {"plain server text", u"SYSTEM00Server restarts soon", 0, u"0", false, {}, {"Server restarts soon isBroadCast=undefined"}, {}},
        {"short text", u"SYS", 0, u"0", false, {}, {"SYS isBroadCast=undefined"}, {}},
        {"no body", nullptr, 0, u"0", false, {}, {}, {}},
        {"empty body", u"", 0, u"0", false, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset removes the chat lines of the case before, and SetUp must follow it to attach
        // new fakes. Without both, the records of one case would be counted in the next.
        rt::Singletons::reset();
        SetUp();
        const auto msg = message(c.body, c.type, c.sid);
        EXPECT_EQ(SystemManager::getInstance()->parseTextClickToDo(msg), c.handled);
        // A message that was not handled may not have added a line already, or addMsg below would
        // show it twice.
        EXPECT_TRUE(testsupport::chatLines().empty() || c.handled);
        if (!c.handled) ChatNew::getInstance()->addMsg(msg);
        EXPECT_EQ(marquee->texts, c.marquee);
        EXPECT_EQ(lines({u"isBroadCast"}), c.lines);
        EXPECT_EQ(buttons->calls, c.buttons);
    }
}

TEST_F(SystemManagerDispatchTest, TheIntakeNamesNoticeLinesByTheirTypeAndPlayerLinesByTheSender) {
    // Sender and body both carry markup here, and both come out escaped, so a link typed by a
    // player shows as plain text. The message's type ends up as the line's channel.
    ChatNew::getInstance()->addMsg(message(u"hi <a href='event:showRole@1|x'>me</a>", 1, u"5", u"<Bob>"));
    EXPECT_EQ(lines({u"name", u"sid", u"channel"}),
              (std::vector<std::string>{
                  "hi &lt;a href=&apos;event:showRole@1|x&apos;&gt;me&lt;/a&gt; name=&lt;Bob&gt; sid=5 channel=1"}));
}

// Guild codes from a player are refused, and the ones from the server are sent back over the chat
// connection. A real local socket is used, so the test sees the exact bytes and their order.
TEST_F(SystemManagerDispatchTest, GuildCodesGoBackToTheChatServerOnlyFromTheServer) {
    testsupport::TcpTestServer chatServer;
    auto config = game::common::Config::getInstance();
    config->chatServerAddr = u"127.0.0.1";
    config->chatServerPort = static_cast<std::uint32_t>(chatServer.port());
    config->chatServerKey = u"k";
    auto chat = game::net::ChatControl::getInstance();
    chat->connChat();
    ASSERT_TRUE(runUntil([&] { return chat->connected(); }));
    // The one byte is the one-letter key, the first thing sent after connecting. Waiting for it
    // means that the guild codes go out on a working connection.
    ASSERT_TRUE(chatServer.waitForReceived(0, 1));
    auto system = SystemManager::getInstance();
    EXPECT_FALSE(system->parseTextClickToDo(message(u"SYSTEM01evil", 0, u"33")));
    EXPECT_FALSE(system->parseTextClickToDo(message(u"12|SYSTEM02evil", 2, u"33")));
    EXPECT_TRUE(system->parseTextClickToDo(message(u"SYSTEM01guild-7", 0, u"0")));
    EXPECT_TRUE(system->parseTextClickToDo(message(u"12|SYSTEM02guild-8", 2, nullptr)));
    // The wait ends as soon as the expected number of bytes is in. The settle after it gives bytes
    // wrongly sent for the two player messages time to arrive, so that the comparison would catch
    // them.
    ASSERT_TRUE(chatServer.waitForReceived(0, std::string("k00:guild-700:guild-8").size()));
    settle();
    EXPECT_EQ(chatServer.received(0), "k00:guild-700:guild-8");
    EXPECT_TRUE(testsupport::chatLines().empty());
}

// Unlike the system codes, these are accepted with a player's sid, which is why each field is
// escaped. A share of an unknown kind or without parameters still counts as handled: it adds no
// line and does not fall back to showing its raw text.
TEST_F(SystemManagerDispatchTest, SharesAreTakenFromAnyoneWithEveryFieldEscaped) {
    struct Case {
        const char* name;
        const char16_t* body;
        std::vector<std::string> lines;
    };
    // After the code comes the kind, then "@" and three fields split by bars: id, title and rarity
    // for a displayed thing, or id and the two names for a battle. The kind decides which id key
    // is set.
    const Case cases[] = {
        {"item", u"12|DISPLAY0DISPLAY_EQUIP@e1|<i>Sword</i>|3", {"equip_id=e1 title=&lt;i&gt;Sword&lt;/i&gt; rare=3 name=Ann sid=44"}},
        {"partner", u"12|DISPLAY0DISPLAY_PARTNER@p1|Mia|2", {"partner_id=p1 title=Mia rare=2 name=Ann sid=44"}},
        {"ship", u"12|DISPLAY0DISPLAY_SHIP@s1|Brig|1", {"ship_id=s1 title=Brig rare=1 name=Ann sid=44"}},
        {"blessing", u"12|DISPLAY0DISPLAY_BLESS@b1|Luck|4", {"bless_id=b1 title=Luck rare=4 name=Ann sid=44"}},
        {"battle", u"12|BATTLE00BATTLE_SHARE@9|<Ann>|Bob", {"battle_id=9 leftName=&lt;Ann&gt; rightName=Bob name=Ann sid=44"}},
        {"other kind", u"12|DISPLAY0DISPLAY_HAT@h|x|1", {}},
        {"no parameters", u"12|BATTLE00BATTLE_SHARE", {}},
        {"other battle kind", u"12|BATTLE00REPLAY@1|a|b", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Singletons::reset();
        SetUp();
        EXPECT_TRUE(SystemManager::getInstance()->parseTextClickToDo(message(c.body, 1, u"44")));
        std::vector<std::string> got;
        for (const auto& line : testsupport::chatLines()) {
            std::string text;
            // The order of this list is the order of the keys in the expected texts. Keys that are
            // not set are skipped, so a line carrying the id of another kind fails the comparison
            // as well.
            for (auto k : {u"equip_id", u"partner_id", u"ship_id", u"bless_id", u"battle_id", u"title", u"rare", u"leftName",
                           u"rightName", u"name", u"sid"}) {
                const auto v = rt::getProperty(line, k);
                if (!v.isUndefined()) text += (text.empty() ? "" : " ") + rt::String(k).toUtf8() + "=" + rt::toString(v).toUtf8();
            }
            got.push_back(text);
        }
        EXPECT_EQ(got, c.lines);
    }
}

// A link asks for a profile when it is a showRole link with exactly an id and a name, and the id
// is neither 0 nor the player's own, set to 42 here. The other rows each break one of these
// conditions.
TEST_F(SystemManagerDispatchTest, ProfileLinksOpenOtherPlayersOnly) {
    game::common::Common::uid() = u"42";
    struct Case {
        const char16_t* link;
        std::vector<std::string> asked;  // the profile's request
    };
    const Case cases[] = {
        {u"showRole@17|Ann", {"17"}},
        {u"showRole@42|Me", {}},
        {u"showRole@0|Nobody", {}},
        {u"showRole@17", {}},
        {u"showRole@17|Ann|x", {}},
        {u"showRole", {}},
        {u"showInformation@17|Ann", {}},
    };
    // The window is created once, while its skins are available, and the cases below then share
    // it. That is why this loop does not reset the singletons.
    testsupport::makeWithWindowSkins([] { game::module::rank::RankUserInfoWindow::getInstance(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.link).toUtf8());
        // A new watch for each case, so that the request made by the first link is not counted for
        // the later ones.
        testsupport::ProfileWatch profiles;
        SystemManager::getInstance()->checkRole(c.link);
        EXPECT_EQ(profiles.asked(), c.asked);
    }
}

TEST_F(SystemManagerDispatchTest, TheChatControlsMessagesReachTheIntake) {
    // The window has to exist before its handler is fetched below; the returned instance itself is
    // not needed.
    ChatNew::getInstance();
    auto data = rt::make<game::net::SocketResponseData>();
    data->body = u"SYSTEM03Hello";
    data->sid = u"0";
    data->type = 4;
    auto handler = game::net::HandlerRegister::chatWindowHandler();
    ASSERT_TRUE(static_cast<bool>(handler));
    handler(data);
    EXPECT_TRUE(marquee->texts.empty()) << "what the connection delivers is taken on the loop's next turn";
    // No time has to pass, but the loop needs a turn before the delivered message is taken in.
    advance(0);
    EXPECT_EQ(marquee->texts, std::vector<std::string>{"Hello"});
}

}  // namespace
