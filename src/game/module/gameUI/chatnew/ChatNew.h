#pragma once
// The chat window. So far it takes every message the chat connection receives (addMsg, which
// it installs as the chat control's message handler when it is made), shows lines locally
// (ShowMsg), is shown and hidden (show/hide set isShow and visible), and holds the server time
// text, the bulletin strip "announcement" (made, dressed by the layout's "chatNew/announcement"
// property and placed by initAnnouncement; announceY is where its text rests from) and the
// server information text field "seviceInforTxt" as children, with the mobile chat (built in every build: the bar "appChatBar" on the game screen
// and the full view "appChatLayer", which waits hidden on the top layer) and whether the bar was
// shown minimised (appChatMin); the window itself comes with the chat. In the app build the
// time text is the bottom tools bar's clock (`_timeGameTextfield`, moved in, hidden) when the
// bar is on the main clip, and "seviceInforTxt" names the launcher's region and server. show
// runs startup (the app build shows the bar and answers the full view's buttons, the web build
// shows its panel; without CommonNew::canChat the web send row stays hidden; the tabs and the
// window's listeners), hide runs reset (they go, with the fading). The block list lasts for
// the run.
//
// The web panel is the layout's clip "_chat" (a chatNew "displayObject" of that name): the
// line container "MsgContainer", the scroll bar "ScrollBar", the send button "SendBtn" and the
// input background "inputBg" are its children (made in it when it lacks one), and the tip
// container and the settings clip go into it; it is hidden in the app build. A layout without
// the clip gives the window these parts of its own ("sendBtn" the button's name there). The
// buttons "eipBtn", "chatSetBtn", "gmBtn", "forumBtn" and "expandBtn" are the layout's display
// objects of those names (a plain part without one).
//
// The message flow. Every line (ChatItem) lives in one of two containers: the system tip lines
// (tipFlag "TIP") in the tip container "tipContainer", every other line in "MsgContainer"; each
// keeps at most 99 lines, the oldest going first. The channel in view (showChannelId, 0 = all,
// 11 = system tips) decides which container shows and which of its lines are stacked visible.
// A line of a blocked sender is dropped; a guild or private line from another player while
// another tab is in view makes that tab blink (blinkChannel). In the fading mode (displayStatus)
// a tick every 2 s picks the first still-opaque line of the view and fades it 10 s later, so the
// lines fade one at a time; each scheduled fade has its own timer.
#include <functional>
#include <map>
#include <vector>

#include "game/Forward.h"
#include "game/module/gameUI/chatnew/IChat.h"
#include "game/module/gameUI/chatnew/rtf/RichTextField.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Sprite.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"
#include "rt/Timers.h"
#include "rt/Value.h"
#include "rt/Weakly.h"

namespace game::module::gameUI::chatnew {
class ChatChannelItem;
namespace announcement {
class Announcement;
}

class ChatNew : public rt::Sprite, public IChat, public rt::Singleton<ChatNew> {
    RT_CLASS(ChatNew, rt::Sprite)
public:
    explicit ChatNew(Token);
    ~ChatNew() override;
    void onCreated(Token);

    static constexpr std::uint32_t maxChatItem = 100;
    // Dispatched on the chat when a size mode is applied (setMsgContainer).
    static constexpr const char16_t* SIZE_CHANGE = u"chatSizeChange";
    // Whether the lines' area is in the double-height mode.
    bool isDoubleHeight() const { return _cmcMaxHeight == 2 * initCmcMaxHeight; }
    // Shown again: without CommonNew::canChat the send row is hidden, then initEvent. The block
    // list stays.
    void startup();
    // Hidden away: resetEvent; the fading tick and every pending fade stop.
    void reset();
    // The window's listeners: the pointer entering and leaving it (displayBG, undisplayBG), on
    // the stage (a mouse up ends a thumb drag, a click closes the
    // chat's menus and tips: HideChatSet), the scroll bar's Up, Down and Bar, the wheel on the
    // background and both containers, the size button "expandBtn" and the clear buttons
    // "chatSetting" and "chatSetBtn". resetEvent removes exactly these.
    void initEvent();
    void resetEvent();
    // A click anywhere: closes the name menu and the item, partner and ship tips, except on a
    // name link, the send-channel label or a share link (which opens its own tip); nothing while
    // a window is open.
    void HideChatSet(rt::Object* target = nullptr);
    // The sailing, uncharted-waters, automatic-trade and corsair scenes make the chat
    // display-only (no background, no mouse on the lines, no click-away); any other scene
    // makes it interactive again.
    void sceneChange(std::int32_t scene);
    // The pointer entering the window fades in (1 s) the tabs, the background and the settings
    // button, and the scroll bar when the background shows and the lines overflow; not over a
    // faded line in the fading mode. Leaving fades them out, the scroll bar unless the pointer's
    // x lies between the bar's and the background's.
    void displayBG(rt::Object* target = nullptr);
    void undisplayBG(double x);
    bool displayOnly() const { return _displayOnly; }

    // The message intake: the system-message dispatch first (SystemManager's
    // parseTextClickToDo); a message it does not take is shown as a line with channel = type,
    // the sender as name (the notice type for a server notice), to, mine and sid. A player's
    // text is shown escaped, as it was written; a message without a body or with an empty
    // text shows nothing.
    void addMsg(const rt::Value& msg) override;
    // The chat connection's messages: taken as addMsg takes them, together on the next turn of
    // the loop, with the lines the system posts while it reads them (a notice's broadcast line)
    // in their order; the views are refreshed once after them all. Of the lines of one turn only
    // those their container keeps are built; the older ones still mark their tab unread.
    void receiveMsg(const rt::Value& msg);
    // Runs post with the lines it shows (ShowMsg of a record) held back, then shows them as
    // received lines are shown: together, only those their container keeps built, the views
    // refreshed once. Inside another such batch (or the reading of received messages) the lines
    // join that one.
    void postTogether(const std::function<void()>& post);
    // The message object of a received chat message (sender, body, type, to, sid, mine).
    static rt::Value messageOf(const rt::Ref<net::SocketResponseData>& data);

    // One line from a chat line record (channel, body, name, to, mine, sid, tip, …), or the line
    // already built from it.
    void ShowMsg(const rt::Value& msg, rt::Ref<ChatItem> line = nullptr);
    // Lays out the lines of the container in view for channel m (0: all).
    void ShowChannelMsg(std::uint32_t m);
    // Removes every line of the container in view.
    void ClearAllMsg();
    // Puts a channel in view; any but the tip channel also becomes the send channel.
    void setChannelView(std::uint32_t c);
    // The container in view (made visible, the other one hidden).
    rt::Ref<rt::Sprite> getChatContainer();
    // The app bar's preview of the last lines.
    void addAppChatCentent();
    // The fading mode on or off (the tick runs only while it is on).
    void setDisplayStatus(bool on);
    // ---- size modes --------------------------------------------------------------------------
    // The mode that follows the key height: 180 double height, 360 fading, 160 normal, 1 half
    // height; any other key changes no layout.
    void setMsgContainer(std::int32_t height);
    // The size button: stores the height before the press ("chat" / "chatExpandConfig"), then
    // advances the mode.
    void ChatExpand();
    // A new role: the stored mode again (normal when nothing is stored), the lines laid out in it
    // and scrolled to the newest.
    void roleUpdate();
    // A new chat key re-keys the chat connection ("00:" + key).
    void setChatKey(const rt::Value& key);
    // ---- scrolling -------------------------------------------------------------------------
    // The view scrolled to the newest line (unless the thumb is being dragged).
    void ShowScrollBar();
    void ScrollUp();
    void ScrollDown();
    void MouseWheel(std::int32_t delta);
    // The container's y from the thumb's place.
    void ScrollIt();
    void StartDrag();
    void StopDrag();
    const rt::Ref<rt::Sprite>& scrollBar() const { return _scrollBar; }
    const rt::Ref<rt::Sprite>& thumb() const { return _bar; }
    std::int32_t cmcNowY = 0;
    std::int32_t cmcDefaultY = 0;
    std::int32_t scrollBarMaxHeight = 117;
    std::int32_t barDefaultY = 0;
    bool isScrollBarClick = false;
    static constexpr std::int32_t initDisplayCmcHeight = 160;
    static constexpr std::int32_t _lineHeight = 16;
    // The name of a channel (null for an id without one).
    static rt::String getChannelName(std::uint32_t id);
    // The fading tick and the fade of one line.
    void actionTimerHandler();
    void alphaChatItemHandler(const rt::Ref<ChatItem>& line);

    const rt::Ref<rt::Sprite>& msgContainer() const { return _msgContainer; }
    const rt::Ref<rt::Sprite>& tipContainer() const { return _tipContainer; }
    const rt::Ref<rt::Sprite>& appChatCentent() const { return _appChatCentent; }
    std::vector<rt::String>& blackArray() { return _blackArray; }
    // The channel whose tab blinks for unread lines (0: none).
    std::uint32_t blinkChannel() const;
    // The tabs ("channelList": all, guild, private with CommonNew::canPrivateChat, system tips),
    // and the tab of a channel (null for none). A click on a tab puts its channel in view and
    // ends its blink; a blinking tab alternates its frames every 300 ms.
    void initChannel();
    rt::Ref<ChatChannelItem> getChannelItemByChannelId(std::uint32_t id) const;
    void channelListClickHandler(const rt::Ref<ChatChannelItem>& selected);
    void btnTimerEvent();
    std::size_t pendingFades() const { return _fades.size(); }

    std::uint32_t showChannelId = 0;
    std::uint32_t sendChannelId = 0;
    std::uint32_t lastItem = 0;
    std::uint32_t chatItemCount = 0;
    std::int32_t cmcHeight = 0;
    std::int32_t _cmcMaxHeight = 180;
    std::int32_t initCmcMaxHeight = 180;
    bool displayStatus = false;

    // ---- the app build's chat view ------------------------------------------------------------
    // The bar (appChatBar: the background appChatBg, the clipped strip appChatCentent and the
    // button appChatShowBtn; scaled by AppConfig::APP_CHAT_SCALE, bottom centre of the stage)
    // and the full view (appChatLayer, dark over the stage, holding appChatBody: the line list
    // appChatInfoLayer, the tabs worldchatBtn, guildchatBtn, personalchatBtn and gmchatBtn, the
    // row appChatInputbg, appChannelBtn, appFaceIcon, appChatInputText, appChatSendBtn, and
    // appClearBtn, appChatBack; measured from APP_CHAT_USE_WIDTH/HEIGHT, scaled by
    // APP_CHAT_BIG_SCALE, bottom centre), each a named display object.
    void showAppChatView();
    void hideAppChatView();
    void appShowBottomChat();
    // A tab: its channel in view and as the send channel, then the list again.
    void setAppShowClick(const rt::Ref<rt::DisplayObject>& tab);
    // The tab of the channel in view marked, the list rebuilt from the live container.
    void setAppShowBtn();
    // The list after the message flow added lines: the copies of the lines the live container
    // let go leave it (the rest move up), the new lines' copies are added when they belong, and
    // the list scrolls to its end; the same list a rebuild gives, building only the new copies.
    void appLineAdded();
    void appClearClick();
    // The emoticon buttons (desktop "eipBtn", app "appFaceIcon"): the chooser of the option panel.
    void eipClickHandler();
    // The problem-report button "gmBtn" (the game server's "bug_report" page), the forum button
    // "forumBtn" (Config::forumUrl), both in a new browser window; the send button "sendBtn"
    // sends. Each button, and the send-channel label, has its hover tip.
    void serviceHandler();
    void forumBtnClick();
    // A click on the send-channel label: the chat's menus and tips close, the send-channel
    // chooser opens (its entries set the send channel).
    void setSendChannel();
    // The emoticons the palette offers, in order: ChatEipSimpleVO "eip1" (id 1) to "eip25".
    const rt::Ref<utils::HashMap>& eipData() const { return _eipData; }
    void appChangeChannelClick();
    // The app input sent (as sendMessage, without the low-level filter).
    void appsendMessage();
    const rt::Ref<rt::Sprite>& appChatInfoLayer() const { return _appChatInfoLayer; }
    // The list's scroll bar "appscrollBar" (app build with the layout's scroll bar skin; else
    // null): the list scrolled to its end after every rebuild.
    const rt::Ref<components::MyScrollBar>& appscrollBar() const { return _appscrollBar; }
    const rt::Ref<rtf::RichTextField>& appInput() const { return _appChatInputText; }
    const rt::Ref<rt::Sprite>& appChatBar() const { return _appChatBar; }
    // The app build's bar within the stretch of the stage between left and right (stage x) that
    // the HUD leaves it beside its own parts: bottom centre of the stage as wide as 0.65 of the
    // chat's width, narrowed and moved into the stretch where it would pass it; the chat's
    // button column (clear, problem report, forum) stands right after it, clear of its lines.
    void fitAppChatBar(double left, double right);

    // ---- sending -------------------------------------------------------------------------
    // Sends the input's text after its checks, in order: the developer console, the
    // connection, the low-level filter (below CommonNew::chatLevel), an empty text, every
    // "SYSTEM" removed, at most 3 emoticons, the history, then the channel (all goes out as
    // world; private needs the form "[name] message").
    void sendMessage();
    // The private form: [name, message] for "[name] message", else [str].
    static std::vector<rt::String> RegExpPrivate(const rt::String& str);
    // The weighted length: 2 for a character above code 127, 1 for any other.
    static std::int32_t countStr(const rt::String& text);
    // A key on the input: Enter sends, Up and Down recall the history ("saveChatMsg" on).
    void onInputKeyUpHandler(std::uint32_t keyCode);
    // A change of the input: the length limit, the emoticon state and the input's place (lifted
    // while it holds an emoticon); appinputTextChange for the app input.
    void inputTextChange();
    void appinputTextChange();
    // The desktop input; a code typed into it ("/:01"–"/:25", "/:99", "/:98") becomes its face.
    const rt::Ref<rtf::RichTextField>& input() const { return _input; }
    bool isIntoEip() const { return _isIntoEip; }
    std::int32_t channel_Id() const { return static_cast<std::int32_t>(sendChannelId); }
    std::size_t historySize() const { return textArray.size(); }
    std::vector<rt::String> stringTestArr;

    // ---- private chat and the name menu ---------------------------------------------------
    void setPrivateChat(const rt::String& name) override;
    // The name menu for the line clicked (none for reserved names and one's own).
    void ShowUserOptions(const rt::Ref<ChatItem>& line);
    void setPrivate();
    // The menu's player information: the profile of the current line's player (none for "0").
    void getRoleInfoHandler();
    // A key on the app input: Enter sends it, Up and Down recall the history into it.
    void appInputKeyUpHandler(std::uint32_t keyCode);
    // The user id of the line whose name opened the menu last.
    rt::String user_id;
    void inviteFriendHandler();
    // The menu's block and clear entries: a confirmation, whose OK runs the handler below.
    void setBlackHandler();
    void closeAllBlackHandler();
    // Blocks the current line's sender (after the confirmation's OK).
    void confirmSetBlackHandler(bool ok);
    void closeAllBlackConfirmHandler(bool ok);
    void copyUserNameHandler();
    // The send channel from a menu entry named "C" + id.
    void SetChannel(const rt::String& entryName);
    void setRecChannelById(std::uint32_t id);

    // ---- links and shares -----------------------------------------------------------------
    // A link clicked in field (a field of a line); false when the click is not stopped.
    bool chatLinkClickItemHandler(const rt::String& text, const rt::Ref<rt::DisplayObject>& field);
    // The kind of a link text: the kind it begins with, in the table's order; "" for none.
    static rt::String linkKind(const rt::String& text);
    // A battle report id another player sent: letters, digits, "_" and "-" only.
    static bool isReportId(const rt::String& id);
    // A battle share into the channel of the option named "C" + id: the fight model's report
    // (setBattleShare, from the battle's finish panel) or the mailbox's current report
    // (setReportBattleShare).
    void setBattleShare(const rt::String& optionName);
    void setReportBattleShare(const rt::String& optionName);
    rt::Ref<ChatItem> currentChatItem() const override { return _currentChatItem; }
    double appChatBarGlobalY() const override;

    bool isShow() const override { return _isShow; }
    void show() override;
    void hide() override;
    rt::Ref<rt::DisplayObject> appSevicetimetext() const override;
    rt::Ref<rt::DisplayObject> announcement() const override;
    // Every placing of the strip comes here (its making, a change of the chat's size, the HUD's
    // layout), so its rest line follows it.
    void placeAnnouncement(double y) override;
    rt::Ref<rt::Sprite> appChatLayer() const override { return _appChatLayer; }
    // The bar, its button and its strip of lines in sight.
    void showAppChatMin() override;
    // Makes, dresses, names, places and starts the bulletin strip.
    void initAnnouncement();
    // The offset of the strip's rest line (stored at each placing of the strip, + 2).
    std::int32_t announceY() const { return _announceY + 2; }
    bool appChatMin() const { return _appChatMin; }
    // The value object fetched for the line whose link was clicked last (a ship from
    // "fleet/get_info", an equipment, blessing or partner), kept on that line; the latest also
    // here.
    void setChatItemData(const rt::Value& value);
    // The clicked line's shared equipment and blessing, partner or ship in its tip: the value
    // already fetched while its tip shows it, else the tip bound and the value asked for again
    // ("items/get_info", "partners/info", "fleet/get_info"); every tip shown or asked for is
    // recorded with the analytics.
    void showShareTipPanelByCategory(const rt::String& category);
    // The tip of a link that carries its own data ("kind@key|…"): equipment, stuff and blessings,
    // partners, ships and miracles from the static tables by key, a role's name menu (not one's
    // own).
    void showSystemTipPanelByCategory(const rt::String& category, const rt::String& value);
    const rt::Value& chatItemData() const { return _chatItemData; }

    const rt::Ref<rt::Sprite>& appChatBody() const { return _appChatBody; }

private:
    void buildAppView();
    void buildAppBar();
    void placeAppChatBar();
    // The stretch of the stage the bar keeps within (fitAppChatBar), the whole stage until told.
    double _barLeft = -1e9, _barRight = 1e9;
    // The full view's buttons (app build, while shown) and the four tabs (while shown).
    void appClickHandlers(bool on);
    void tabClickHandlers(bool on);
    rt::Ref<rt::Sprite> _appChatBody, _appChatBg, _appChatInputbg, _inputBg;
    rt::Ref<rt::TextField> _sendLab;
    rt::Ref<rt::Sprite> _tipMask, _sendType;
    rt::Connections _barPlace, _appEvents, _appTabEvents;
    void hoverListeners(bool on);
    bool scrollBarWanted() const;
    void fadeOut(const rt::Ref<rt::DisplayObject>& part);
    void fadeScrollBar(bool on);
    void wireInput(const rt::Ref<rtf::RichTextField>& input, bool app);
    void share(const rt::String& optionName, bool report);
    void sendFrom(const rt::Ref<rtf::RichTextField>& input, bool filter);
    // A line of the full view's list: the live line it copies and the copy's text lines.
    struct AppCopy {
        rt::Weak<ChatItem> source;
        rt::Ref<ChatItem> copy;
        std::uint32_t lines = 0;
    };
    bool appListed() const;
    void addAppCopy(const rt::Ref<ChatItem>& line);
    void scrollAppListToEnd();
    std::vector<AppCopy> _appCopies;
    // The line record of a chat message (null: nothing to show), and its log line.
    rt::Value lineRecordOf(const rt::Value& msg);
    void showReceived();
    // Shows line records of one turn together (see receiveMsg).
    void showTogether(const std::vector<rt::Value>& records);
    // A line's sender id is on the block list.
    bool blocked(const rt::String& userId) const;
    // The guild or private tab blinks for another's line while another tab is in view.
    void markUnread(std::uint32_t channel, const rt::String& nickname);
    std::vector<rt::Value> _incoming;
    // While received messages are read: the line records posted meanwhile go here (null else).
    std::vector<rt::Value>* _posted = nullptr;
    rt::Timers::Id _incomingFlush = 0;
    bool _batch = false;
    // The live lines the bar's preview shows, oldest first.
    std::vector<rt::Weak<ChatItem>> _previewSources;
    rt::Ref<rt::Sprite> _appChatInfoLayer, _appChatShowBtn, _appChannelBtn, _appFaceIcon, _appChatSendBtn, _appClearBtn,
        _appChatBack;
    std::vector<std::pair<rt::Ref<rt::MovieClip>, std::uint32_t>> _appTabs;
    rt::Ref<rtf::RichTextField> _appChatInputText;
    rt::Ref<components::MyScrollBar> _appscrollBar;
    rt::Ref<rt::TextField> _appChannelName;
    void post(std::uint32_t channel, const rt::String& body, const rt::String& name = {}, const rt::String& to = {},
              bool mine = false);
    void refreshSendChannel();
    std::vector<rt::Ref<rt::XML>> textArray;
    std::uint32_t currentIndex = 0;
    rt::String _sendTxt = rt::String::empty();
    bool _isIntoEip = true;
    std::int32_t _maxChars = 60, _appMaxChars = 60;
    std::int32_t _inputInitY = 0, _inputLift = 0, _appLift = 0;
    void textChange(const rt::Ref<rtf::RichTextField>& input, std::int32_t max);
    void placeInput(const rt::Ref<rtf::RichTextField>& input, std::size_t emoticons);
    // The two inputs' key-up: Enter sends (send), Up and Down recall the history into input.
    void inputKeyUp(const rt::Ref<rtf::RichTextField>& input, std::uint32_t keyCode, void (ChatNew::*send)());
    rt::Ref<rtf::RichTextField> _input;
    rt::Ref<rt::Sprite> _scrollBar, _bar, _barBG, _up, _down, _mask, _chatBG;
    double _maskHeight = 180;
    double _chatBGScaleY = 1;
    rt::Ref<rt::TextField> _sendChannel;
    void setChatChannelItemById(std::uint32_t id);
    rt::Ref<rt::Sprite> _channelList;
    // The tabs' place above the lines' area at its normal top (the layout's).
    double _channelTabsY = 0;
    std::vector<rt::Ref<ChatChannelItem>> _tabs;
    rt::Ref<ChatChannelItem> _channelItemMovie;
    std::int32_t _btnTimerNum = 0;
    rt::Timers::Id _btnMcTimer = 0;
    bool hasTab(std::uint32_t id) const;
    rt::Ref<rt::Sprite> _msgContainer, _tipContainer, _appChatCentent, _appChatBar;
    std::vector<rt::String> _blackArray;
    rt::Ref<ChatItem> _currentChatItem;
    std::map<ChatItem*, rt::Timers::Id> _fades;
    rt::Timers::Id _actionTick = 0;
    rt::Value _chatItemData;
    bool _isShow = false;
    rt::Ref<rt::TextField> _appSevicetimetext;
    void takeBarClock();
    // The app build's server name text "seviceInforTxt": the region and server of the
    // launcher's choice, at the stage's right edge, hidden.
    void initServerInfo();
    rt::Ref<announcement::Announcement> _announcement;
    std::int32_t _announceY = 0;
    rt::Ref<rt::Sprite> _appChatLayer;
    bool _appChatMin = false;
    // The web panel clip of the layout (null when the layout gives none).
    rt::Ref<rt::Sprite> _chat;
    rt::Ref<rt::Sprite> _expandBtn, _chatSetting, _chatSetBtn, _eipBtn, _gmBtn, _forumBtn, _sendBtn;
    void initIcon();
    void initChatEip();
    rt::Ref<utils::HashMap> _eipData;
    bool _displayOnly = false;
    rt::Connections _events, _stageClick, _tabEvents, _hover;
    rt::Timers _timers;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::gameUI::chatnew
