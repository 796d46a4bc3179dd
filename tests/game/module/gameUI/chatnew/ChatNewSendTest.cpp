// Sending from the chat window through a connected chat control (the wire read back from a test
// server): the checks in their order, the channel, the private form, the emoticon limit, the
// weighted length, the history keys; the name menu and the block list; link clicks; battle shares.
#include <gtest/gtest.h>

#include "rt/JSON.h"

#include <algorithm>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/components/Alert.h"
#include "game/components/TextTime.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/model/FightModelLocator.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/information/IInformation.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatEipItem.h"
#include "game/module/gameUI/chatnew/ChatEipSimpleVO.h"
#include "game/utils/HashMap.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/net/ChatControl.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/net/ResultManager.h"
#include "game/utils/DeveloperConsole.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/Clipboard.h"
#include "game/utils/ToolTipUtil.h"
#include "rt/InteractiveObject.h"
#include "rt/MouseEvent.h"
#include "rt/DynObject.h"
#include "rt/EventDispatcher.h"
#include "rt/InputDriver.h"
#include "rt/KeyboardEvent.h"
#include "rt/Navigate.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/TcpTestServer.h"
#include "support/UiFixture.h"
#include "support/SeenViews.h"

using game::module::gameUI::chatnew::ChatItem;
using game::module::gameUI::chatnew::ChatNew;
using game::module::gameUI::chatnew::ChatUserOptionTipPanel;
using game::module::gameUI::chatnew::rtf::RichTextField;
using game::net::ChatControl;

namespace {

// The chat client sends this key as the first bytes after connecting. connect() waits for its
// length and wire() cuts it off, so the expected texts in the tests hold messages only.
constexpr const char* kKey = "chat-key-1";

// The mailbox as the chat reaches it: its current report and the closes of its share panel.
class FakeMailbox : public rt::Object, public game::module::information::IInformation {
    RT_CLASS(FakeMailbox, rt::Object)
public:
    void initWriteName(const rt::String&) override {}
    void battleSharePanel(const rt::Value&) override {}
    // Null until a test sets currentReport, which is how the case of a mailbox without a report is
    // made.
    rt::Ref<game::vo::information::report::ReportSimpleVO> getCurrentReport() const override { return currentReport; }
    void closeBattleSharePanel() override { ++closes; }
    int shareCloses() const { return closes; }
    rt::Ref<game::vo::information::report::ReportSimpleVO> currentReport;
    int closes = 0;
};

}  // namespace

RT_DEFINE_CLASS(FakeMailbox, "chatnewsendtest.FakeMailbox") { c.implements<game::module::information::IInformation>(); }

namespace {

// Gives each test a shown chat window, a signed-in role and a listening test server. The
// connection is not opened here: a test that reads the wire has to call connect() first, and
// others use the unconnected state on purpose.
class ChatNewSendTest : public UiFixture {
protected:
    // The layout, texts, role and server address are in place before ChatNew::getInstance(),
    // because the window is built from them. Values that a test sets later count only where the
    // chat reads them at the moment of use.
    void SetUp() override {
        UiFixture::SetUp();
        web();
        defineSwf("GameUIView.swf");
        // The tests depend on these numbers: inity 190 is the input's resting y, initHeight 4 is
        // the amount it is lifted when it holds a face, and maxChars 60 is its starting limit.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
            uR"(<GameUI><chatNew><chatItem><body siz="12" height="18" width="300"/></chatItem>)"
            uR"(<input maxChars="60" inity="190" initHeight="4"/>)"
            uR"(<displayObject view="gameUI.chat.view.FaceIcon" name="eipBtn" property='{"x":300,"y":190}'/></chatNew></GameUI>)");
        // Several tests compare against these labels. "GM" and "Tips" also serve as sender names
        // that must not be treated as players, so changing a label here changes what those cases
        // mean.
        for (auto [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"200837", "System"}, {"200817", "GM"}, {"200807", "Tips"}, {"200845", "too many faces"},
                 {"200873", "reconnecting"}, {"200835", "To {0}"}, {"200803", "World"}, {"200806", "Private"},
                 {"040301", "Forum"}, {"040303", "Report a problem"}, {"200813", "Clear"}, {"200846", "Faces"},
                 {"200847", "Size"}, {"190117", "Send"}, {"200848", "Channel"}})
            setText(id, text);
        // The nickname "me" and uid "u1" mark the player's own lines and role links. No guild is
        // given to the role, and the refused guild share in BattleShares needs that.
        role = rt::make<game::vo::main::RoleVO>();
        role->nickname = u"me";
        role->uid = u"u1";
        role->level = 30;
        game::model::MainModelLocator::getInstance()->main->role(role);
        game::common::CommonNew::canPrivateChat() = true;
        game::common::Common::uid() = u"u1";
        game::common::CommonNew::service() = u"http://s1.example.com/";
        auto config = game::common::Config::getInstance();
        config->chatServerAddr = u"127.0.0.1";
        config->chatServerPort = static_cast<std::uint32_t>(server.port());
        config->chatServerKey = rt::String::fromUtf8(kKey);
        setStyle("alert3", "{}");
        chat = ChatNew::getInstance();  // built from this layout
        chat->setName(u"chatWindow");
        ui->gameUILayer->addChild(chat);
        chat->show();
    }
    // Waits for both ends: first the client reports the connection, then the server holds the
    // whole key. Without the second wait, wire() could call substr past the end of a shorter text,
    // which throws.
    bool connect() {
        ChatControl::getInstance()->connChat();
        return runUntil([] { return ChatControl::getInstance()->connected(); }) &&
               server.waitForReceived(0, std::string(kKey).size());
    }
    // What the chat server has received after the key, once it holds at least n more bytes.
    std::string wire(std::size_t n = 0) {
        // The result is cumulative, holding everything since the key and not just the newest
        // message. Callers therefore append to one expected string and pass its full length. The
        // longer limit applies when bytes are expected, the short one when n is zero.
        server.waitForReceived(0, std::string(kKey).size() + n, n ? 5000 : 200);
        return server.received(0).substr(std::string(kKey).size());
    }
    // Replaces the input's content directly, without key events. Tests that need the reaction to a
    // text change call inputTextChange() themselves, and the test of typed codes goes through the
    // keyboard instead.
    void type(const rt::String& text, std::vector<RichTextField::Picture> faces = {}) {
        chat->input()->clear();
        chat->input()->append(text, faces);
    }
    // New lines are added at the end of the container, so the last child is the newest. An empty
    // container gives an empty string instead of an index of -1.
    std::string lastBody() const {
        const auto& c = chat->msgContainer();
        return c->numChildren() ? rt::as<ChatItem>(c->getChildAt(c->numChildren() - 1))->mBody->text().toUtf8() : "";
    }
    // Counts the tips waiting plus the one being shown. It asks for the existing manager, which
    // may be null and then counts as 0. Tests compare the count before and after a step, so tips
    // left from earlier do not matter.
    std::size_t tips() const {
        auto r = game::net::ResultManager::existing();
        return r ? r->waiting() + (r->isDoing() ? 1 : 0) : 0;
    }

    testsupport::TcpTestServer server;
    rt::Ref<game::vo::main::RoleVO> role;
    rt::Ref<ChatNew> chat;
};

TEST_F(ChatNewSendTest, ChecksRunInOrderBeforeAnythingLeaves) {
    // This predicate claims any text starting with "//" for the console, which the "console line"
    // case below relies on: such a text is not sent and stays in the input.
    game::utils::DeveloperConsole::install([](const rt::String& v) { return v.startsWith(u"//"); });
    type(u"hello");
    chat->sendMessage();
    EXPECT_TRUE(lastBody().starts_with("error id_")) << "the connecting line, not connected yet";
    EXPECT_EQ(chat->input()->text().toUtf8(), "hello") << "the input keeps its text";
    ASSERT_TRUE(connect());

    // Here wire is just what this case adds to the stream, empty when nothing may leave.
    // inputAfter tells a refusal, which keeps the text, from a send, which empties the input or
    // leaves the private name in it.
    struct Case {
        const char* what;
        std::uint32_t sendChannel;
        const char16_t* typed;
        std::string wire;  // appended to the server's input
        std::string inputAfter;
    };
    // Types 1 and 2 carry the "0|" prefix in the body, 3 and 4 do not, and channel 0 goes out as
    // type 1. SYSTEM is removed until none is left: SYSSYSTEMTEM02 loses the inner word, becomes
    // SYSTEM02, then 02.
    const std::vector<Case> cases = {
        {"console line", 1, u"//help", "", "//help"},
        {"empty", 1, u"", "", ""},
        {"all goes out as world", 0, u"hi", R"({"type":1,"body":"0|hi"})", ""},
        {"guild", 2, u"hi", R"({"type":2,"body":"0|hi"})", ""},
        {"every SYSTEM removed", 1, u"SYSTEMSYSTEM01x", R"({"type":1,"body":"0|01x"})", ""},
        {"SYSTEM made of the rest", 3, u"SYSSYSTEMTEM02", R"({"type":3,"body":"02"})", ""},
        {"private form", 4, u"[ann] hi, you, there", R"({"type":4,"body":"hi, you, there","to":"ann"})", "[ann] "},
        {"a name holding a bracket", 4, u"[a]b] hi", R"({"type":4,"body":"hi","to":"a]b"})", "[a]b] "},
        {"private without the form", 4, u"hello", "", "hello"},
    };
    // The messages arrive back to back with no separator on one connection, so the expectation
    // grows over the cases and an unwanted extra message shows up as a mismatch.
    std::string expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chat->sendChannelId = c.sendChannel;
        type(c.typed);
        chat->sendMessage();
        expected += c.wire;
        EXPECT_EQ(wire(expected.size()), expected);
        EXPECT_EQ(chat->input()->text().toUtf8(), c.inputAfter);
    }
    // Nine cases less the console line and the empty text give seven. The "hi" sent to two
    // channels counts twice, and the "hello" typed before connecting is not among them.
    EXPECT_EQ(chat->historySize(), 7u) << "the private text without the form is recorded too";
    chat->sendChannelId = 3;
    type(u"by enter");
    // Key code 13 is Enter. The event goes to the inner text field, so this covers the listener
    // that leads to sending and not just a direct call of sendMessage().
    chat->input()->textfield()->dispatchEvent(rt::make<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, true, false, 13, 13));
    expected += R"({"type":3,"body":"by enter"})";
    EXPECT_EQ(wire(expected.size()), expected);
}

TEST_F(ChatNewSendTest, EmoticonsLengthAndHistory) {
    ASSERT_TRUE(connect());
    chat->sendChannelId = 3;
    // The index given with a face is its place in the plain text: 0, 1 and 2 put the faces before
    // a, b and c, giving /:01a/:02b/:03c. The index reported by sprites() differs, as it also
    // counts the placeholders of earlier faces.
    type(u"abc", {{u"eip1", 0}, {u"eip2", 1}, {u"eip3", 2}});
    chat->sendMessage();
    const std::string three = R"({"type":3,"body":"/:01a/:02b/:03c"})";
    EXPECT_EQ(wire(three.size()), three);
    // Three faces are still accepted and the fourth is refused. The refusal is written as a line
    // in the chat, and the input keeps its text and its four faces so that the player can edit
    // them.
    type(u"abcd", {{u"eip1", 0}, {u"eip2", 1}, {u"eip3", 2}, {u"eip4", 3}});
    chat->sendMessage();
    EXPECT_TRUE(lastBody().starts_with("too many faces"));
    EXPECT_EQ(chat->input()->sprites().size(), 4u);
    EXPECT_EQ(wire(), three) << "nothing more was sent";

    struct Length {
        const char16_t* text;
        std::int32_t weight;
    };
    // An ASCII letter weighs 1 and a Chinese character 2, so "a海" is 1 + 2 = 3. The weight is
    // therefore not the string's length.
    for (const auto& l : {Length{u"abcdefghij", 10}, Length{u"海海海海海海海海海海", 20}, Length{u"a海", 3}})
        EXPECT_EQ(ChatNew::countStr(l.text), l.weight);
    // One face is enough to lift the input: 190 - 4 = 186, from the layout's inity and initHeight.
    // The next text has no face and brings it back to 190.
    type(u"a", {{u"eip5", 1}});
    chat->inputTextChange();
    EXPECT_EQ(chat->input()->y(), 186) << "lifted while it holds a face";
    type(u"海海海海海海海海海");
    chat->inputTextChange();
    EXPECT_EQ(chat->input()->y(), 190);
    EXPECT_EQ(chat->input()->textfield()->maxChars(), 60);
    // Thirty characters of weight 2 make 60, which is too much. maxChars then drops to 9, the
    // length of the text accepted by the previous inputTextChange(), so the nine-character step
    // above has to run first.
    type(rt::String(std::u16string(30, u'海')));
    chat->inputTextChange();
    EXPECT_EQ(chat->input()->textfield()->maxChars(), 9) << "typing stops at the last text within the limit";
}

TEST_F(ChatNewSendTest, TheChooserAddsAtMostThreeFaces) {
    using game::module::gameUI::chatnew::ChatEipItem;
    using game::module::gameUI::chatnew::ChatEipSimpleVO;
    // The list is counted from 0 while the names are counted from 1: index 0 is eip1 and index 24
    // is eip25. The loop below subtracts 1 for this reason.
    const auto faces = chat->eipData();
    ASSERT_EQ(faces->length(), 25);
    EXPECT_EQ(faces->getValueByIndex(0).as<ChatEipSimpleVO>()->name, u"eip1");
    EXPECT_EQ(faces->getValueByIndex(24).as<ChatEipSimpleVO>()->name, u"eip25");
    type(u"hi");
    // Puts the caret behind "hi", since chosen faces go in at the caret. With the caret there, the
    // sent text becomes hi/:05/:12/:25.
    chat->input()->setCaretIndex(2);
    std::vector<bool> taken;
    for (std::int32_t n : {5, 12, 25, 7}) {
        // The cell is never added to the window. Its own click handling has to reach the chat's
        // input, and the change in numSprites() shows whether the face was taken; the fourth one
        // is not.
        auto cell = rt::make<ChatEipItem>();
        cell->index = n - 1;
        cell->setData(faces->getValueByIndex(n - 1));
        const auto before = chat->input()->numSprites();
        cell->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        taken.push_back(chat->input()->numSprites() > before);
    }
    EXPECT_EQ(taken, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(chat->input()->sendContent().toUtf8(), "hi/:05/:12/:25");
    auto options = ChatUserOptionTipPanel::getInstance();
    std::string path = "eipBtn";
    // Builds the dotted path that clickOn() expects by putting each parent's name in front until
    // the stage is reached. The click then goes through the input driver to the button, unlike the
    // events dispatched directly to the cells.
    for (auto o = chat->getChildByName(u"eipBtn")->parent(); o && o != stage(); o = o->parent())
        path = o->name().toUtf8() + "." + path;
    input().clickOn(rt::String::fromUtf8(path));
    EXPECT_TRUE(options->isShow());
    ASSERT_TRUE(options->getChildByName(u"list")) << "the emoticon palette";
    EXPECT_TRUE(options->getChildByName(u"list")->visible());
}

TEST_F(ChatNewSendTest, HistoryKeys) {
    ASSERT_TRUE(connect());
    chat->sendChannelId = 3;
    // Goes through sendMessage(), because sending is what records a text in the history. The test
    // needs the connection for that, although it does not read the wire.
    auto send = [&](const std::string& t) {
        type(rt::String::fromUtf8(t));
        chat->sendMessage();
    };
    // Feeds key codes one by one, 38 for Up and 40 for Down, and notes the input's text after
    // each. A list of results thus shows the whole walk through the history.
    auto keys = [&](const std::vector<std::uint32_t>& codes) {
        std::vector<std::string> seen;
        for (auto k : codes) {
            chat->onInputKeyUpHandler(k);
            seen.push_back(chat->input()->text().toUtf8());
        }
        return seen;
    };
    auto settings = game::module::gameUI::setting::AutoBuySettingManager::getInstance();
    // The setting controls recalling, not recording: the three texts sent while it is off are
    // found again once it is switched on.
    settings->setAutoSetting(u"saveChatMsg", u"function", false);
    for (const char* t : {"one", "two", "three"}) send(t);
    type(u"typed");
    EXPECT_EQ(keys({38, 40}), (std::vector<std::string>{"typed", "typed"})) << "off without the setting";
    settings->setAutoSetting(u"saveChatMsg", u"function", true);
    // Up starts at the newest text and wraps from the oldest back to the newest, so the fourth
    // press gives "three" again.
    EXPECT_EQ(keys({38, 38, 38, 38}), (std::vector<std::string>{"three", "two", "one", "three"}));
    send("four");
    // Sending puts the walk back to its start. From there Down first gives the newest text,
    // "four", and then wraps to the oldest ones, "one" and "two".
    EXPECT_EQ(keys({40, 40, 40}), (std::vector<std::string>{"four", "one", "two"}));
    // Four texts plus seven make eleven, one more than the history holds. Ten presses of Up pass
    // n11 down to n5, then "four" and "three", and end at "two"; "one" is gone.
    for (int i = 5; i <= 11; ++i) send("n" + std::to_string(i));
    EXPECT_EQ(chat->historySize(), 10u);
    std::vector<std::string> ups = keys(std::vector<std::uint32_t>(10, 38));
    EXPECT_EQ(ups.front(), "n11");
    EXPECT_EQ(ups.back(), "two") << "the eleventh send dropped the first";
}

TEST_F(ChatNewSendTest, TheAppInputRecallsAndSendsFromItself) {
    ASSERT_TRUE(connect());
    chat->sendChannelId = 3;
    game::module::gameUI::setting::AutoBuySettingManager::getInstance()->setAutoSetting(u"saveChatMsg", u"function", true);
    for (const char16_t* t : {u"one", u"two"}) {
        type(t);
        chat->sendMessage();
    }
    // Waits for the combined length of both messages, so that what is read here is complete and
    // can serve as the prefix of the expectation after Enter.
    const std::string sent = wire(std::string(R"({"type":3,"body":"one"}{"type":3,"body":"two"})").size());
    type(u"typed");
    chat->appInputKeyUpHandler(38);
    EXPECT_EQ(chat->appInput()->text().toUtf8(), "two") << "the shared history, into the app input";
    EXPECT_EQ(chat->input()->text().toUtf8(), "typed") << "the desktop input untouched";
    // The app input holds "two" from the recall just before, and that is what Enter sends. The
    // different text in the desktop input shows that the two inputs are not mixed up.
    chat->appInputKeyUpHandler(13);
    const std::string expected = sent + R"({"type":3,"body":"two"})";
    EXPECT_EQ(wire(expected.size()), expected) << "Enter sends the app input";
    EXPECT_EQ(chat->input()->text().toUtf8(), "typed");
}

TEST_F(ChatNewSendTest, ThePrivateForm) {
    struct Case {
        const char16_t* text;
        std::vector<std::string> parts;
    };
    // A match gives two parts, name and message; anything else comes back whole as a single part,
    // so the number of parts tells them apart. The name needs at least one character and no blank,
    // a blank must follow its bracket, and the message may not contain a line break.
    const std::vector<Case> cases = {
        {u"[a] hi", {"a", "hi"}},
        {u"[ann]   hi, you, all", {"ann", "hi, you, all"}},
        {u"[a]hi", {"[a]hi"}},
        {u"[a b] hi", {"[a b] hi"}},
        {u"[] hi", {"[] hi"}},
        {u"[a] ", {"[a] "}},
        {u"hi [a] x", {"hi [a] x"}},
        // The name is every character up to the last "]" before the blanks.
        {u"[a]b] hi", {"a]b", "hi"}},
        {u"[ann]] hi", {"ann]", "hi"}},
        {u"[]] hi", {"]", "hi"}},
        {u"[a]b]c hi", {"[a]b]c hi"}},
        // The message is at least one character: of trailing blanks, the last one.
        {u"[a]  ", {"a", " "}},
        {u"[a] \t", {"a", "\t"}},
        {u"[a] \n", {"[a] \n"}},
        {u"[a] hi\nthere", {"[a] hi\nthere"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> got;
        for (const auto& p : ChatNew::RegExpPrivate(c.text)) got.push_back(p.toUtf8());
        EXPECT_EQ(got, c.parts) << rt::String(c.text).toUtf8();
    }
}

TEST_F(ChatNewSendTest, TheNameMenuAndTheBlockList) {
    // Sends one line through ShowMsg() and returns the last child. When the sender is blocked no
    // line is added, and the returned item is then an older one, so the blocked case below checks
    // the number of children instead.
    auto show = [&](const char16_t* name, const char16_t* sid) {
        auto r = rt::make<rt::DynObject>();
        r->set(u"channel", 1);
        r->set(u"body", u"0|hi");
        r->set(u"name", name);
        r->set(u"sid", sid);
        chat->ShowMsg(rt::Value(r));
        const auto& c = chat->msgContainer();
        return rt::as<ChatItem>(c->getChildAt(c->numChildren() - 1));
    };
    auto options = ChatUserOptionTipPanel::getInstance();
    struct Case {
        const char16_t* name;
        bool menu;
    };
    // "me" is the role's own nickname and "GM" a label set in SetUp, so neither gets a menu. Even
    // then the line becomes the current chat item, which the menu's handlers work on.
    for (const auto& c : {Case{u"ann", true}, Case{u"me", false}, Case{u"GM", false}}) {
        // Closes the menu left by the previous case; otherwise isShow() could still be true from
        // "ann" when "me" is checked.
        options->removeEvent();
        auto line = rt::make<ChatItem>(rt::Value(rt::make<rt::DynObject>(
            std::initializer_list<std::pair<rt::String, rt::Value>>{{u"channel", 1}, {u"body", u"0|hi"}, {u"name", c.name}})));
        chat->ShowUserOptions(line);
        EXPECT_EQ(options->isShow(), c.menu) << rt::String(c.name).toUtf8();
        EXPECT_EQ(chat->currentChatItem(), line);
    }
    // The lines in the loop above were never added to the container, so this one is its first
    // child and index 0 finds it.
    show(u"null", u"s0");  // a system line: its sender reads as the system label and opens no menu
    options->removeEvent();
    chat->ShowUserOptions(rt::as<ChatItem>(chat->msgContainer()->getChildAt(0)));
    EXPECT_FALSE(options->isShow());

    // Makes bob's line the current one. The block handlers take no argument and act on this item.
    chat->ShowUserOptions(show(u"bob", u"s7"));
    auto alertsShown = [&] {
        int n = 0;
        for (std::int32_t i = 0; i < ui->topLayer->numChildren(); ++i) n += rt::as<game::components::Alert>(ui->topLayer->getChildAt(i)) != nullptr;
        return n;
    };
    auto alerts = alertsShown();
    chat->setBlackHandler();
    EXPECT_EQ(alertsShown(), alerts + 1) << "blocking asks first";
    chat->confirmSetBlackHandler(false);
    EXPECT_TRUE(chat->blackArray().empty()) << "cancel changes nothing";
    // Confirming twice must leave a single entry. The list holds the sender's sid, "s7", and not
    // the name.
    chat->confirmSetBlackHandler(true);
    chat->confirmSetBlackHandler(true);
    EXPECT_EQ(chat->blackArray(), std::vector<rt::String>{u"s7"});
    const auto lines = chat->msgContainer()->numChildren();
    show(u"bob", u"s7");
    EXPECT_EQ(chat->msgContainer()->numChildren(), lines);
    // Clearing the list takes effect for new lines: the same message that was dropped a moment ago
    // is added again.
    chat->closeAllBlackConfirmHandler(true);
    show(u"bob", u"s7");
    EXPECT_EQ(chat->msgContainer()->numChildren(), lines + 1);

    int invites = 0;
    auto main = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
    main->addEventListener(u"inviteFriendEvent", [&](rt::Event&) { ++invites; });
    // "Tips" is a label from SetUp and not a player, so no invitation event goes out for it, even
    // though the line carries a sid. Bob's line then shows that the same handler does send one.
    chat->ShowUserOptions(show(u"Tips", u"s8"));
    chat->inviteFriendHandler();
    EXPECT_EQ(invites, 0);
    chat->ShowUserOptions(show(u"bob", u"s7"));
    chat->inviteFriendHandler();
    EXPECT_EQ(invites, 1);
    chat->copyUserNameHandler();
    EXPECT_EQ(rt::toString(rt::Clipboard::getInstance()->getData(rt::ClipboardFormats::TEXT_FORMAT)).toUtf8(), "bob");
    // Takes the name from the current line, switches sending to channel 4 and writes the "[bob] "
    // form that RegExpPrivate() later splits.
    chat->setPrivate();
    EXPECT_EQ(chat->sendChannelId, 4u);
    EXPECT_EQ(chat->input()->text().toUtf8(), "[bob] ");
    // Choosing the receiving channel also moves the sending channel to 2. The last check relies on
    // this: with private chat off, setPrivateChat() leaves that 2 in place.
    chat->setRecChannelById(2);
    EXPECT_EQ(chat->input()->text().toUtf8(), "") << "leaving the private channel empties the input";
    game::common::CommonNew::canPrivateChat() = false;
    chat->setPrivateChat(u"ann");
    EXPECT_EQ(chat->sendChannelId, 2u);
}

TEST_F(ChatNewSendTest, CopyingANameFloatsTheNoteQueuesTheTipAndTypesTheName) {
    setText("050601", "Copied");
    setText("200864", "{0} copied.");
    setText("200863", "Copy");
    // Has to exist before the click, as it collects the feedback lines from then on. The exact
    // comparison below also rules out a second tip.
    testsupport::FeedbackLog feedback;
    auto r = rt::make<rt::DynObject>();
    r->set(u"channel", 1);
    r->set(u"body", u"0|hi");
    r->set(u"name", u"bob");
    r->set(u"sid", u"s7");
    chat->ShowMsg(rt::Value(r));
    const auto& c = chat->msgContainer();
    chat->ShowUserOptions(rt::as<ChatItem>(c->getChildAt(c->numChildren() - 1)));
    advance(400);
    // Text already in the input shows that the copied name is added behind it, giving "hi bob",
    // and does not replace it.
    type(u"hi ");
    auto options = ChatUserOptionTipPanel::getInstance();
    auto entry = options->getChildByName(u"userOption_5");
    ASSERT_TRUE(entry);
    input().clickOn(*entry);
    advance(600);

    std::vector<std::string> notes;
    // Notes that have faded out may still be children of the layer, so those with alpha 0 are left
    // out and just the visible ones are compared.
    for (std::int32_t i = 0; i < ui->topLayer->numChildren(); ++i)
        if (auto note = rt::as<game::components::TextTime>(ui->topLayer->getChildAt(i)); note && note->alpha() > 0)
            notes.push_back(note->text().toUtf8());
    EXPECT_EQ(notes, std::vector<std::string>{"Copied"}) << "the floating note over the game";
    EXPECT_EQ(rt::toString(rt::Clipboard::getInstance()->getData(rt::ClipboardFormats::TEXT_FORMAT)).toUtf8(), "bob");
    EXPECT_EQ(feedback.lines, std::vector<std::string>{"feedback:bob copied.|"});
    EXPECT_EQ(chat->input()->text().toUtf8(), "hi bob");
    // Hidden and still fading both pass here; a menu that is shown at full alpha fails.
    EXPECT_FALSE(options->isShow() && options->alpha() == 1) << "the menu closes";
}

TEST_F(ChatNewSendTest, LinkKindsAndLinkClicks) {
    struct Kind {
        const char16_t* text;
        const char16_t* kind;
    };
    // The kind has to stand at the start and end at "@" or at the end of the text, so xshowShip
    // and showShipX@1 give nothing. showLinkGuide is different: it may be followed by more, as in
    // showLinkGuideTask3.
    for (const auto& k : {Kind{u"showRole@1|showShipper", u"showRole"}, Kind{u"showShip", u"showShip"},
                          Kind{u"showShip@5", u"showShip"}, Kind{u"showLinkGuideTask3", u"showLinkGuide"},
                          Kind{u"xshowShip", u""}, Kind{u"showShipX@1", u""}, Kind{u"chatLink", u"chatLink"},
                          Kind{u"gotoHarbor@7", u"gotoHarbor"}, Kind{u"null", u""}})
        EXPECT_EQ(ChatNew::linkKind(k.text).toUtf8(), rt::String(k.kind).toUtf8()) << rt::String(k.text).toUtf8();
    // Letters, digits, "_" and "-" pass; an empty id and ids with other characters such as ";" or
    // "&" do not. The id becomes the fid value of the opened page's address, where such characters
    // would change the query.
    for (const auto& id : {u"abc_1-2", u"123"}) EXPECT_TRUE(ChatNew::isReportId(id));
    for (const auto& id : {u"1;x", u"", u"a b", u"a&b=c", u"../x"}) EXPECT_FALSE(ChatNew::isReportId(id));

    auto r = rt::make<rt::DynObject>();
    r->set(u"channel", 1);
    r->set(u"body", u"0|BATTLE00BATTLE_SHARE@1;x|ann|bob");
    r->set(u"name", u"bob");
    chat->ShowMsg(rt::Value(r));
    auto line = rt::as<ChatItem>(chat->msgContainer()->getChildAt(0));
    const auto field = line->mBody->textfield();
    rt::Navigation::clearRecords();
    // The handler finds the chat line from the text field that was clicked and makes it the
    // current item. True means that the click is dealt with, even when nothing is opened.
    EXPECT_TRUE(chat->chatLinkClickItemHandler(u"showShareBattle", field));
    EXPECT_TRUE(rt::Navigation::records().empty()) << "a bad report id opens nothing";
    EXPECT_EQ(chat->currentChatItem(), line);
    // A bad id on the line, with a blank in it, shows that the id in the link goes first: r_7 is
    // opened although the line holds "r 1".
    line->battle_id = u"r 1";
    EXPECT_TRUE(chat->chatLinkClickItemHandler(u"showShareBattle@r_7", field));
    ASSERT_EQ(rt::Navigation::records().size(), 1u);
    EXPECT_TRUE(rt::Navigation::records()[0].url.endsWith(u"?fid=r_7"));

    auto options = ChatUserOptionTipPanel::getInstance();
    // The link carries uid and name. "u1" is the player's own uid, so no menu opens; with "u9|ann"
    // it opens, and the line's nickname changes to "ann", so the menu's actions apply to the
    // linked role and not to the sender.
    EXPECT_TRUE(chat->chatLinkClickItemHandler(u"showRole@u1|me", field));
    EXPECT_FALSE(options->isShow()) << "one's own role link opens nothing";
    EXPECT_TRUE(chat->chatLinkClickItemHandler(u"showRole@u9|ann", field));
    EXPECT_TRUE(options->isShow());
    EXPECT_EQ(line->nickname.toUtf8(), "ann");

    const auto before = chat->msgContainer()->numChildren();
    // This test has not connected, so the link starts a connection and writes one line about it.
    // Once connected, the same link adds nothing and returns false.
    EXPECT_TRUE(chat->chatLinkClickItemHandler(u"chatLink", field));
    EXPECT_EQ(chat->msgContainer()->numChildren(), before + 1);
    EXPECT_TRUE(lastBody().starts_with("reconnecting"));
    EXPECT_TRUE(runUntil([] { return ChatControl::getInstance()->connected(); }));
    EXPECT_FALSE(chat->chatLinkClickItemHandler(u"chatLink", field)) << "connected: nothing, not stopped";
    EXPECT_EQ(chat->msgContainer()->numChildren(), before + 1);

    // An empty record means that harbour 7 counts as undiscovered, which leads to the tip.
    game::model::MainModelLocator::getInstance()->main->discoverHarborsVO(rt::make<game::vo::discover::DiscoverHarborsVO>());
    const auto tipsBefore = tips();
    EXPECT_TRUE(chat->chatLinkClickItemHandler(u"gotoHarbor@7", field));
    EXPECT_EQ(tips(), tipsBefore + 1) << "an undiscovered harbour: the tip, no navigation";

    // Any object here counts as an open window and stops the link clicks. It comes last because
    // the share link checked next would otherwise open its page, as r_7 did.
    game::model::MainModelLocator::getInstance()->main->nowWindow(rt::Value(rt::make<rt::DynObject>()));
    EXPECT_FALSE(chat->chatLinkClickItemHandler(u"showShareBattle@r_8", field)) << "a window is open";
    EXPECT_EQ(rt::Navigation::records().size(), 1u);
}

TEST_F(ChatNewSendTest, AShipShareIsAskedForUnlessItsTipShowsIt) {
    auto r = rt::make<rt::DynObject>();
    r->set(u"channel", 1);
    // The ship share is a face code followed by the DISPLAY_SHIP marker with id, name and a
    // number. The chat line takes "s9" from it as its ship_id, which the request below must carry.
    r->set(u"body", u"0|/:99|DISPLAY0DISPLAY_SHIP@s9|Brig|2");
    r->set(u"name", u"bob");
    chat->ShowMsg(rt::Value(r));
    auto line = rt::as<ChatItem>(chat->msgContainer()->getChildAt(0));
    ASSERT_EQ(line->ship_id, u"s9");
    std::vector<std::string> asked;
    auto main = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
    main->addEventListener(u"fleetGetShipInfoEvent", [&](rt::Event& e) {
        asked.push_back(rt::toString(rt::getProperty(e, u"role_ship_id")).toUtf8());
    });
    const auto field = line->mBody->textfield();
    EXPECT_TRUE(chat->chatLinkClickItemHandler(u"showShip", field));
    EXPECT_EQ(asked, std::vector<std::string>{"s9"}) << "nothing fetched yet";
    auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
    ship->role_ship_id = u"s9";
    // The reply names no line; it is stored on the current chat item, the one clicked last.
    // Clicking another line before the reply would change where it ends up.
    chat->setChatItemData(rt::Value(ship));
    EXPECT_EQ(line->shipSimpleVO, ship) << "the reply is kept on the clicked line";
    auto tip = game::module::gameUI::ShipInfoToolTip::getInstance();
    // Two things are needed to skip the request: the tip is visible and its currentShip is the
    // ship kept on the line. Hiding the tip alone is enough to have it asked for again.
    tip->currentShip = ship;
    tip->setVisible(true);
    EXPECT_TRUE(chat->chatLinkClickItemHandler(u"showShip", field));
    EXPECT_EQ(asked.size(), 1u) << "shown from the line while its tip shows it";
    tip->setVisible(false);
    EXPECT_TRUE(chat->chatLinkClickItemHandler(u"showShip", field));
    EXPECT_EQ(asked.size(), 2u) << "asked again once the tip is hidden";
    // An unknown kind is still reported as dealt with, but no request follows.
    EXPECT_TRUE(chat->chatLinkClickItemHandler(u"showShipX@1|x", field));
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(ChatNewSendTest, BattleShares) {
    ASSERT_TRUE(connect());
    auto battle = rt::make<game::vo::battle::BattleReportVO>();
    battle->reportFID = u"r1";
    auto original = rt::make<game::vo::battle::BattleOriginalVO>();
    original->leftPlayer = rt::make<game::vo::battle::BattlePlayerVO>();
    original->leftPlayer->nickname = u"ann";
    original->rightPlayer = rt::make<game::vo::battle::BattlePlayerVO>();
    original->rightPlayer->nickname = u"bob";
    battle->original(original);
    game::model::FightModelLocator::getInstance()->battleReportData = battle;
    std::string expected;
    type(u"typed");
    // "C0" shares to the world: sending switches to channel 1 and the typed text is dropped. The
    // body is built from the report's id and the left and right nicknames, in that order.
    chat->setBattleShare(u"C0");
    expected += R"({"type":1,"body":"0|BATTLE00BATTLE_SHARE@r1|ann|bob"})";
    EXPECT_EQ(wire(expected.size()), expected);
    EXPECT_EQ(chat->sendChannelId, 1u);
    EXPECT_EQ(chat->input()->text().toUtf8(), "");

    struct Refused {
        const char* what;
        const char16_t* option;
        std::uint32_t sendChannel;
        const char16_t* typed;
    };
    // Each refusal queues exactly one tip, leaves the sending channel as it was and sends nothing.
    // A private share needs both channel 4 and a name in brackets.
    for (const auto& r : {Refused{"private without a private send channel", u"C4", 1, u"[ann] x"},
                          Refused{"private without brackets", u"C4", 4, u"ann"},
                          Refused{"guild without a guild", u"C2", 1, u""}}) {
        SCOPED_TRACE(r.what);
        chat->sendChannelId = r.sendChannel;
        type(r.typed);
        const auto before = tips();
        chat->setBattleShare(r.option);
        EXPECT_EQ(tips(), before + 1);
        EXPECT_EQ(chat->sendChannelId, r.sendChannel);
    }
    EXPECT_EQ(wire(), expected);
    chat->sendChannelId = 4;
    // Just the name is taken from the typed form: "look" is replaced by the share. Afterwards the
    // input holds "[ann] " again, as after any private message.
    type(u"[ann] look");
    chat->setBattleShare(u"C4");
    expected += R"({"type":4,"body":"BATTLE00BATTLE_SHARE@r1|ann|bob","to":"ann"})";
    EXPECT_EQ(wire(expected.size()), expected);
    EXPECT_EQ(chat->input()->text().toUtf8(), "[ann] ");

    // From the mailbox: its current report, its share panel closed; without a report nothing goes.
    auto mailbox = rt::make<FakeMailbox>();
    // The chat finds the mailbox through the manager's modules, so the fake has to be placed there
    // before setReportBattleShare() is called.
    ui->manager->modules().information = mailbox;
    chat->setReportBattleShare(u"C0");
    EXPECT_EQ(mailbox->shareCloses(), 1);
    EXPECT_EQ(wire(), expected);
    auto report = rt::make<game::vo::information::report::ReportSimpleVO>();
    report->battle_id = u"m7";
    // For a mailbox report the two names come from battle.left and battle.right in this data, and
    // the id from battle_id, in place of the battle report used above.
    report->others = rt::JSON::parse(u"{\"battle\":{\"left\":\"cy\",\"right\":\"dee\"}}");
    mailbox->currentReport = report;
    chat->setReportBattleShare(u"C0");
    expected += R"({"type":1,"body":"0|BATTLE00BATTLE_SHARE@m7|cy|dee"})";
    EXPECT_EQ(wire(expected.size()), expected);
}

}  // namespace

namespace {

TEST_F(ChatNewSendTest, TheButtonsOpenTheirPagesAndEveryOneHasItsTip) {
    // Set after the window was built in SetUp, so the forum page has to be read from the
    // configuration when the button is clicked.
    game::common::Config::getInstance()->forumUrl = u"http://forum.example.com/board";
    const auto& fresh = chat;
    struct Tip {
        const char16_t* name;
        const char* tip;
    };
    for (const auto& t : {Tip{u"forumBtn", "Forum"}, Tip{u"gmBtn", "Report a problem"}, Tip{u"chatSetBtn", "Clear"},
                          Tip{u"eipBtn", "Faces"}, Tip{u"expandBtn", "Size"}, Tip{u"chatSetting", "Clear"},
                          Tip{u"sendBtn", "Send"}, Tip{u"sendChannel", "Channel"}}) {
        auto part = fresh->getChildByName(t.name);
        ASSERT_TRUE(part) << rt::String(t.name).toUtf8();
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(part)->toolTip().toUtf8(), t.tip) << rt::String(t.name).toUtf8();
    }
    struct Page {
        const char16_t* button;
        const char* url;
    };
    for (const auto& p : {Page{u"gmBtn", "http://s1.example.com/bug_report"},
                          Page{u"forumBtn", "http://forum.example.com/board"}}) {
        // Cleared for each button, so the single record checked below belongs to this click and
        // not to the one before.
        rt::Navigation::clearRecords();
        fresh->getChildByName(p.button)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        ASSERT_EQ(rt::Navigation::records().size(), 1u) << rt::String(p.button).toUtf8();
        EXPECT_EQ(rt::Navigation::records()[0].url.toUtf8(), p.url);
        EXPECT_EQ(rt::Navigation::records()[0].window.toUtf8(), "_blank");
    }
}

TEST_F(ChatNewSendTest, TheSendButtonSendsAndTheLabelOpensTheChannelChooser) {
    ASSERT_TRUE(connect());
    type(u"ahoy");
    chat->getChildByName(u"sendBtn")->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // No channel is chosen in this test, so the message is searched for its text and not compared
    // as a whole.
    EXPECT_NE(wire(4).find("ahoy"), std::string::npos);
    auto options = ChatUserOptionTipPanel::getInstance();
    // Opens another menu first, so the click on the label has to replace an open one and not
    // merely show the chooser.
    options->initChatSetOptionTipPanel();
    chat->getChildByName(u"sendChannel")->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    ASSERT_TRUE(options->sendChannelOption());
    EXPECT_TRUE(options->sendChannelOption()->visible());
    EXPECT_EQ(testsupport::actionMenu(), (std::vector<std::string>{"C0", "C2", "C4"}))
        << "the menu open before goes; the stage's click-away keeps the chooser the label opened";
    rt::as<rt::InteractiveObject>(options->sendChannelOption()->getChildByName(u"C2"))
        ->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(chat->sendChannelId, 2u);
}

}  // namespace

namespace {

TEST_F(ChatNewSendTest, ATypedCodeBecomesItsFaceInTheInput) {
    const auto& field = chat->input()->textfield();
    // Typing goes through the focused field and the input driver, because a code is turned into a
    // face as its characters arrive. The type() helper would fill the input without that step.
    auto typeIn = [&](const char16_t* text) {
        chat->input()->clear();
        stage()->setFocus(field);
        input().type(text);
    };
    // Lists the faces as source@index, for example "eip1@1 eip25@3". These indexes count the
    // placeholders: in a/:01b/:25 the first face is 1, b is 2 and the second face is 3.
    auto faces = [&] {
        std::string out;
        for (const auto& p : chat->input()->sprites())
            out += (out.empty() ? "" : " ") + p.src.toUtf8() + "@" + std::to_string(p.index);
        return out;
    };
    struct Case {
        const char16_t* typed;
        std::string text, faces, sent;
    };
    // A code needs two digits: /:5 and /:1 stay text, and so does /:26, while 98 and 99 are
    // accepted besides the chooser's numbers. In each case sendContent() gives back exactly what
    // was typed.
    for (const auto& c : {Case{u"hi /:05", "hi ", "eip5@3", "hi /:05"}, Case{u"/:5x", "/:5x", "", "/:5x"},
                          Case{u"/:26", "/:26", "", "/:26"}, Case{u"/:99", "", "eip99@0", "/:99"},
                          Case{u"/:98!", "!", "eip98@0", "/:98!"}, Case{u"a/:01b/:25", "ab", "eip1@1 eip25@3", "a/:01b/:25"},
                          Case{u"/:1/:12", "/:1", "eip12@3", "/:1/:12"}}) {
        SCOPED_TRACE(rt::String(c.typed).toUtf8());
        typeIn(c.typed);
        EXPECT_EQ(chat->input()->text().toUtf8(), c.text);
        EXPECT_EQ(faces(), c.faces);
        EXPECT_EQ(chat->input()->sendContent().toUtf8(), c.sent);
        // The caret counts each face's placeholder.
        const auto placeholders = std::count(c.faces.begin(), c.faces.end(), '@');
        EXPECT_EQ(field->caretIndex(), static_cast<std::int32_t>(c.text.size() + placeholders))
            << "the caret after the new face";
    }
    // Deleting brings a code together without converting it; the next typed character does.
    typeIn(u"/:0x1");
    input().key(37);  // Left: before "1"
    input().key(8);   // Backspace: "x" goes
    EXPECT_EQ(chat->input()->text().toUtf8(), "/:01");
    EXPECT_EQ(faces(), "");
    input().key(35);  // End
    input().type(u"z");
    EXPECT_EQ(chat->input()->text().toUtf8(), "z");
    EXPECT_EQ(faces(), "eip1@0");
    // Typed in the middle: the caret stays right after the new face, before what followed.
    typeIn(u"ab");
    // Moves the caret between a and b. The face takes index 1, so the caret belongs at 2; at the
    // end of the text it would be 3.
    input().key(37);
    input().type(u"/:03");
    EXPECT_EQ(chat->input()->text().toUtf8(), "ab");
    EXPECT_EQ(faces(), "eip3@1");
    EXPECT_EQ(field->caretIndex(), 2) << "after the face's placeholder";
}

}  // namespace
