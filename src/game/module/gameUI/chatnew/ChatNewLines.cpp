// The chat window's lines: messages received and shown, the channel tabs, the line container and its scroll bar.
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatNewHelpers.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChannelSimpleVO.h"
#include "game/module/gameUI/chatnew/ChatChannelItem.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/announcement/Announcement.h"
#include "game/net/SocketResponseData.h"
#include "game/ui/Layout.h"
#include "game/utils/Log.h"
#include "game/utils/SharedObjectManager.h"
#include "game/utils/SystemManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/HtmlText.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/TextEvent.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"

namespace game::module::gameUI::chatnew {

using namespace chatnewhelpers;

// The copy renames nothing: the channel number stays under "type" and the player's name under
// "sender". lineRecordOf reads these keys by name, so a key changed here must change there too.
rt::Value ChatNew::messageOf(const rt::Ref<net::SocketResponseData>& data) {
    auto msg = rt::make<rt::DynObject>();
    msg->set(u"sender", data->sender);
    msg->set(u"body", data->body);
    msg->set(u"type", data->type);
    msg->set(u"to", data->to);
    msg->set(u"sid", data->sid);
    msg->set(u"mine", data->mine);
    return rt::Value(msg);
}

// Turns a received message into the record a ChatItem is built from, or an undefined value when
// there is no line to show. Callers test isUndefined before they go on. On the way "type" becomes
// "channel" and "sender" becomes "name".
rt::Value ChatNew::lineRecordOf(const rt::Value& msg) {
    auto system = utils::SystemManager::getInstance();
    // This runs before the message is checked, so a message it takes ends here without a line,
    // whatever its body holds.
    if (system->parseTextClickToDo(msg)) return {};
    if (!msg.isObject()) return {};
    const rt::Value bodyValue = rt::getProperty(msg, u"body");
    if (bodyValue.isNullish()) return {};
    const rt::String body = rt::toString(bodyValue);
    const bool server = utils::SystemManager::isServerMessage(msg);
    rt::Value name = rt::getProperty(msg, u"sender");
    rt::String text;
    // Server text goes through initString and serverText and is not escaped here, and its name
    // changes only when the body holds the marker. A player's name and body are escaped, so a
    // typed "<" stays a character and does not start markup.
    if (server) {
        if (body.contains(utils::SystemManager::SYSTEM_INFO_BS)) name = utils::SystemManager::getNotifyString(body);
        text = utils::SystemManager::serverText(system->initString(body, msg));
    } else {
        if (name.isString()) name = rt::HtmlText::escape(name.asString());
        text = rt::HtmlText::escape(body);
    }
    if (text.isEmpty()) return {};
    // What the line said stays out of the log: its kind and length only.
    utils::Log::print(this, rt::String(u"chat message type ") + rt::toString(rt::getProperty(msg, u"type")) +
                                u", body length " + rt::toString(rt::Value(static_cast<double>(body.length()))));
    auto line = rt::make<rt::DynObject>();
    line->set(u"channel", rt::getProperty(msg, u"type"));
    line->set(u"body", text);
    line->set(u"name", name);
    rt::Value to = rt::getProperty(msg, u"to");
    // The addressee follows the same split as the name: escaped in a player's message, passed on
    // as it is in a server's.
    if (!server && to.isString()) to = rt::HtmlText::escape(to.asString());
    line->set(u"to", to);
    line->set(u"mine", rt::getProperty(msg, u"mine"));
    line->set(u"sid", rt::getProperty(msg, u"sid"));
    return rt::Value(line);
}

void ChatNew::addMsg(const rt::Value& msg) {
    if (const rt::Value line = lineRecordOf(msg); !line.isUndefined()) ShowMsg(line);
}

// Queues the message and starts one timer for the whole queue. Messages that arrive before it
// fires share a single refresh of the views; _incomingFlush is 0 while no timer is pending.
void ChatNew::receiveMsg(const rt::Value& msg) {
    _incoming.push_back(msg);
    if (!_incomingFlush) _incomingFlush = _timers.after(0, this, &ChatNew::showReceived);
}

void ChatNew::showReceived() {
    // Cleared before the work starts, so a message received while the lines are being shown can
    // start a flush of its own.
    _incomingFlush = 0;
    // The lines the system posts while it reads the messages (a notice's broadcast line, a
    // share) join the received ones, in their order.
    postTogether([this] {
        // The exchange empties the queue before the loop runs. A message received from inside the
        // loop then lands in the new queue and does not disturb this iteration.
        for (const rt::Value& msg : std::exchange(_incoming, {}))
            if (const rt::Value line = lineRecordOf(msg); !line.isUndefined()) ShowMsg(line);
    });
}

// Runs post while ShowMsg holds back the records it is given, then shows them all in one go. The
// batch can be nested: an inner call adds its records to the outer one, so their order is kept.
void ChatNew::postTogether(const std::function<void()>& post) {
    if (_posted) {
        post();  // already held back by an outer batch, which shows them
        return;
    }
    std::vector<rt::Value> records;
    {
        // _posted points at a local vector, so it must be reset before that vector goes away. The
        // guard does this on a throw as well, and the inner block ends the holding back before the
        // records are shown.
        _posted = &records;
        const struct Posted {
            ChatNew& chat;
            ~Posted() { chat._posted = nullptr; }
        } posted{*this};
        post();
    }
    showTogether(records);
}

void ChatNew::showTogether(const std::vector<rt::Value>& records) {
    // Newest first, the lines are built until each container's share is found; the older ones
    // would leave their container within this same turn, so they only count (their unread
    // marks, the line count) and are never built.
    std::vector<rt::Ref<ChatItem>> built(records.size());
    // Indexed by the tip flag: false counts for the message container, true for the tip container.
    // Each has its own limit, so a flood of tips does not push out chat lines.
    std::size_t kept[2] = {0, 0};  // message container, tip container
    bool any = false;
    // The index is unsigned, so it is tested before it is lowered and stops at 0 without wrapping.
    for (std::size_t i = records.size(); i-- > 0;) {
        const auto record = records[i].as<rt::DynObject>();
        const bool tip = record && ChatItem::tipFlagOf(*record) == ChatManager::SYSTEM_TIP;
        // With a maxChatItem of 4, five good chat records build the newest three (indexes 4, 3 and
        // 2), and the records at 1 and 0 are only counted in the second loop.
        if (kept[tip] >= maxChatItem - 1) continue;
        built[i] = rt::make<ChatItem>(records[i], false, true);
        any = true;
        // Only lines that ShowMsg will accept use up a place. A blocked or rejected one would
        // otherwise cost an older valid line its turn.
        if (built[i]->checkItem() && !blocked(built[i]->user_id)) ++kept[tip];
    }
    _batch = true;
    // The second pass runs oldest first, so the lines enter their containers in the order they
    // were received.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (built[i]) {
            ShowMsg(records[i], built[i]);
            continue;
        }
        // A record without a built line still leaves the traces ShowMsg would: the unread mark and
        // the line count. A channel of 0 falls back to the send channel, as it does there.
        const auto record = records[i].as<rt::DynObject>();
        if (!record || blocked(record->getString(u"sid"))) continue;
        std::uint32_t channel = rt::toUint32(record->get(u"channel"));
        if (channel == 0) channel = sendChannelId;
        markUnread(channel, record->getString(u"name"));
        ++chatItemCount;
    }
    _batch = false;
    // Nothing was built, so the containers are unchanged and the refresh that _batch held back is
    // not needed.
    if (!any) return;
    addAppChatCentent();
    ShowChannelMsg(showChannelId);
    if (common::AppConfig::isApp()) appLineAdded();
}

namespace {
// Gives a default string until the main data and its role are there, so callers can ask before
// sign-in is complete.
rt::String ownNickname() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto role = main ? main->role() : nullptr;
    return role ? role->nickname : rt::String();
}
}  // namespace

// A null user id counts as not blocked, so lines without a sender id pass.
bool ChatNew::blocked(const rt::String& userId) const {
    for (const auto& id : _blackArray)
        if (!userId.isNull() && userId == id) return true;
    return false;
}

// Starts the blinking of the guild or private tab when a line arrives there while another channel
// is on show. Other channels leave no mark, and neither do lines under the player's own nickname
// or the name of language id 200837.
void ChatNew::markUnread(std::uint32_t channel, const rt::String& nickname) {
    const rt::String own = ownNickname();
    const bool fromOther = nickname != own && nickname != lang(u"200837");
    for (std::uint32_t c : {ChatManager::CHANNEL_GUILD, ChatManager::CHANNEL_PRIVATE}) {
        if (channel == c && showChannelId != c && fromOther) {
            setChatChannelItemById(c);
            break;
        }
    }
}

// The way into the containers for a single line and for a batch. Without a ready line, and while
// postTogether is collecting, the record is only stored. showTogether passes the line it has
// built, which skips the storing, and sets _batch so that the views are refreshed once at its end.
void ChatNew::ShowMsg(const rt::Value& msg, rt::Ref<ChatItem> line) {
    if (_posted && !line && msg.is<rt::DynObject>()) {
        _posted->push_back(msg);
        return;
    }
    if (!line) line = rt::make<ChatItem>(msg, false, true);
    // A rejected line leaves before it is counted, marked unread or added, so it has no effect on
    // the container.
    if (!line->checkItem() || blocked(line->user_id)) return;
    if (rt::toInt32(rt::getProperty(msg, u"channel")) == 0 && line->tipFlag != ChatManager::SYSTEM_TIP)
        line->channel = sendChannelId;
    line->setName(rt::String(u"C") + rt::toString(rt::Value(static_cast<double>(chatItemCount))));
    if (line->mName) {
        // The listener belongs to a field of the line itself. A strong reference to the line in it
        // would close a cycle and keep the line alive after it leaves its container.
        rt::Weak<ChatItem> weak(line);
        line->mName->addEventListener(u"click", rt::weakly(this, [this, weak](rt::Event& e) {
            if (auto l = weak.lock()) ShowUserOptions(l);
            e.stopPropagation();
        }));
    }
    // Links can stand in the body, the name or the channel label, so each field that exists gets a
    // listener on its inner text field. That field is held weakly for the same reason as the line
    // above.
    for (const auto& field : {line->mBody, line->mName, line->mChannel}) {
        if (!field) continue;
        rt::Weak<rt::TextField> inner(field->textfield());
        field->textfield()->addEventListener(rt::TextEvent::LINK, rt::weakly(this, [this, inner](rt::Event& e) {
            auto* link = dynamic_cast<rt::TextEvent*>(&e);
            if (!link) return;
            // A link whose tip cannot be shown does nothing more.
            try {
                if (chatLinkClickItemHandler(link->text, inner.lock())) e.stopPropagation();
            } catch (const std::exception& error) {
                e.stopPropagation();
                utils::Log::print(this, rt::String(u"chat link: ") + rt::String::fromUtf8(error.what()));
            }
        }));
    }
    const bool tip = line->tipFlag == ChatManager::SYSTEM_TIP;
    auto target = tip ? _tipContainer : _msgContainer;
    // At most maxChatItem - 1 lines in the container the line goes to.
    while (target->numChildren() >= static_cast<std::int32_t>(maxChatItem) - 1) {
        // Lines leave from index 0, the oldest. _fades is keyed by the line's address, so its
        // entry and timer must go with it; otherwise the timer would fire for a removed line, and
        // a new line at the same address could find the old entry.
        auto oldest = rt::as<ChatItem>(target->removeChildAt(0));
        if (oldest) {
            auto fade = _fades.find(oldest.get());
            if (fade != _fades.end()) {
                _timers.cancel(fade->second);
                _fades.erase(fade);
            }
        }
    }
    // This reads the channel as the record carries it, before the fallback to the send channel.
    // The visibility and position set here are provisional: ShowChannelMsg decides them again from
    // line->channel, at once or at the end of the batch.
    const auto record = rt::toUint32(rt::getProperty(msg, u"channel"));
    if (showChannelId == record || showChannelId == 0) {
        line->setVisible(true);
        auto view = getChatContainer();
        // lastItem may point past the end after lines were removed or the container changed, so it
        // is checked before use.
        if (view->numChildren() > 0 && lastItem < static_cast<std::uint32_t>(view->numChildren())) {
            auto under = rt::as<ChatItem>(view->getChildAt(static_cast<std::int32_t>(lastItem)));
            if (under) line->setY(static_cast<std::int32_t>(under->y() + under->itemHeight));
        }
    } else {
        line->setVisible(false);
    }
    cmcHeight += line->itemHeight;
    target->addChild(line);
    // Lines received together refresh the views once, after the last of them.
    if (!_batch) addAppChatCentent();
    // Uses the line's own channel, which by now includes the fallback to the send channel.
    markUnread(line->channel, line->nickname);
    if (!_batch) ShowChannelMsg(showChannelId);
    ++chatItemCount;
    if (common::AppConfig::isApp() && !_batch) appLineAdded();
}

bool ChatNew::hasTab(std::uint32_t id) const { return getChannelItemByChannelId(id) != nullptr; }

// Builds the tabs 62 apart: with private chat they stand at 0, 62, 124 and 186, without it the tip
// tab moves up to 124. The first tab shows all lines but carries the world channel's name.
void ChatNew::initChannel() {
    _channelList = rt::make<rt::Sprite>();
    _channelList->setName(u"channelList");
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/channel").dress(*_channelList);
    // The resting height from the layout is kept, because setMsgContainer moves the tabs and
    // counts from this value each time.
    _channelTabsY = _channelList->y();
    addChild(_channelList);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> tabs{{ChatManager::CHANNEL_ALL, ChatManager::CHANNEL_WORLD},
                                                               {ChatManager::CHANNEL_GUILD, ChatManager::CHANNEL_GUILD}};
    if (common::CommonNew::canPrivateChat()) tabs.emplace_back(ChatManager::CHANNEL_PRIVATE, ChatManager::CHANNEL_PRIVATE);
    tabs.emplace_back(ChatManager::CHANNEL_TIP, ChatManager::CHANNEL_TIP);
    double x = 0;
    for (const auto& [id, nameOf] : tabs) {
        auto tab = rt::make<ChatChannelItem>();
        tab->index = static_cast<std::int32_t>(_tabs.size());
        tab->setData(rt::Value(rt::make<ChannelSimpleVO>(static_cast<std::int32_t>(id), getChannelName(nameOf))));
        tab->setName(rt::String(u"channel") + rt::numberToString(id));
        tab->setX(x);
        x += 62;
        _channelList->addChild(tab);
        _tabs.push_back(tab);
        rt::Weak<ChatChannelItem> weak(tab);
        _tabEvents.add(*tab, rt::MouseEvent::CLICK, this, u"channelTab", [this, weak](rt::Event&) {
            if (auto t = weak.lock()) {
                // The view changes first: channelListClickHandler compares the blinking tab with
                // showChannelId, which must already be the new channel for the blinking to stop.
                setChannelView(t->id());
                channelListClickHandler(t);
            }
        });
    }
    showChannelId = 0;
    if (!_tabs.empty()) _tabs.front()->showFrame(2);
}

// Null when the channel has no tab, as the private one when private chat is not available; callers
// must check.
rt::Ref<ChatChannelItem> ChatNew::getChannelItemByChannelId(std::uint32_t id) const {
    for (const auto& t : _tabs)
        if (t->id() == id) return t;
    return nullptr;
}

// Frame 2 marks the selected tab and frame 1 the others. If the selected tab was blinking, its
// timer ends here. A different tab that still blinks is left to btnTimerEvent, which sets its
// frames.
void ChatNew::channelListClickHandler(const rt::Ref<ChatChannelItem>& selected) {
    if (!selected) return;
    selected->showFrame(2);
    if (_channelItemMovie && _channelItemMovie->id() == showChannelId) {
        if (_btnMcTimer) _timers.cancel(_btnMcTimer);
        _btnMcTimer = 0;
        _channelItemMovie->isChannelMovieFlag = false;
        _channelItemMovie->showFrame(2);
    }
    for (const auto& t : _tabs)
        if (t != selected && !t->isChannelMovieFlag) t->showFrame(1);
}

// One tab blinks at a time: a newer unread channel takes over from the one before. A timer already
// running is reused, so ticks do not pile up, and a channel without a tab changes nothing.
void ChatNew::setChatChannelItemById(std::uint32_t id) {
    auto tab = getChannelItemByChannelId(id);
    if (!tab) return;
    if (_channelItemMovie) {
        _channelItemMovie->showFrame(1);
        _channelItemMovie->isChannelMovieFlag = false;
    }
    _channelItemMovie = tab;
    tab->isChannelMovieFlag = true;
    if (!_btnMcTimer) _btnMcTimer = _timers.every(300, this, &ChatNew::btnTimerEvent);
}

void ChatNew::btnTimerEvent() {
    if (!_channelItemMovie || !_channelItemMovie->isChannelMovieFlag) return;
    // Even ticks show frame 1 and odd ticks frame 2. The counter runs on from one blinking tab to
    // the next, so the first frame may be either.
    _channelItemMovie->showFrame(_btnTimerNum % 2 == 0 ? 1 : 2);
    ++_btnTimerNum;
}

// The id of the tab that is blinking now, 0 when none is.
std::uint32_t ChatNew::blinkChannel() const {
    return _channelItemMovie && _channelItemMovie->isChannelMovieFlag ? _channelItemMovie->id() : 0;
}

// More than a getter: it shows the container of the current channel and hides the other. After a
// change of showChannelId, the next call is what swaps them on the screen.
rt::Ref<rt::Sprite> ChatNew::getChatContainer() {
    const bool tip = showChannelId == ChatManager::CHANNEL_TIP;
    auto view = tip ? _tipContainer : _msgContainer;
    (tip ? _msgContainer : _tipContainer)->setVisible(false);
    view->setVisible(true);
    return view;
}

void ChatNew::ShowChannelMsg(std::uint32_t m) {
    auto view = getChatContainer();
    const auto n = view->numChildren();
    cmcHeight = 0;
    // While the thumb is dragged the view stays where the player holds it.
    const double held = view->y();
    // Outside the fading mode the area's bottom stays at initCmcMaxHeight. If that is 100, the
    // container stands at 0 for a height of 100, at -100 for 200 and at 50 for 50.
    view->setY(displayStatus ? 0 : initCmcMaxHeight - _cmcMaxHeight);
    bool any = false;
    for (std::int32_t i = 0; i < n; ++i) {
        auto line = rt::as<ChatItem>(view->getChildAt(i));
        if (!line) continue;
        if (m != 0) {
            line->setY(0);
            line->setVisible(false);
            if (line->channel != m) continue;
        }
        line->setY(any || m == 0 ? cmcHeight : 0);
        cmcHeight += line->itemHeight;
        any = true;
        line->setVisible(true);
        line->setAlpha(1);
        lastItem = static_cast<std::uint32_t>(i);
        // In the fading mode a line whose chatItemAlpha is 0 is hidden but has already taken its
        // height, so the lines after it do not jump up.
        if (displayStatus && !line->chatItemAlpha) {
            line->setAlpha(0);
            line->setVisible(false);
        }
    }
    // No line matches the channel. The last one is parked at minus its height, so that ShowMsg,
    // which places a new line at y plus itemHeight of that one, starts the new line at 0.
    if (!any && n > 0) {
        lastItem = static_cast<std::uint32_t>(n - 1);
        if (auto last = rt::as<ChatItem>(view->getChildAt(n - 1))) last->setY(-last->itemHeight);
    }
    // Must come before ShowScrollBar, which during a drag limits this position and does not jump
    // to the newest line.
    if (isScrollBarClick) view->setY(held);
    ShowScrollBar();
}

// The argument is the height being left, not the one wanted; each call moves one mode on. If
// initCmcMaxHeight is 100, then 100 leads to 200 with its top at -100, 200 to the fading mode
// without background, and initDisplayCmcHeight back to 100. A height of 1 gives the half area, and
// other values keep the layout and the fading state.
void ChatNew::setMsgContainer(std::int32_t height) {
    double y = 0, bgScale = _chatBGScaleY;
    std::int32_t max = _cmcMaxHeight;
    bool layout = true, fadeBar = false, fading = displayStatus;
    if (height == initCmcMaxHeight) {
        y = -initCmcMaxHeight, max = 2 * initCmcMaxHeight, bgScale = 2, fading = false;
    } else if (height == 2 * initCmcMaxHeight) {
        y = 0, max = initDisplayCmcHeight, bgScale = 0, fadeBar = true, fading = true;
    } else if (height == initDisplayCmcHeight) {
        y = 0, max = initCmcMaxHeight, bgScale = 1, fading = false;
    } else if (height == 1) {
        y = initCmcMaxHeight / 2, max = initCmcMaxHeight / 2, bgScale = 0.5, fadeBar = true, fading = false;
    } else {
        layout = false;
    }
    if (layout) {
        getChatContainer()->setY(y);
        _chatBG->setY(y);
        _mask->setY(y);
        if (_tipMask) {
            // The masks clip the lines to the area of the mode.
            _mask->setHeight(max);
            _tipMask->setY(y);
            _tipMask->setHeight(max);
        }
        cmcDefaultY = static_cast<std::int32_t>(y);
        _cmcMaxHeight = max;
        _maskHeight = max;
        _chatBGScaleY = bgScale;
        _chatBG->setScaleY(bgScale);
        if (fadeBar) fadeScrollBar(false);
        // The tabs stand above the lines' area: an area grown upwards takes them up with its top.
        _channelList->setY(std::min(0.0, y) + _channelTabsY);
        // The strip rests 26.15 above the top of the area, and above the channel tabs where they
        // stand over it (in the fading mode at the top of the normal area's bottom).
        if (_announcement && !common::AppConfig::isApp()) {
            // Room for the tabs is taken only where they start above the area's top. With y at
            // -100 and tabs 20 high standing at -120, the strip goes to -100 - 26.15 - 20 =
            // -146.15.
            const double tabs = _channelList->y() < y + 1 ? _channelList->height() : 0;
            placeAnnouncement(height == 2 * initCmcMaxHeight ? initCmcMaxHeight - 26.15 : y - 26.15 - tabs);
        }
    }
    setDisplayStatus(fading);
    // Sent after all heights and positions are set, so a listener reads the new layout.
    if (layout) dispatchEvent(rt::make<rt::Event>(SIZE_CHANGE));
}

void ChatNew::ChatExpand() {
    // The height before the change is what gets stored. roleUpdate passes it to setMsgContainer,
    // which moves one mode on from it and so arrives at the mode the player chose here.
    const auto before = static_cast<std::int32_t>(_maskHeight);
    // Stored per player; before sign-in there is no store to keep it in.
    const rt::String store = common::Common::sharedObjectKey();
    if (!store.isEmpty())
        utils::SharedObjectManager::write(store, common::Common::uid(), u"chat", u"chatExpandConfig",
                                          rt::Value(static_cast<double>(before)));
    setMsgContainer(before);
    // The fading mode scales the background to 0; the other modes need it fully visible again.
    if (_chatBG->scaleY() > 0) _chatBG->setAlpha(1);
    ShowChannelMsg(showChannelId);
    ShowScrollBar();
}

void ChatNew::roleUpdate() {
    const rt::String store = common::Common::sharedObjectKey();
    const rt::Value stored = store.isEmpty() ? rt::Value() : utils::SharedObjectManager::read(
                                                                 store, common::Common::uid(), u"chat", u"chatExpandConfig", 2000);
    // With nothing stored, initDisplayCmcHeight is passed because the step from it leads to the
    // normal area.
    setMsgContainer(stored.isNullish() ? initDisplayCmcHeight : rt::toInt32(stored));
    // The mode puts the lines' container back at the area's top: the view is laid out again and
    // scrolled to its newest line (the bar shows again where the lines need it).
    fadeScrollBar(false);
    ShowChannelMsg(showChannelId);
}

// Fits the bar to the lines and, unless the thumb is being dragged, scrolls to the newest line. It
// relies on cmcHeight being current, so the lines are laid out before it.
void ChatNew::ShowScrollBar() {
    auto view = getChatContainer();
    const double viewHeight = cmcHeight;
    auto thumbSize = [&] {
        const double ratio = viewHeight > 0 ? _cmcMaxHeight / viewHeight : 1;
        // The thumb takes the visible share of the track: an area of 100 over 400 of lines on a
        // track of 80 gives 20. The ratio is capped at 1 for lines that fit.
        _bar->setHeight(scrollBarMaxHeight * std::min(1.0, ratio));
    };
    if (isScrollBarClick) {
        thumbSize();
        // During a drag the position is kept, but the end of the lines may not rise above the
        // bottom of the area: 400 of lines in an area of 100 stop at -300.
        if (view->y() < _maskHeight - viewHeight) view->setY(_maskHeight - viewHeight);
        return;
    }
    if (_cmcMaxHeight < cmcHeight) {
        view->setY(cmcDefaultY - (cmcHeight - _cmcMaxHeight));
        // cmcNowY and barDefaultY record the view and the thumb at the newest line. ScrollIt
        // measures from this pair, so both must be set for the same layout.
        cmcNowY = static_cast<std::int32_t>(view->y());
        if (_cmcMaxHeight == 1) return;
        fadeScrollBar(!displayStatus);
        _up->setY(_chatBG->y() - 20);
        _barBG->setY(_chatBG->y() - 20 + 20);
        // The track runs from its top to where the Down arrow begins, whatever the arrows' height.
        scrollBarMaxHeight = static_cast<std::int32_t>(_down->y() - _barBG->y());
        // Comes after the new track height, which the size is taken from, and before the thumb is
        // placed by its own height.
        thumbSize();
        _bar->setY(_barBG->y() + scrollBarMaxHeight - _bar->height());
        barDefaultY = static_cast<std::int32_t>(_bar->y());
    } else {
        fadeScrollBar(false);
    }
}

// Moves the view to match the thumb. With a track of 80, a thumb of 20 and 300 of hidden lines, a
// thumb 30 above its lowest place gives 30 / 60 * 300 = 150, so the view goes from -300 to -150.
void ChatNew::ScrollIt() {
    auto view = getChatContainer();
    if (_bar->y() - _barBG->y() + _bar->height() >= scrollBarMaxHeight)
        _bar->setY(scrollBarMaxHeight - _bar->height() + _barBG->y());
    // The thumb's free travel; at 0 it fills the track, and the division is skipped.
    const double track = scrollBarMaxHeight - _bar->height();
    double y = cmcNowY + (track > 0 ? (barDefaultY - _bar->y()) / track * (cmcHeight - _cmcMaxHeight) : 0);
    view->setY(std::min(0.0, y));
}

// Moves one line towards the newest. The first check also keeps the divisor below above zero.
void ChatNew::ScrollDown() {
    auto view = getChatContainer();
    if (!(cmcHeight > _cmcMaxHeight && _cmcMaxHeight > 9)) return;
    const double n = (scrollBarMaxHeight - _bar->height()) * _lineHeight / (cmcHeight - _cmcMaxHeight);
    if (!(_bar->y() - _barBG->y() + _bar->height() < scrollBarMaxHeight)) return;
    // A step that would reach the end puts the thumb exactly there and lets ScrollIt work out the
    // view, so rounding from single steps does not add up.
    if (_bar->y() - _barBG->y() + _bar->height() + n >= scrollBarMaxHeight) {
        _bar->setY(scrollBarMaxHeight - _bar->height() + _barBG->y());
        ScrollIt();
    } else {
        _bar->setY(_bar->y() + n);
        view->setY(view->y() - _lineHeight);
    }
}

// The mirror of ScrollDown: stops when the thumb is at the top of the track, and lands exactly
// there when a full step would pass it.
void ChatNew::ScrollUp() {
    auto view = getChatContainer();
    if (!(cmcHeight > _cmcMaxHeight && _cmcMaxHeight > 9)) return;
    const double n = (scrollBarMaxHeight - _bar->height()) * _lineHeight / (cmcHeight - _cmcMaxHeight);
    if (!(_barBG->y() < _bar->y())) return;
    if (_bar->y() - n < _barBG->y()) {
        _bar->setY(_barBG->y());
        ScrollIt();
    } else {
        _bar->setY(_bar->y() - n);
        view->setY(view->y() + _lineHeight);
    }
}

// One line per event, whatever the size of delta; 0 and negative values scroll down. The fading
// mode ignores the wheel.
void ChatNew::MouseWheel(std::int32_t delta) {
    if (displayStatus) return;
    if (delta >= 1) ScrollUp();
    else ScrollDown();
}

// While this flag is set, new lines do not pull the view to the end: ShowChannelMsg restores the
// position and ShowScrollBar only limits it.
void ChatNew::StartDrag() { isScrollBarClick = true; }
void ChatNew::StopDrag() { isScrollBarClick = false; }

// Empties the container of the current channel, not both, though the line count restarts for the
// whole window and new lines are named from C0 again.
void ChatNew::ClearAllMsg() {
    chatItemCount = 0;
    lastItem = 0;
    cmcHeight = 0;
    auto view = getChatContainer();
    while (view->numChildren() > 0) {
        auto line = rt::as<ChatItem>(view->removeChildAt(0));
        // As in ShowMsg, a pending fade is cancelled along with its line. The returned reference
        // keeps the line alive until its address has been looked up.
        auto fade = line ? _fades.find(line.get()) : _fades.end();
        if (fade != _fades.end()) {
            _timers.cancel(fade->second);
            _fades.erase(fade);
        }
    }
}

void ChatNew::setChannelView(std::uint32_t c) {
    showChannelId = c;
    // The tip channel can be viewed but not written to from here, so the input keeps the channel
    // it had before.
    if (c != ChatManager::CHANNEL_TIP) sendChannelId = c;
    refreshSendChannel();
    ShowChannelMsg(showChannelId);
}

rt::String ChatNew::getChannelName(std::uint32_t id) {
    switch (id) {
        case 0:
        case 1: return lang(u"200803");
        case 2: return lang(u"200804");
        case 3: return lang(u"200805");
        case 4: return lang(u"200806");
        case 6:
        case 7: return rt::String::empty();
        case 11: return lang(u"200807");
        // An unknown id gives a default string, while 6 and 7 are known channels with a blank
        // name.
        default: return {};
    }
}

}  // namespace game::module::gameUI::chatnew
