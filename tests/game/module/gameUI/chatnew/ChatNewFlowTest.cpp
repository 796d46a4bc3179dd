// The chat window's message flow: the intake, the two containers and their caps, the block list,
// the channel in view, unread marks, clearing, fading with one timer per line, the app bar's
// preview, and the window going away with its timers running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/components/MyScrollBar.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatChannelItem.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "game/net/HandlerRegister.h"
#include "game/net/SocketResponseData.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/common/Common.h"
#include "game/utils/Log.h"
#include "game/utils/SharedObjectManager.h"
#include "rt/DynObject.h"
#include "rt/Singletons.h"
#include "rt/TextEvent.h"
#include "rt/TextFormat.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/UiFixture.h"
#include "support/SeenViews.h"

using game::module::gameUI::chatnew::ChatItem;
using game::module::gameUI::chatnew::ChatManager;
using game::module::gameUI::chatnew::ChatNew;

namespace {

// Drives the one chat window through its message flow. Lines go in by ShowMsg as ready records, by
// addMsg as raw messages, or by the handler the window registers for the chat connection, and the
// tests read them back from the containers as ChatItems. Time moves only through advance(), so
// blinking, ticks and fades come at exact moments. Build kind, layout and rights are set before
// the window is created, and a test that changes them has to drop it and get a new one.
class ChatNewFlowTest : public UiFixture {
protected:
    // Everything the window depends on comes before getInstance at the end. The nickname "me"
    // decides which lines count as the player's own, the private chat right adds the tab for
    // channel 4, and the uid is part of the key under which the size mode is stored.
    void SetUp() override {
        UiFixture::SetUp();
        web();
        defineSwf("GameUIView.swf");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
            uR"(<GameUI><chatNew><chatItem><body siz="12" height="18" width="300"/></chatItem></chatNew></GameUI>)");
        setText("200837", "System");
        auto role = rt::make<game::vo::main::RoleVO>();
        role->nickname = u"me";
        game::model::MainModelLocator::getInstance()->main->role(role);
        game::common::CommonNew::canPrivateChat() = true;
        game::common::Common::uid() = u"u1";
        game::common::CommonNew::service() = u"http://s1.example.com/";
        chat = ChatNew::getInstance();  // built with these settings
    }
    // The window built again in the application build.
    void rebuildInTheApp() {
        // The fixture's own reference goes first; with it still held, the drop would leave the old
        // window alive next to the new one. The build kind changes in between, before the new
        // window is constructed.
        chat.reset();
        rt::Singletons::drop<ChatNew>();
        app();
        chat = ChatNew::getInstance();
    }
    // The defaults describe a line from another player. A null name makes it a system line, and
    // the tip key is left out altogether when it is not given, so the record looks like one
    // without that field.
    static rt::Value record(std::uint32_t channel, const rt::String& body, const rt::Value& name = rt::Value(u"bob"),
                            const rt::Value& sid = rt::Value(u"s1"), const rt::Value& tip = rt::Value()) {
        auto r = rt::make<rt::DynObject>();
        r->set(u"channel", channel);
        r->set(u"body", body);
        r->set(u"name", name);
        r->set(u"sid", sid);
        if (!tip.isUndefined()) r->set(u"tip", tip);
        return rt::Value(r);
    }
    // A message as the chat connection hands it to the window (sid "0": the chat server's own).
    static rt::Ref<game::net::SocketResponseData> received(std::int32_t type, const std::string& body, const char* sender,
                                                            const char* sid) {
        // Fills the fields directly, so a test starts at the window's handler and needs no
        // connection.
        auto data = rt::make<game::net::SocketResponseData>();
        data->type = type;
        data->body = rt::String::fromUtf8(body);
        data->sender = rt::String::fromUtf8(sender);
        data->sid = rt::String::fromUtf8(sid);
        return data;
    }
    // A negative index counts from the end, so -1 is the newest line. A child that is not a
    // ChatItem comes back as null.
    static rt::Ref<ChatItem> line(const rt::Ref<rt::Sprite>& container, int i) {
        return rt::as<ChatItem>(container->getChildAt(i < 0 ? container->numChildren() + i : i));
    }
    // The line's time is part of the body text, after the message. Comparisons therefore use
    // starts_with or append timeString.
    static std::string bodyOf(const rt::Ref<ChatItem>& l) { return l->mBody->text().toUtf8(); }
    // A strong reference: a test about the window's end has to reset it as well as drop the
    // singleton.
    rt::Ref<ChatNew> chat;
};

// The cap of 99 is counted per container. Of m0 to m99 the first falls out, so m1 heads the list,
// while the single tip stays; then 100 tips in all trim the tip container to 99 and leave the
// messages alone.
TEST_F(ChatNewFlowTest, EachContainerKeepsItsOwnNinetyNineLines) {
    chat->ShowMsg(record(11, u"tip 0", rt::null, rt::null, rt::Value(u"TIP")));
    for (int i = 0; i < 100; ++i) chat->ShowMsg(record(3, rt::String::fromUtf8("m" + std::to_string(i))));
    EXPECT_EQ(chat->msgContainer()->numChildren(), 99);
    EXPECT_EQ(bodyOf(line(chat->msgContainer(), 0)), "m1" + line(chat->msgContainer(), 0)->timeString.toUtf8());
    EXPECT_EQ(chat->tipContainer()->numChildren(), 1) << "the other container loses nothing";
    for (int i = 1; i < 100; ++i) chat->ShowMsg(record(11, u"tip", rt::null, rt::null, rt::Value(u"TIP")));
    EXPECT_EQ(chat->tipContainer()->numChildren(), 99);
    EXPECT_EQ(chat->msgContainer()->numChildren(), 99);
}

// Sends one record per case into an emptied window and checks the container it lands in, the
// channel the line ends up with and the tab it marks.
TEST_F(ChatNewFlowTest, WhereALineGoes) {
    // lineChannel is the channel of the finished line, which can differ from the record's, and
    // counts only where a line is expected. A blink of 0 means no tab is marked.
    struct Case {
        const char* what;
        std::uint32_t sendChannel;
        rt::Value record;
        int msgLines, tipLines;
        std::uint32_t lineChannel;
        std::uint32_t blink;
    };
    // The list holds sids and not names: the first case is blocked for its sid "bad", while the
    // same name with another sid gets through.
    chat->blackArray().push_back(u"bad");
    // Channel 0 system lines take the channel being sent to, here 2. A channel 2 record without a
    // name turns into a channel 0 line and marks nothing, and neither does the player's own guild
    // line, since a mark stands for something from others.
    const std::vector<Case> cases = {
        {"a blocked sender", 1, record(1, u"0|hi", rt::Value(u"x"), rt::Value(u"bad")), 0, 0, 0, 0},
        {"another sender", 1, record(3, u"hi", rt::Value(u"x"), rt::Value(u"good")), 1, 0, 3, 0},
        {"system line, send channel 2", 2, record(0, u"notice", rt::null, rt::null), 1, 0, 2, 0},
        {"system tip line", 1, record(11, u"tip", rt::null, rt::null, rt::Value(u"TIP")), 0, 1, 11, 0},
        {"guild line from another player", 1, record(2, u"0|hi", rt::Value(u"ann")), 1, 0, 2, 2},
        {"own guild line", 1, record(2, u"0|hi", rt::Value(u"me")), 1, 0, 2, 0},
        {"guild system line: a system line of the all channel", 1, record(2, u"hi", rt::null), 1, 0, 0, 0},
        {"private line from another player", 1, record(4, u"hi", rt::Value(u"ann")), 1, 0, 4, 4},
        {"empty body", 1, record(1, u"", rt::Value(u"ann")), 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chat->setChannelView(0);
        chat->sendChannelId = c.sendChannel;
        // ClearAllMsg empties just the container in view, so both views are visited: tab 11 for
        // the tips, then tab 0 for the messages.
        chat->setChannelView(11);
        chat->ClearAllMsg();
        chat->setChannelView(0);
        chat->ClearAllMsg();
        // Set once more, because changing the view may change the send channel too, and the system
        // line case depends on it.
        chat->sendChannelId = c.sendChannel;
        rt::Ref<ChatNew> fresh = chat;
        fresh->ShowMsg(c.record);
        EXPECT_EQ(chat->msgContainer()->numChildren(), c.msgLines);
        EXPECT_EQ(chat->tipContainer()->numChildren(), c.tipLines);
        const auto& container = c.tipLines ? chat->tipContainer() : chat->msgContainer();
        if (container->numChildren()) {
            EXPECT_EQ(line(container, -1)->channel, c.lineChannel);
        }
        EXPECT_EQ(chat->blinkChannel(), c.blink);
        // The mark would otherwise carry over into the next case, whose expected blink is usually
        // 0. The tab click is what ends it, with the view switched first as for a real click.
        if (c.blink) {  // opening the blinking tab ends the blink
            chat->setChannelView(c.blink);
            chat->channelListClickHandler(chat->getChannelItemByChannelId(c.blink));
        }
        EXPECT_EQ(chat->blinkChannel(), 0u);
    }
}

// Which tabs exist depends on the right to private chat at construction, so each pass builds its
// own window. The fixture's reference keeps the first window until it is pointed at the last one
// after the loop.
TEST_F(ChatNewFlowTest, TabsAndTheirBlink) {
    for (bool privateChat : {false, true}) {
        SCOPED_TRACE(privateChat ? "private chat on" : "private chat off");
        rt::Singletons::drop<ChatNew>();
        game::common::CommonNew::canPrivateChat() = privateChat;
        auto window = ChatNew::getInstance();
        std::vector<std::string> tabs;
        auto list = window->getChildByName(u"channelList");
        ASSERT_TRUE(rt::as<rt::Sprite>(list));
        for (int i = 0; i < rt::as<rt::Sprite>(list)->numChildren(); ++i)
            tabs.push_back(rt::as<rt::Sprite>(list)->getChildAt(i)->name().toUtf8());
        EXPECT_EQ(tabs, privateChat ? (std::vector<std::string>{"channel0", "channel2", "channel4", "channel11"})
                                    : (std::vector<std::string>{"channel0", "channel2", "channel11"}));
        // A private line with no tab to show it under must not set a mark, as no click could ever
        // clear it.
        window->ShowMsg(record(4, u"psst", rt::Value(u"ann")));
        EXPECT_EQ(window->blinkChannel(), privateChat ? 4u : 0u) << "no tab, no blink";
    }
    // This is the window of the second pass, where tab 4 is still marked. The guild line takes the
    // mark over, as there is one blinking channel at a time.
    chat = ChatNew::getInstance();
    auto guild = chat->getChannelItemByChannelId(2);
    chat->ShowMsg(record(2, u"0|hi", rt::Value(u"ann")));
    ASSERT_EQ(chat->blinkChannel(), 2u);
    std::vector<int> frames;
    // The clip changes its frame every 300 ms, so four steps read 1, 2, 1, 2.
    for (int i = 0; i < 4; ++i) {
        advance(300);
        frames.push_back(guild->frame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 1, 2}));
    chat->setChannelView(4);
    chat->channelListClickHandler(chat->getChannelItemByChannelId(4));
    EXPECT_EQ(chat->blinkChannel(), 2u) << "another tab leaves it blinking";
    chat->setChannelView(2);
    chat->channelListClickHandler(guild);
    EXPECT_EQ(chat->blinkChannel(), 0u);
    // Three blink steps, an odd number on purpose: a blink still running from frame 2 would go 1,
    // 2, 1 and end on the wrong frame.
    advance(900);
    EXPECT_EQ(guild->frame(), 2) << "selected and still";
}

// Switching the view hides lines instead of removing them, so coming back to tab 0 shows them all
// again without new messages.
TEST_F(ChatNewFlowTest, ChannelsInViewAndClearing) {
    chat->ShowMsg(record(1, u"0|world"));
    chat->ShowMsg(record(2, u"0|guild"));
    chat->ShowMsg(record(11, u"tip", rt::null, rt::null, rt::Value(u"TIP")));
    chat->setChannelView(2);
    EXPECT_EQ(chat->sendChannelId, 2u);
    EXPECT_FALSE(line(chat->msgContainer(), 0)->visible());
    EXPECT_TRUE(line(chat->msgContainer(), 1)->visible());
    // The guild line moves to the top, as the hidden world line above it takes no room.
    EXPECT_EQ(line(chat->msgContainer(), 1)->y(), 0);
    chat->setChannelView(11);
    EXPECT_EQ(chat->sendChannelId, 2u) << "the tip tab keeps the send channel";
    EXPECT_TRUE(chat->tipContainer()->visible());
    EXPECT_FALSE(chat->msgContainer()->visible());
    chat->ClearAllMsg();
    EXPECT_EQ(chat->tipContainer()->numChildren(), 0);
    // Both message lines survive a clear made in the tip tab, although one of the two was hidden
    // and the container itself was out of view.
    EXPECT_EQ(chat->msgContainer()->numChildren(), 2);
    chat->setChannelView(0);
    EXPECT_TRUE(line(chat->msgContainer(), 0)->visible());
    // Back in the all tab the lines stack by their own heights, so the second starts where the
    // first ends.
    EXPECT_EQ(line(chat->msgContainer(), 1)->y(), line(chat->msgContainer(), 0)->itemHeight);
}

// A tick every 2 s picks the first opaque world line and starts a 10 s timer for it, unless that
// line is already waiting. So w1 is picked at 2 s and gone at 12 s, and only then can w2 have its
// turn.
TEST_F(ChatNewFlowTest, FadingTakesOneWorldLineATimeEachOnItsOwnTimer) {
    chat->ShowMsg(record(1, u"0|w1"));
    chat->ShowMsg(record(2, u"0|g1"));
    chat->ShowMsg(record(1, u"0|w2"));
    // Held by reference before time passes, so the checks stay with the same lines whatever
    // happens to their order or visibility.
    auto w1 = line(chat->msgContainer(), 0), g1 = line(chat->msgContainer(), 1), w2 = line(chat->msgContainer(), 2);
    chat->setDisplayStatus(true);
    advance(2000);  // t 2 s: the first tick picks w1
    EXPECT_EQ(chat->pendingFades(), 1u);
    advance(2000);  // t 4 s: w1 is still the first opaque line; w2 waits
    EXPECT_EQ(chat->pendingFades(), 1u);
    advance(7999);
    EXPECT_TRUE(w1->chatItemAlpha) << "not before 10 s after its tick";
    advance(1);  // t 12 s
    EXPECT_FALSE(w1->chatItemAlpha);
    EXPECT_FALSE(w1->visible());
    EXPECT_TRUE(w2->chatItemAlpha);
    advance(9999);  // t 21.999 s: w2 was picked at 12 s at the earliest
    EXPECT_TRUE(w2->chatItemAlpha);
    // Brings the clock to 26 s. If w2 was picked at 12 s or at the next tick at 14 s, its fade
    // ends at 22 or 24 s, so it is over by now either way.
    advance(4001);
    EXPECT_FALSE(w2->chatItemAlpha);
    advance(60000);
    EXPECT_TRUE(g1->chatItemAlpha) << "guild lines in the all tab never fade";
    // Laying the tab out again must respect chatItemAlpha; otherwise any redraw would bring the
    // faded lines back.
    chat->ShowChannelMsg(0);
    EXPECT_FALSE(w1->visible()) << "a faded line stays hidden in the fading mode";
    chat->setDisplayStatus(false);
    chat->ShowChannelMsg(0);
    EXPECT_TRUE(w1->visible());
    const auto before = chat->pendingFades();
    advance(20000);
    EXPECT_EQ(chat->pendingFades(), before) << "no tick outside the fading mode";
}

// Each press stores the height it leaves and then moves to the next one, so the stored value names
// the previous mode and not the current one.
TEST_F(ChatNewFlowTest, SizeModesCycleAndAreStored) {
    // Reads from the same place as the window writes to, with 0 as the default, so a value that
    // was not stored cannot pass for a height.
    auto stored = [] {
        return game::utils::SharedObjectManager::read(game::common::Common::sharedObjectKey(),
                                                      game::common::Common::uid(), u"chat", u"chatExpandConfig", 0);
    };
    // The value stored by a press, with the height and the fading flag that follow it. 160 is the
    // height of the fading mode.
    struct Press {
        std::int32_t storedBefore, maxAfter;
        bool fading;
    };
    // From the normal mode: double height, fading, normal.
    for (const auto& p : {Press{180, 360, false}, Press{360, 160, true}, Press{160, 180, false}}) {
        chat->ChatExpand();
        EXPECT_EQ(rt::toInt32(stored()), p.storedBefore);
        EXPECT_EQ(chat->_cmcMaxHeight, p.maxAfter);
        EXPECT_EQ(chat->displayStatus, p.fading);
    }
    game::utils::SharedObjectManager::write(game::common::Common::sharedObjectKey(), game::common::Common::uid(),
                                            u"chat", u"chatExpandConfig", rt::Value(360));
    // Signing in replays the last press from the stored value: 360 was left for the fading mode,
    // so the window starts in that mode and not at double height.
    chat->roleUpdate();
    EXPECT_TRUE(chat->displayStatus) << "a stored 360 signs in to the fading mode";
    chat->ShowMsg(record(1, u"0|w"));
    advance(2000);
    EXPECT_EQ(chat->pendingFades(), 1u) << "with the tick running";
    // A value outside the cycle of 180, 360 and 160 falls back to a height of 90. A press from
    // there stores 90 and finds no next mode, so the window keeps its size.
    chat->setMsgContainer(1);
    EXPECT_EQ(chat->_cmcMaxHeight, 90);
    chat->ChatExpand();
    EXPECT_EQ(rt::toInt32(stored()), 90);
    EXPECT_EQ(chat->_cmcMaxHeight, 90) << "90 is no key: nothing changes";
}

// With the window's own parts and with the bundled skin's web panel, whose scroll bar the
// window takes.
TEST_F(ChatNewFlowTest, ScrollingFollowsTheNewestLineUnlessDragged) {
    for (bool panel : {false, true}) {
        SCOPED_TRACE(panel ? "the skin's panel" : "the window's parts");
        if (panel) {
            // The layout has to change before the new window is built, as the panel's parts are
            // taken over at construction. The assignment to chat then releases the old window.
            rt::Singletons::drop<ChatNew>();
            game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><chatNew>
                <displayObject view="UI_Chat" name="_chat" property='{"x": 0, "y": 0}'/>
                <chatItem><body siz="12" height="18" width="300"/></chatItem></chatNew></GameUI>)");
            chat = ChatNew::getInstance();
            ASSERT_EQ(chat->scrollBar()->parent(), chat->getChildByName(u"_chat"));
        }
        while (chat->cmcHeight <= chat->_cmcMaxHeight + 100) chat->ShowMsg(record(3, u"line"));
        const auto& view = chat->msgContainer();
        EXPECT_EQ(view->y(), chat->cmcNowY);
        // The resting place: the container is moved up by the amount its lines exceed the visible
        // height, which puts the newest line at the bottom.
        EXPECT_EQ(chat->cmcNowY, chat->cmcDefaultY - (chat->cmcHeight - chat->_cmcMaxHeight));
        EXPECT_TRUE(chat->scrollBar()->visible());
        chat->ScrollUp();
        chat->ScrollUp();
        // Up moves the lines down, 16 per step for the two steps made.
        EXPECT_EQ(view->y(), chat->cmcNowY + 32);
        // While the thumb is held, the position belongs to the player: the new line is added, but
        // the jump to the end is left out.
        chat->StartDrag();
        const double held = view->y();
        chat->ShowMsg(record(3, u"line"));
        EXPECT_EQ(view->y(), held) << "no jump while the thumb is dragged";
        chat->StopDrag();
        chat->ShowChannelMsg(0);
        // More steps down than up, so the last ones run against the end. The position must stop at
        // the newest line and not scroll into empty space.
        for (int i = 0; i < 3; ++i) chat->ScrollUp();
        for (int i = 0; i < 10; ++i) chat->ScrollDown();
        // The skin's thumb rests on a fractional y while its rest is kept whole: within a pixel of
        // the thumb, which moves the lines by the overflow over the thumb's track.
        const double rest =
            panel ? (chat->cmcHeight - chat->_cmcMaxHeight) / (chat->scrollBarMaxHeight - chat->thumb()->height()) : 0;
        EXPECT_NEAR(view->y(), chat->cmcNowY, rest) << "Down near the end lands on the newest line";
        const double end = view->y();
        chat->setDisplayStatus(true);
        chat->MouseWheel(3);
        EXPECT_EQ(view->y(), end) << "the wheel is ignored in the fading mode";
    }
}

// The window was built for the web in SetUp and just the build flag changes here, so the preview
// must go by the flag at the time of each message.
TEST_F(ChatNewFlowTest, TheAppBarPreviewsTheLastLines) {
    app();
    EXPECT_FALSE(chat->appChatCentent()->visible());
    chat->ShowMsg(record(3, u"one"));
    ASSERT_EQ(chat->appChatCentent()->numChildren(), 1);
    EXPECT_TRUE(chat->appChatCentent()->visible());
    // A single line sits at 4. With two, the older one moves up to -6 and the newer lies 22 below
    // it at 16, and a third pushes the oldest out.
    EXPECT_EQ(chat->appChatCentent()->getChildAt(0)->y(), 4);
    chat->ShowMsg(record(3, u"two"));
    chat->ShowMsg(record(3, u"three"));
    ASSERT_EQ(chat->appChatCentent()->numChildren(), 2);
    EXPECT_EQ(chat->appChatCentent()->getChildAt(0)->y(), -6);
    EXPECT_EQ(chat->appChatCentent()->getChildAt(1)->y(), 16);
    auto last = rt::as<ChatItem>(chat->appChatCentent()->getChildAt(1));
    EXPECT_TRUE(bodyOf(last).starts_with("three"));
    // The preview is a separate ChatItem, but it has to carry the original's time and not take a
    // new one.
    EXPECT_EQ(last->timeString, line(chat->msgContainer(), -1)->timeString);
}

// Markup typed by a player, in the name or in the body, must come out as visible text. The body
// loses its "0|" and keeps its tags as characters, so the field holds no link of the player's
// making.
TEST_F(ChatNewFlowTest, TheIntakeEscapesPlayersAndLogsNoText) {
    auto msg = rt::make<rt::DynObject>();
    msg->set(u"sender", u"<b>bob</b>");
    msg->set(u"body", u"0|<a href='event:showRole@1|x'>secret words</a>");
    msg->set(u"type", 1);
    msg->set(u"sid", u"s9");
    chat->addMsg(rt::Value(msg));
    ASSERT_EQ(chat->msgContainer()->numChildren(), 1);
    auto l = line(chat->msgContainer(), 0);
    EXPECT_TRUE(bodyOf(l).starts_with("<a href='event:showRole@1|x'>secret words</a>"));
    EXPECT_EQ(l->mName->text().toUtf8(), "<b>bob</b>:");
    EXPECT_EQ(l->mBody->textfield()->htmlText().indexOf(u"<A HREF"), -1);
    // The log may record that a message came and how long it was, but not what it said.
    EXPECT_EQ(logsContaining("secret words"), 0u);
    EXPECT_EQ(logsContaining("body length"), 1u);
}

// Feeds the intake bodies of the wrong kind and of extreme size, under a usual channel, one
// without a tab and the largest unsigned value, with no sid at all.
TEST_F(ChatNewFlowTest, BadInputNeitherThrowsNorStalls) {
    std::u16string big(64 * 1024, u'x');
    std::u16string faces;
    // 500 face codes in one body, from "/:01" to "/:09" in turn, so that replacing them is
    // exercised at length.
    for (int i = 0; i < 500; ++i) faces += u"/:0" + std::u16string(1, static_cast<char16_t>(u'1' + i % 9));
    const std::vector<rt::Value> bodies = {rt::Value(12), rt::Value(rt::make<rt::DynObject>()),
                                           rt::Value(rt::String(big)), rt::Value(rt::String(faces))};
    for (std::uint32_t type : {1u, 9u, 4294967295u}) {
        for (const auto& body : bodies) {
            auto msg = rt::make<rt::DynObject>();
            msg->set(u"sender", u"bob");
            msg->set(u"body", body);
            msg->set(u"type", type);
            EXPECT_NO_THROW(chat->addMsg(rt::Value(msg)));
        }
    }
    EXPECT_NO_THROW(chat->addMsg(rt::Value(u"not an object")));
    // Guards against a hollow pass: without it, an intake that dropped every message would also
    // meet the checks above.
    EXPECT_GT(chat->msgContainer()->numChildren(), 0);
}

// After reset neither the tick nor a fade already under way may touch a line, while the block list
// outlives both reset and startup.
TEST_F(ChatNewFlowTest, ResetStopsTheFadingAndKeepsTheBlockList) {
    chat->blackArray().push_back(u"bad");
    chat->ShowMsg(record(1, u"0|w1"));
    chat->setDisplayStatus(true);
    advance(2000);
    ASSERT_EQ(chat->pendingFades(), 1u);
    chat->reset();
    EXPECT_EQ(chat->pendingFades(), 0u);
    // Well past the 12 s at which the line would have faded had its timer survived.
    advance(20000);
    EXPECT_TRUE(line(chat->msgContainer(), 0)->chatItemAlpha) << "no tick and no fade after reset";
    chat->startup();
    EXPECT_EQ(chat->blackArray(), std::vector<rt::String>{u"bad"});
    // Exactly one tick and one fade, 2 s + 10 s, so the tick must start again at startup itself.
    advance(12000);
    EXPECT_FALSE(line(chat->msgContainer(), 0)->chatItemAlpha) << "startup brings the fading tick back";
}

// Uses the settings menu as a probe: a stage click closes it only while the window's listeners are
// on.
TEST_F(ChatNewFlowTest, ListenersComeWithShowAndGoWithHideAndTheSailingSceneIsDisplayOnly) {
    const auto stage = ui->manager->stage();
    ASSERT_TRUE(stage);
    auto options = game::module::gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
    // A stage click with the chat's settings menu open: whether the click took the menu away.
    auto clickAway = [&] {
        options->initChatSetOptionTipPanel();
        // Makes sure the menu is open before the click; otherwise an empty menu afterwards would
        // prove nothing.
        EXPECT_EQ(testsupport::actionMenu(), std::vector<std::string>{"setOption_0"});
        stage->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true));
        return testsupport::actionMenu().empty();
    };
    EXPECT_FALSE(clickAway()) << "not shown yet: no click-away";
    chat->show();
    // The second show must not add a second set of listeners, since the single hide at the end has
    // to remove them all.
    chat->show();
    EXPECT_TRUE(clickAway());
    // Scene 5 makes the window display-only, and scene 2 makes it interactive again. Returning
    // twice checks, like the double show, that repeating the step does no harm.
    chat->sceneChange(5);
    EXPECT_TRUE(chat->displayOnly());
    EXPECT_FALSE(chat->msgContainer()->mouseChildren());
    EXPECT_FALSE(clickAway()) << "display-only: no click-away";
    chat->sceneChange(2);
    chat->sceneChange(2);
    EXPECT_TRUE(clickAway());
    chat->hide();
    EXPECT_FALSE(clickAway()) << "hidden: the listeners went";
}

// The window dies with a fade pending and its handler registered. Both must go with it: the slot
// for the connection is empty, and running the clock past the fade's end calls nothing.
TEST_F(ChatNewFlowTest, TheDestroyedWindowLeavesNothingBehind) {
    chat->ShowMsg(record(1, u"0|w1"));
    chat->setDisplayStatus(true);
    advance(2000);
    ASSERT_EQ(chat->pendingFades(), 1u);
    // Checked before the drop, so that the empty slot afterwards really is the window's doing.
    ASSERT_TRUE(game::net::HandlerRegister::chatWindowHandler());
    chat.reset();
    rt::Singletons::drop<ChatNew>();
    EXPECT_FALSE(game::net::HandlerRegister::chatWindowHandler());
    EXPECT_NO_THROW(advance(30000));
}

}  // namespace

namespace {

// Follows four parts through hover, leaving, the fading mode, the display-only scene and hide. The
// lines overflow by at least 20 first, so the scroll bar has a reason to appear.
TEST_F(ChatNewFlowTest, ThePointerFadesTheBackgroundInAndOut) {
    chat->show();
    while (chat->cmcHeight <= chat->_cmcMaxHeight + 20) chat->ShowMsg(record(1, u"0|line"));
    auto part = [&](const char16_t* name) { return chat->getChildByName(name); };
    const auto bg = part(u"chatBG"), tabs = part(u"channelList"), settings = part(u"chatSetting");
    const auto bar = chat->scrollBar();
    EXPECT_EQ(bg->alpha(), 0) << "transparent until the pointer enters";
    // Waits 1100 ms after the event, which lets the fade-in end before the state is read.
    auto over = [&](const rt::Ref<rt::DisplayObject>& target) {
        target->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER, true));
        advance(1100);
    };
    // Calls the leave step directly with the pointer's x in the window, since that x decides
    // whether the scroll bar stays.
    auto out = [&](double localX) {
        chat->undisplayBG(localX);
        advance(1100);
    };
    struct Shown {
        bool bg, tabs, settings, bar;
    };
    auto shown = [&] {
        // Counts a part as on only at full alpha, so one that is stuck halfway through a fade
        // shows up as a failure.
        auto on = [](const rt::Ref<rt::DisplayObject>& d) { return d->visible() && d->alpha() == 1; };
        return Shown{on(bg), on(tabs), on(settings), on(bar)};
    };
    auto expect = [&](Shown want, const char* what) {
        const Shown got = shown();
        EXPECT_EQ(got.bg, want.bg) << what;
        EXPECT_EQ(got.tabs, want.tabs) << what;
        EXPECT_EQ(got.settings, want.settings) << what;
        EXPECT_EQ(got.bar, want.bar) << what;
    };
    over(chat);
    expect({true, true, true, true}, "entered");
    out(bar->x() + 1000);
    expect({false, false, false, false}, "left far from the bar");
    over(chat);
    out(bar->x());
    expect({false, false, false, true}, "left over the strip by the bar: the bar stays");

    chat->setDisplayStatus(true);
    auto faded = line(chat->msgContainer(), -1);
    // Marks the line as faded by hand instead of waiting 12 s for the timer. In this mode a faded
    // line must not bring the background back, though its field still receives the pointer.
    faded->chatItemAlpha = false;
    out(bar->x() + 1000);
    over(faded->mBody->textfield());
    expect({false, false, false, false}, "over a faded line in the fading mode");
    chat->setDisplayStatus(false);

    chat->sceneChange(5);
    advance(1100);
    EXPECT_TRUE(tabs->visible());
    EXPECT_EQ(tabs->alpha(), 1) << "display-only: the tabs in sight";
    // The tabs come back by themselves when the scene changes, without any hover, while the
    // background stays away.
    EXPECT_FALSE(bg->visible());
    over(chat);
    EXPECT_FALSE(bg->visible()) << "display-only: no hover";
    chat->sceneChange(2);
    over(chat);
    EXPECT_TRUE(shown().bg) << "interactive again";
    chat->hide();
    // Leaves before hovering again, so the background starts hidden and a listener still in place
    // would be caught turning it on.
    out(bar->x() + 1000);
    over(chat);
    EXPECT_FALSE(shown().bg) << "hidden: the listeners went";
}

}  // namespace

namespace {

TEST_F(ChatNewFlowTest, TheAppListScrollsToItsNewestLine) {
    // Does the steps of rebuildInTheApp by hand, because the measures and the layout with the
    // scrollBar node must be in place between the drop and the new window.
    chat.reset();
    rt::Singletons::drop<ChatNew>();
    app();
    // A usable height of 300 is small enough for 31 lines to overflow, while a single one still
    // fits.
    game::common::AppConfig::APP_CHAT_USE_HEIGHT() = 300;
    game::common::AppConfig::APP_CHAT_USE_WIDTH() = 900;
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
        uR"(<GameUI><scrollBar view="gameUI.scrollBar" bgHeight="24" barInstance="0" bgInstance="0"/>)"
        uR"(<chatNew><chatItem><body siz="12" height="18" width="300"/></chatItem></chatNew></GameUI>)");
    chat = ChatNew::getInstance();
    const auto bar = chat->appscrollBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->name(), u"appscrollBar");
    EXPECT_EQ(bar->parent(), chat->appChatBody());
    chat->ShowMsg(record(3, u"one"));
    EXPECT_EQ(chat->appChatInfoLayer()->parent(), bar) << "the list scrolls inside the bar";
    EXPECT_FALSE(bar->scrollBar->visible()) << "one line fits";
    for (int i = 0; i < 30; ++i) chat->ShowMsg(record(3, u"line"));
    EXPECT_TRUE(bar->scrollBar->visible());
    // cmcMaxY is the list's y when scrolled fully down. The list moves up to get there, so with an
    // overflow it lies below cmcNowY in value.
    EXPECT_EQ(chat->appChatInfoLayer()->y(), bar->cmcMaxY()) << "at the newest line";
    EXPECT_LT(bar->cmcMaxY(), bar->cmcNowY());
    chat->appClearClick();
    // Choosing the tab again rebuilds its list, which must stay empty: the clear has to reach the
    // stored lines and not just their copies in view.
    chat->setAppShowClick(chat->appChatBody()->getChildByName(u"worldchatBtn"));
    EXPECT_EQ(chat->appChatInfoLayer()->numChildren(), 0);
    EXPECT_FALSE(bar->scrollBar->visible()) << "nothing left to scroll";
}

}  // namespace

namespace {

// While the pointer is over the lines the wheel must scroll them and not zoom the map, so hovering
// takes the scene's wheel handler off the stage.
TEST_F(ChatNewFlowTest, ThePointerOverTheLinesTakesTheWheelFromTheScene) {
    // The main city with both map features open: an armed wheel zooms between the map scenes.
    using game::module::feature::FeatureName;
    // Arming needs these features and the city scene; the ASSERT in the loop confirms that it took
    // effect.
    auto shows = rt::make<rt::Array>();
    for (std::uint32_t id : {FeatureName::HARBOR_DISCOVER, FeatureName::HARBOR_NAVIGATE}) shows->push(rt::Value(id));
    game::model::FeatureModelLocator::getInstance()->shows = shows;
    game::model::MainModelLocator::getInstance()->main->nowScene(static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY));
    const auto arm = [this] { ui->manager->setMouseWheelSceneChangeHandler(true, u"test"); };
    const auto wheelZooms = [this] { return stage()->hasEventListener(rt::MouseEvent::MOUSE_WHEEL); };
    chat->show();
    for (const char16_t* area : {u"chatBG", u"MsgContainer", u"tipContainer"}) {
        // Armed again for each area, because the hover of the previous pass has already removed
        // the handler.
        arm();
        ASSERT_TRUE(wheelZooms());
        chat->getChildByName(area)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER, true));
        EXPECT_FALSE(wheelZooms()) << rt::String(area).toUtf8() << ": the wheel is the lines' now";
    }
    chat->hide();
    arm();
    // With the window hidden the same event must leave the wheel to the scene, or the map could no
    // longer be zoomed.
    chat->msgContainer()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER, true));
    EXPECT_TRUE(wheelZooms()) << "hidden: the listeners went";
}

}  // namespace

namespace {

TEST_F(ChatNewFlowTest, OddLinksNeitherThrowNorOpenAnything) {
    // Shown first, since the window's listeners come with show() and the links would otherwise
    // reach no handler.
    chat->show();
    chat->ShowMsg(record(1, u"0|hi"));
    const auto field = line(chat->msgContainer(), -1)->mBody->textfield();
    // No static tables are loaded here: every lookup fails inside.
    for (const char16_t* link : {u"showEquipItem@", u"showEquipItem@5", u"showShip@x|y", u"showRole@", u"showRole@u9",
                                 u"showMiracle@@@", u"showPartner@21|", u"gotoHarbor@abc", u"showLinkGuide",
                                 u"showShareBattle@", u"showInformation@x", u"refreshWeb@1", u"@", u"", u"|||"}) {
        SCOPED_TRACE(rt::String(link).toUtf8());
        // Sent from the field of a real line, so it takes the way of a clicked link. The list
        // covers missing, empty and non-numeric arguments, unknown commands and bare separators.
        auto event = rt::make<rt::TextEvent>(rt::TextEvent::LINK, true, false, link);
        EXPECT_NO_THROW(field->dispatchEvent(event));
    }
}

}  // namespace

namespace {

TEST_F(ChatNewFlowTest, TheInputIsPlacedSizedAndFormattedByTheLayout) {
    // The window from SetUp was built without an input node, so it is released and a new one is
    // built from the layout below.
    chat.reset();
    rt::Singletons::drop<ChatNew>();
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
        uR"(<GameUI><chatNew><chatItem><body siz="12" height="18" width="300"/></chatItem>)"
        uR"(<input maxChars="60" inity="190" initHeight="4" font="Arial" siz="13" color="0x00ff00" width="220")"
        uR"( height="20" property='{"x":40,"y":190}'/></chatNew></GameUI>)");
    chat = ChatNew::getInstance();
    const auto& in = chat->input();
    EXPECT_EQ(in->x(), 40);
    EXPECT_EQ(in->y(), 190);
    EXPECT_EQ(in->fieldWidth(), 220);
    // The colour attribute is written in hexadecimal and must arrive as a number, just as the size
    // must.
    const auto format = in->defaultTextFormat();
    ASSERT_TRUE(format);
    EXPECT_EQ(format->font.toUtf8(), "Arial");
    EXPECT_EQ(format->size, 13.0);
    EXPECT_EQ(format->color, 0x00ff00u);
    EXPECT_FALSE(in->textfield()->multiline());
    EXPECT_FALSE(in->html);
}

}  // namespace

namespace {

// What the app's full list shows: each copy's text and place, in order.
std::vector<std::string> appList(const rt::Ref<ChatNew>& chat) {
    std::vector<std::string> rows;
    const auto& list = chat->appChatInfoLayer();
    for (std::int32_t i = 0; i < list->numChildren(); ++i) {
        auto copy = rt::as<ChatItem>(list->getChildAt(i));
        // Puts position and text into one string, so comparing two lists checks both. y is cut to
        // a whole number, and differences below a pixel go unnoticed.
        rows.push_back(std::to_string(static_cast<int>(copy->y())) + " " + copy->mBody->text().toUtf8());
    }
    return rows;
}

// Plain pointers, meant for telling whether an object is still the same one. They own nothing, so
// an entry for a removed copy may dangle and must not be dereferenced.
std::vector<rt::DisplayObject*> childrenOf(const rt::Ref<rt::Sprite>& s) {
    std::vector<rt::DisplayObject*> out;
    for (std::int32_t i = 0; i < s->numChildren(); ++i) out.push_back(s->getChildAt(i).get());
    return out;
}

// The app's full list stacks its lines by their text lines: no line's box reaches into the line
// below it (a tap there is that line's), of one text line or two, with a sender's name or none.
TEST_F(ChatNewFlowTest, TheAppListsLinesTakeNoTapOfTheLineBelow) {
    rebuildInTheApp();
    chat->ShowMsg(record(11, u"a system tip", rt::null, rt::null, rt::Value(u"TIP")));
    for (const char16_t* text : {u"short", u"a longer tail that wraps onto a second line of the app list, and on, and on, and on",
                                 u"short again"})
        chat->ShowMsg(record(1, text));
    const auto list = chat->appChatInfoLayer();
    // With fewer rows the loop below would compare little or nothing and still pass.
    ASSERT_GE(list->numChildren(), 3);
    for (std::int32_t i = 0; i + 1 < list->numChildren(); ++i) {
        const auto line = rt::as<ChatItem>(list->getChildAt(i));
        SCOPED_TRACE(bodyOf(line));
        // Both values are in the list's coordinates: the lower edge of one line's whole box, not
        // just of its text, against the top of the next.
        EXPECT_LE(line->getBounds(list.get()).bottom(), list->getChildAt(i + 1)->y());
        EXPECT_EQ(line->mName->y(), line->mBody->y()) << "the name on the body's first line";
    }
}

// A new line in a full container: the app's list and the bar's preview keep the copies of the
// lines that stay (the list moves them up) and build only the new line's, and the list reads as a
// rebuild from the live container does.
TEST_F(ChatNewFlowTest, ANewLineBuildsOnlyItsOwnCopies) {
    rebuildInTheApp();
    chat->ShowMsg(record(11, u"tip", rt::null, rt::null, rt::Value(u"TIP")));
    // Every third line is a guild line, 33 of 99, and every seventh is long enough to wrap, so the
    // rows that must move up differ in height.
    for (int i = 0; i < 99; ++i)
        chat->ShowMsg(record(i % 3 == 0 ? 2 : 1, rt::String::fromUtf8("line " + std::to_string(i) + (i % 7 ? "" : " and a longer tail that wraps onto a second line of the app list"))));
    const auto list = chat->appChatInfoLayer();
    ASSERT_EQ(list->numChildren(), 99);
    const auto before = childrenOf(list);
    const auto preview = childrenOf(chat->appChatCentent());
    ASSERT_EQ(preview.size(), 2u);

    chat->ShowMsg(record(1, u"newest"));
    const auto after = childrenOf(list);
    ASSERT_EQ(after.size(), 99u) << "the oldest line's copy went with it";
    // Compares addresses, shifted by one: the first copy went out with its line, and the remaining
    // 98 must be the very same objects.
    EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), after.begin())) << "the other copies stay";
    EXPECT_TRUE(bodyOf(rt::as<ChatItem>(list->getChildAt(98))).starts_with("newest"));
    ASSERT_EQ(chat->appChatCentent()->numChildren(), 2);
    EXPECT_EQ(chat->appChatCentent()->getChildAt(0).get(), preview[1]) << "the newer preview moved up";
    EXPECT_EQ(chat->appChatCentent()->getChildAt(0)->y(), -6);
    EXPECT_TRUE(bodyOf(rt::as<ChatItem>(chat->appChatCentent()->getChildAt(1))).starts_with("newest"));

    const auto shown = appList(chat);
    // The list kept up step by step must equal one built from scratch, in text and in position.
    chat->setAppShowClick(chat->appChatBody()->getChildByName(u"worldchatBtn"));  // a rebuild of the same tab
    EXPECT_EQ(appList(chat), shown);

    chat->setAppShowClick(chat->appChatBody()->getChildByName(u"guildchatBtn"));
    const auto guild = appList(chat);
    ASSERT_EQ(guild.size(), 32u);
    chat->ShowMsg(record(1, u"world only"));
    chat->ShowMsg(record(2, u"guild too"));
    const auto guildAfter = appList(chat);
    chat->setAppShowClick(chat->appChatBody()->getChildByName(u"guildchatBtn"));
    EXPECT_EQ(appList(chat), guildAfter) << "another channel's line adds nothing";
    EXPECT_TRUE(guildAfter.back().find("guild too") != std::string::npos);
}

}  // namespace

namespace {

// One read of the chat connection with more messages than the container keeps: on the loop's
// next turn the window shows the newest 99, builds only those (the older ones never become
// lines), and an older guild line from another player still marks the guild tab; a blocked
// sender's line is neither shown nor marks anything.
TEST_F(ChatNewFlowTest, MessagesReceivedTogetherBuildOnlyTheLinesKept) {
    chat->blackArray().push_back(u"bad");
    // The function that the window itself registered for the connection, so the batch goes the
    // same way as real traffic.
    const auto handler = game::net::HandlerRegister::chatWindowHandler();
    ASSERT_TRUE(static_cast<bool>(handler));
    const auto message = &ChatNewFlowTest::received;
    handler(message(4, "0|from a blocked sender", "mallory", "bad"));
    handler(message(2, "0|an early guild line", "ann", "s2"));
    for (int i = 0; i < 300; ++i) handler(message(1, "0|line " + std::to_string(i), "bob", "s1"));
    // Comes last on purpose: if the block were checked only after the trimming, it would take a
    // place from the newest 99.
    handler(message(1, "0|blocked again", "mallory", "bad"));
    EXPECT_EQ(chat->msgContainer()->numChildren(), 0) << "taken on the next turn";
    // Lets the loop take its next turn without moving the clock, which is when the collected
    // messages become lines.
    advance(0);
    ASSERT_EQ(chat->msgContainer()->numChildren(), 99);
    EXPECT_TRUE(bodyOf(line(chat->msgContainer(), 0)).starts_with("line 201"));
    EXPECT_TRUE(bodyOf(line(chat->msgContainer(), -1)).starts_with("line 299"));
    EXPECT_EQ(chat->blinkChannel(), 2u) << "the guild line left unseen, its tab marked";

    handler(message(1, "0|one more", "bob", "s1"));
    advance(0);
    EXPECT_TRUE(bodyOf(line(chat->msgContainer(), -1)).starts_with("one more"));
    // A later single message goes through the same collecting step and pushes out one more line,
    // 201.
    EXPECT_TRUE(bodyOf(line(chat->msgContainer(), 0)).starts_with("line 202"));
}

// The chat server's notices read in the same turn as players' lines: each notice's broadcast line
// takes its place among them, and of a flood of notices the container shows the newest it keeps.
TEST_F(ChatNewFlowTest, NoticesJoinTheLinesReceivedWithThem) {
    const auto handler = game::net::HandlerRegister::chatWindowHandler();
    ASSERT_TRUE(static_cast<bool>(handler));
    handler(received(1, "0|before the storm", "bob", "s1"));
    // A notice has type 0, sid "0" and no sender, and its leading "SYSTEM03" does not appear in
    // the line shown. It must keep its place between the two players' lines and not jump ahead of
    // them or behind.
    handler(received(0, "SYSTEM03Storm ahead", "", "0"));
    handler(received(1, "0|after the storm", "bob", "s1"));
    advance(0);
    ASSERT_EQ(chat->msgContainer()->numChildren(), 3);
    EXPECT_TRUE(bodyOf(line(chat->msgContainer(), 0)).starts_with("before the storm"));
    EXPECT_TRUE(bodyOf(line(chat->msgContainer(), 1)).starts_with("Storm ahead"));
    EXPECT_TRUE(bodyOf(line(chat->msgContainer(), 2)).starts_with("after the storm"));

    // Notices fall under the same cap as players' lines: of 0 to 299 the newest 99 start at 201,
    // and the three earlier lines are pushed out.
    for (int i = 0; i < 300; ++i) handler(received(0, "SYSTEM03notice " + std::to_string(i), "", "0"));
    advance(0);
    ASSERT_EQ(chat->msgContainer()->numChildren(), 99);
    EXPECT_TRUE(bodyOf(line(chat->msgContainer(), 0)).starts_with("notice 201"));
    EXPECT_TRUE(bodyOf(line(chat->msgContainer(), -1)).starts_with("notice 299"));
}

}  // namespace
