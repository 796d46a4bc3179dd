// The chat window as it is built and switched on: the web panel's and the mobile chat's parts by
// name, what each build shows, the send row without the right to chat, the mobile view's
// measures, the bar's stage position, and the handlers of a shown window only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/AppSelectSevicePanel.h"
#include "game/common/AppConfig.h"
#include "rt/DynObject.h"
#include "rt/Point.h"
#include "rt/TextField.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/vo/main/MainVO.h"
#include "game/module/gameUI/chatnew/rtf/RichTextField.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"

using game::common::AppConfig;
using game::module::gameUI::chatnew::ChatNew;

// Checked at compile time, so a ChatNew that stops meeting ClosedSingleton breaks the build before
// a single test runs.
static_assert(ClosedSingleton<ChatNew>);

namespace {

// Builds the one chat window for the build and the right to chat that a test asks for, then looks
// its parts up by name. The window is a singleton that takes its settings from process-wide state
// (the layout XML, AppConfig, CommonNew), so a test must set that state before it calls build(). A
// test that needs a second window drops the singleton first; otherwise getInstance hands back the
// one already there.
class ChatNewConstructionTest : public UiFixture {
protected:
    // The base fixture goes first, then a minimal layout with just the two input nodes. A test
    // that needs skins, buttons or masks replaces UIC_GAME_UI() as a whole before it builds, so
    // nothing of this layout is merged into its own.
    void SetUp() override {
        UiFixture::SetUp();
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
            uR"(<GameUI><chatNew><input inity="190" initHeight="4"/><appinput height="34" siz="14"/></chatNew></GameUI>)");
        setText("190117", "Send");
    }
    // The build kind and canChat are set before the window is first obtained, and the window joins
    // the game UI layer before show(). Without an argument the player may chat, so the hidden send
    // row has to be asked for.
    rt::Ref<ChatNew> build(bool app, bool canChat = true) {
        if (app) this->app();
        else web();
        game::common::CommonNew::canChat() = canChat;
        auto chat = ChatNew::getInstance();
        ui->gameUILayer->addChild(chat);
        chat->show();
        return chat;
    }
    // A null child counts as not shown, so a false result does not tell a missing part from a
    // hidden one. Only the part's own flag is read: a visible part of a hidden parent still gives
    // true, which lets the tests check parent and child separately.
    static bool shown(const rt::Ref<rt::DisplayObject>& d) { return d && d->visible(); }
    // Dispatches straight to the object, with no pointer position or hit test, so even a hidden
    // button gets the event. Whether anything happens then depends on the listeners alone.
    static void click(const rt::Ref<rt::DisplayObject>& d) {
        d->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true));
    }
    // The window's children that vanish both in the mobile build and without the right to chat.
    // expandBtn is left out on purpose: it stays in sight when chatting is not allowed, so the
    // tests check it by itself.
    const std::vector<const char16_t*> webControls{u"sendBtn", u"inputBg", u"input", u"sendLab", u"eipBtn", u"sendChannel"};
};

// Both builds create every part and differ in visibility alone. That is why the name checks do not
// depend on the loop's flag, while the checks on what is shown compare with app or !app.
TEST_F(ChatNewConstructionTest, EachBuildShowsItsOwnChat) {
    for (bool app : {false, true}) {
        SCOPED_TRACE(app ? "app" : "web");
        auto chat = build(app);
        EXPECT_EQ(ChatNew::getInstance(), chat) << "one window";
        for (const char16_t* name : {u"sendBtn", u"inputBg", u"input", u"sendLab", u"eipBtn", u"sendChannel", u"expandBtn",
                                     u"chatBG", u"mask", u"MsgContainer", u"tipContainer", u"channelList", u"appChatBar"})
            EXPECT_TRUE(chat->getChildByName(name)) << rt::String(name).toUtf8();
        const auto bar = chat->appChatBar();
        for (const char16_t* name : {u"appChatBg", u"appChatShowBtn", u"appChatCentent"})
            EXPECT_TRUE(bar->getChildByName(name)) << rt::String(name).toUtf8();
        // The body is dereferenced from here on, hence the ASSERT: a null one ends the test
        // instead of crashing it.
        const auto body = chat->appChatBody();
        ASSERT_TRUE(body);
        EXPECT_EQ(body->parent(), chat->appChatLayer());
        for (const char16_t* name : {u"appChatInfoLayer", u"appChatInputbg", u"appChannelBtn", u"appFaceIcon", u"appChatSendBtn",
                                     u"appClearBtn", u"appChatBack", u"worldchatBtn", u"guildchatBtn", u"personalchatBtn",
                                     u"gmchatBtn", u"appChatInputText"})
            EXPECT_TRUE(body->getChildByName(name)) << rt::String(name).toUtf8();
        // The full view hangs on the top layer and not under the window, so it has a visible flag
        // of its own that the window's does not cover.
        EXPECT_EQ(chat->appChatLayer()->parent(), ui->topLayer) << "the full view waits on the top layer";
        EXPECT_FALSE(chat->appChatLayer()->visible());
        EXPECT_EQ(shown(bar), app);
        EXPECT_EQ(shown(bar->getChildByName(u"appChatShowBtn")), app);
        for (const char16_t* name : webControls) EXPECT_EQ(shown(chat->getChildByName(name)), !app) << rt::String(name).toUtf8();
        EXPECT_EQ(shown(chat->getChildByName(u"expandBtn")), !app);
        chat->hide();
        // The next pass needs a window constructed for the other build. Without the drop,
        // getInstance would return this one, built for the web.
        rt::Singletons::drop<ChatNew>();
    }
}

// The right to chat takes away what is needed for sending and leaves the expand button, since a
// player without it can still read and resize.
TEST_F(ChatNewConstructionTest, WithoutTheRightToChatTheWebSendRowIsHidden) {
    auto chat = build(false, false);
    for (const char16_t* name : webControls) EXPECT_FALSE(shown(chat->getChildByName(name))) << rt::String(name).toUtf8();
    EXPECT_TRUE(shown(chat->getChildByName(u"expandBtn")));
}

TEST_F(ChatNewConstructionTest, TheMobileViewMeasuresFollowTheUsableArea) {
    // Scales of 1 keep the expected numbers equal to plain layout units. All four values are set
    // before build(), because the parts are measured from them.
    AppConfig::APP_CHAT_USE_WIDTH() = 1280;
    AppConfig::APP_CHAT_USE_HEIGHT() = 800;
    AppConfig::APP_CHAT_SCALE() = 1;
    AppConfig::APP_CHAT_BIG_SCALE() = 1;
    auto chat = build(true);
    // The bar's background takes 0.65 of the usable width: 1280 * 0.65 = 832. The same share gives
    // 650 for the width of 1000 in the test of the HUD stretch.
    EXPECT_EQ(chat->appChatBar()->getChildByName(u"appChatBg")->width(), 832);
    const auto body = chat->appChatBody();
    const auto inputBg = body->getChildByName(u"appChatInputbg");
    EXPECT_NEAR(inputBg->width(), 1050, 0.01);
    // Measured up from the bottom of the usable area: 800 - 49 = 751.
    EXPECT_EQ(inputBg->y(), 751);
    EXPECT_EQ(chat->appInput()->fieldWidth(), 980);
    // The input and the face icon are checked against their neighbours and not as fixed numbers:
    // the text starts 55 right of the channel button, and the icon stands 10 past the input
    // background's right edge.
    EXPECT_EQ(chat->appInput()->x(), body->getChildByName(u"appChannelBtn")->x() + 55);
    EXPECT_EQ(body->getChildByName(u"appFaceIcon")->x(), inputBg->x() + inputBg->width() + 10);
    EXPECT_EQ(body->getChildByName(u"worldchatBtn")->x(), 0);
    EXPECT_EQ(body->getChildByName(u"gmchatBtn")->x(), 300);
}

// The stage position has to be worked out from the window's current place on each call. A cached
// value would still read the old one after the move by 40, and the bar's own y, local to the
// window, must not change to make up for it.
TEST_F(ChatNewConstructionTest, TheBarsStagePositionFollowsTheWindow) {
    auto chat = build(true);
    const double before = chat->appChatBarGlobalY();
    const double barY = chat->appChatBar()->y();
    chat->setY(chat->y() + 40);
    EXPECT_EQ(chat->appChatBarGlobalY(), before + 40);
    EXPECT_EQ(chat->appChatBar()->y(), barY);
}

// The app bar keeps within the stretch the HUD leaves it (between its toggle and its bottom bar's
// corner group): centred on the stage while it fits there, else moved and narrowed into it; the
// chat's button column (its layout's arrangement) right after it, from its top.
TEST_F(ChatNewConstructionTest, TheAppBarKeepsWithinTheStretchTheHudLeavesIt) {
    // A 22 by 22 clip under the view name used by the layout below, so the width of the button
    // column is known exactly.
    defineSymbols(R"([{"name": "test.ChatButton", "kind": "MovieClip", "bounds": [0, 0, 22, 22]}])");
    // The buttons' y values 64, 88 and 112 give the step of 24 that the loop expects again. Their
    // common x of 322 does not survive fitting: the column moves to the bar's right end.
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><chatNew>
        <displayObject view="test.ChatButton" name="chatSetBtn" property='{"x":322,"y":64}'/>
        <displayObject view="test.ChatButton" name="gmBtn" property='{"x":322,"y":88}'/>
        <displayObject view="test.ChatButton" name="forumBtn" property='{"x":322,"y":112}'/>
        <input inity="190" initHeight="4"/><appinput height="34" siz="14"/></chatNew></GameUI>)");
    setStageSize(1136, 640);
    AppConfig::APP_CHAT_USE_WIDTH() = 1000;  // the bar 650 wide where it fits
    AppConfig::APP_CHAT_SCALE() = 1;
    auto chat = build(true);
    const auto stage = rt::Stage::getInstance();
    // One stretch in stage coordinates and the bar expected in it. The cases share one window, so
    // each fit must start from the full width and not from what the previous one left.
    struct Case {
        double left, right;
        double barX, barWidth;
    };
    // For the second case, a centred bar would put the column's right end at 243 + 650 + 5 + 22 =
    // 920, past the limit of 806 - 5 = 801. Counting back from there gives 801 - 22 - 5 - 650 =
    // 124. In the third the full width cannot fit, so the left end is held at 100 and the width
    // gives way.
    for (const Case& c : {Case{0, 1136, 243, 650},  // centred: (1136 - 650) / 2
                          Case{95, 806, 124, 650},  // moved left: its column ends 5 before 806
                          Case{95, 500, 100, 368}}) {  // narrowed: from 95 + 5 to 500 - 5 - 22 - 5
        SCOPED_TRACE(std::to_string(c.left) + "-" + std::to_string(c.right));
        chat->fitAppChatBar(c.left, c.right);
        // The background sits inside the bar while the buttons are the window's own children.
        // Their local coordinates cannot be compared, so both are read in stage space.
        const auto bar = chat->appChatBar()->getChildByName(u"appChatBg")->getBounds(stage.get());
        EXPECT_DOUBLE_EQ(bar.x, c.barX);
        EXPECT_DOUBLE_EQ(bar.width, c.barWidth);
        // The first button is level with the bar's top, and the others follow at +24 and +48.
        double y = bar.y;
        for (const char16_t* name : {u"chatSetBtn", u"gmBtn", u"forumBtn"}) {
            const auto button = chat->getChildByName(name)->getBounds(stage.get());
            EXPECT_DOUBLE_EQ(button.x, bar.x + bar.width + 5) << rt::String(name).toUtf8();
            EXPECT_DOUBLE_EQ(button.y, y) << rt::String(name).toUtf8();
            y += 24;
        }
    }
}

// Uses one button through a hide and a show to prove that the handlers are taken off and put back:
// the same click does nothing the first time and opens the full view the second time.
TEST_F(ChatNewConstructionTest, OnlyAShownWindowAnswersTheMobileButtons) {
    auto chat = build(true);
    const auto showBtn = chat->appChatBar()->getChildByName(u"appChatShowBtn");
    chat->hide();
    click(showBtn);
    EXPECT_FALSE(chat->appChatLayer()->visible()) << "hidden: its handlers went";
    chat->show();
    click(showBtn);
    EXPECT_TRUE(chat->appChatLayer()->visible());
    // The back button closes the full view again and must leave the small bar in sight, as it is
    // the way back in.
    click(chat->appChatBody()->getChildByName(u"appChatBack"));
    EXPECT_FALSE(chat->appChatLayer()->visible());
    EXPECT_TRUE(chat->appChatBar()->visible());
}

// Ends the window while its full view is open and its model listeners are in place, then changes
// the model. A listener left behind would run for a window that no longer exists.
TEST_F(ChatNewConstructionTest, AWindowDestroyedWhileBoundLeavesTheModelAlone) {
    auto chat = build(true);
    // Weak, so that the test itself does not keep the layer alive and hide a leak.
    const rt::Weak<rt::Sprite> layer(chat->appChatLayer());
    chat->showAppChatView();
    // Three owners have to let go before the window can die: the display list, the local reference
    // and the singleton store. Leaving out one of them would make the check on the weak reference
    // fail.
    ui->gameUILayer->removeChild(chat);
    const rt::Weak<ChatNew> gone(chat);
    chat.reset();
    rt::Singletons::drop<ChatNew>();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    main->chatKey(u"k2");
    main->nowScene(5);
    // Asks through exists(), because getInstance would build a new window and spoil the check.
    EXPECT_FALSE(ChatNew::exists());
    EXPECT_FALSE(gone.lock()) << "the window is gone";
    // Passes if the layer is gone or if it merely has no parent. What counts is that the top layer
    // no longer shows it.
    EXPECT_FALSE(layer.lock() && layer.lock()->parent()) << "the full view left the top layer";
}

}  // namespace

namespace {

TEST_F(ChatNewConstructionTest, TheAppShowsTheChosenServerAtTheRightEdge) {
    auto record = rt::make<rt::DynObject>();
    auto region = rt::make<rt::DynObject>();
    region->set(u"regionalName", u"Europe");
    auto server = rt::make<rt::DynObject>();
    server->set(u"serverName", u"Seville");
    record->set(u"RegionalSimpleVO", rt::Value(region));
    record->set(u"ServerSimpleVO", rt::Value(server));
    // Stored before the window is built, because the text is expected to be there straight after
    // build().
    game::app::AppSelectSevicePanel::sharedObjectWhrite(u"selectedBigArea", rt::Value(record));
    game::common::Common::game_ui_scale() = 1;
    auto chat = build(true);
    auto info = rt::as<rt::TextField>(chat->getChildByName(u"seviceInforTxt"));
    ASSERT_TRUE(info);
    // Region and server name are joined by two spaces, and the text is filled in although the
    // field starts hidden.
    EXPECT_EQ(info->text(), u"Europe  Seville");
    EXPECT_FALSE(info->visible());
    // The field's width is added unscaled to a stage x, which gives its right edge in stage units
    // at the UI scale of 1 set above.
    EXPECT_NEAR(chat->localToGlobal(rt::Point(info->x(), 0)).x + info->width(), game::common::CommonNew::gameStageWidth(), 0.5);
}

TEST_F(ChatNewConstructionTest, TheBlockListOutlivesAHideAndTheMinimisedBarShows) {
    auto chat = build(true);
    // blackArray() gives access to the window's own list, so this entry stands for a player
    // blocked during the session.
    chat->blackArray().push_back(u"s7");
    chat->hide();
    chat->show();
    EXPECT_EQ(chat->blackArray(), std::vector<rt::String>{u"s7"}) << "blocked players stay hidden for the run";
    // Hides the bar behind the window's back, so that showAppChatMin has to turn it on and cannot
    // pass by leaving things as they are.
    chat->appChatBar()->setVisible(false);
    chat->showAppChatMin();
    EXPECT_TRUE(chat->appChatBar()->visible());
    EXPECT_TRUE(chat->appChatBar()->getChildByName(u"appChatShowBtn")->visible());
}

}  // namespace

namespace {

TEST_F(ChatNewConstructionTest, TheLayoutsClipsMaskEachContainerOnTheirOwn) {
    // Both clips have known natural sizes. Reaching 320 from the 100 wide Area means stretching
    // it, hence the small tolerance in the width checks.
    defineSymbols(R"([{"name": "Area", "kind": "Sprite", "bounds": [0, 0, 100, 100]},
                      {"name": "Kind", "kind": "Sprite", "bounds": [0, 0, 20, 20]}])");
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><chatNew>
        <mask view="Area" property='{"height": 180}'/><chatBG view="Area"/><chatSetting view="Kind"/>
        <sendType view="Kind" property='{"x": 7}'/><config maskWidth="320"/></chatNew></GameUI>)");
    auto chat = build(false);
    const auto mask = chat->getChildByName(u"mask");
    ASSERT_TRUE(mask);
    EXPECT_EQ(chat->msgContainer()->mask(), mask);
    // A display object can serve as the mask of just one other object. Sharing the layout's clip
    // would take it from the message lines, so the tip container needs a second one.
    ASSERT_TRUE(chat->tipContainer()->mask());
    EXPECT_NE(chat->tipContainer()->mask(), mask) << "one mask masks one container";
    EXPECT_NEAR(mask->width(), 320, 0.01);
    EXPECT_NEAR(chat->getChildByName(u"chatBG")->width(), 320, 0.01);
    // The layout names the mask before the background, so the background does not get to the
    // bottom by layout order alone.
    EXPECT_EQ(chat->getChildAt(0)->name(), u"chatBG") << "the background at the bottom";
    EXPECT_EQ(chat->getChildByName(u"sendType")->x(), 7);
    // The argument is the mode being left, not the height wanted: 180 leads to 360. Both masks
    // must follow, or the tip lines would stay cut at the old height.
    chat->setMsgContainer(180);  // double height
    EXPECT_NEAR(mask->height(), 360, 0.01);
    EXPECT_NEAR(chat->tipContainer()->mask()->height(), 360, 0.01);
}

}  // namespace

namespace {

TEST_F(ChatNewConstructionTest, TheBarGoesBottomCentreWhenTheWindowReachesTheStage) {
    // Does without build(), since that would add the window to the layer before its position is
    // set. The offset of 40 and 300 shows that the bar is centred on the stage and not within the
    // window.
    app();
    setStageSize(1136, 640);
    AppConfig::APP_CHAT_SCALE() = 1;
    auto chat = ChatNew::getInstance();
    chat->setX(40);
    chat->setY(300);
    ui->gameUILayer->addChild(chat);
    const auto bar = chat->appChatBar();
    const auto at = bar->localToGlobal(rt::Point(0, 0));
    EXPECT_NEAR(at.x, (game::common::CommonNew::gameStageWidth() - bar->width()) / 2, 0.5);
    EXPECT_NEAR(at.y, game::common::CommonNew::gameStageHeight() - 76 * AppConfig::guss() - bar->height(), 0.5);
    // The second time on the stage must not place the bar again, or it would undo a position set
    // in the meantime. x is set to 0 so that a new placement would show.
    ui->gameUILayer->removeChild(chat);
    bar->setX(0);
    ui->gameUILayer->addChild(chat);
    EXPECT_EQ(bar->x(), 0) << "placed once";
}

}  // namespace

namespace {

// The web panel clip the layout names "_chat": the bundled skin, and a bare clip whose missing
// parts are made in it under their names.
TEST_F(ChatNewConstructionTest, TheLayoutsPanelClipHoldsTheLinesTheScrollBarAndTheSendRow) {
    defineSwf("GameUIView.swf");
    defineSymbols(R"([{"name": "BarePanel", "kind": "MovieClip", "bounds": [0, 0, 300, 200]},
                      {"name": "Kind", "kind": "Sprite", "bounds": [0, 0, 20, 20]}])", "bare");
    // One clip with a build and the right to chat. The panel shows in the web build, while its
    // send row also needs canChat; BarePanel brings no parts, so those have to be made.
    struct Case {
        const char16_t* view;
        bool app;
        bool canChat;
    } cases[] = {{u"UI_Chat", false, true}, {u"UI_Chat", true, true}, {u"UI_Chat", false, false}, {u"BarePanel", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.view).toUtf8() + (c.app ? " app" : " web") + (c.canChat ? "" : " no chat"));
        // Rebuilt for each case, as the clip's name is part of the layout text, and set before
        // build() reads it.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
            rt::String(uR"(<GameUI><chatNew><displayObject view=")") + c.view +
            uR"(" name="_chat" property='{"x": 4, "y": 6}'/><chatSetting view="Kind"/>
               <sendType view="Kind" property='{"x": 7}'/><input inity="190"/></chatNew></GameUI>)");
        auto chat = build(c.app, c.canChat);
        const auto panel = rt::as<rt::Sprite>(chat->getChildByName(u"_chat"));
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->x(), 4);
        EXPECT_EQ(panel->visible(), !c.app) << "the web build's panel";
        EXPECT_EQ(chat->msgContainer(), panel->getChildByName(u"MsgContainer"));
        EXPECT_EQ(chat->msgContainer()->numChildren(), 0);
        EXPECT_EQ(chat->tipContainer()->parent(), panel);
        // Lines and tips lie on the same spot and swap visibility, so the tip container must copy
        // the other's position and start hidden.
        EXPECT_EQ(chat->tipContainer()->x(), chat->msgContainer()->x());
        EXPECT_EQ(chat->tipContainer()->y(), chat->msgContainer()->y());
        EXPECT_FALSE(chat->tipContainer()->visible());
        EXPECT_EQ(chat->scrollBar(), panel->getChildByName(u"ScrollBar"));
        EXPECT_EQ(chat->thumb(), chat->scrollBar()->getChildByName(u"Bar"));
        for (const char16_t* part : {u"Up", u"Down", u"BG"}) EXPECT_TRUE(chat->scrollBar()->getChildByName(part));
        EXPECT_TRUE(panel->getChildByName(u"chatSetting")) << "the settings clip lies in the panel";
        // The panel spells it SendBtn, the window's own button is sendBtn. The lookups below use
        // both spellings on purpose.
        const auto sendBtn = panel->getChildByName(u"SendBtn");
        const auto inputBg = panel->getChildByName(u"inputBg");
        ASSERT_TRUE(sendBtn && inputBg);
        // No second set may stay behind in the window, or code that looks a part up by name could
        // act on the wrong copy.
        for (const char16_t* moved : {u"sendBtn", u"inputBg", u"MsgContainer", u"tipContainer", u"ScrollBar", u"chatSetting"})
            EXPECT_FALSE(chat->getChildByName(moved)) << rt::String(moved).toUtf8() << " is the panel's";
        EXPECT_EQ(sendBtn->visible(), !c.app && c.canChat);
        EXPECT_EQ(inputBg->visible(), !c.app && c.canChat);
        // sendType stays a child of the window and keeps its layout x, unlike chatSetting, which
        // moves into the panel.
        EXPECT_EQ(chat->getChildByName(u"sendType")->x(), 7);
        EXPECT_EQ(chat->getChildByName(u"sendType")->parent(), chat);
        // A line shown lands in the panel's container.
        auto record = rt::make<rt::DynObject>();
        record->set(u"channel", 3);
        record->set(u"body", u"hello");
        record->set(u"name", u"bob");
        chat->ShowMsg(rt::Value(record));
        EXPECT_EQ(chat->msgContainer()->numChildren(), 1);
        chat->hide();
        rt::Singletons::drop<ChatNew>();
    }
}

}  // namespace
