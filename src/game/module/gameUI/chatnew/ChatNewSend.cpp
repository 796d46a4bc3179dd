// The chat window's send row, private chat and the name menu.
#include <algorithm>

#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "rt/KeyboardEvent.h"
#include "game/components/Alert.h"
#include "game/components/TextTime.h"
#include "game/events/core/CloseEvent.h"
#include "rt/Weakly.h"
#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/events/information/friend/InviteFriendEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/common/interfaces/IConfig.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/achievement/finding/FindingToolTip.h"
#include "rt/MouseEvent.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/net/ChatControl.h"
#include "game/net/ResultManager.h"
#include "game/utils/DeveloperConsole.h"
#include "game/utils/StringUtil.h"
#include "game/utils/SystemManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/Clipboard.h"
#include "rt/DynObject.h"
#include "rt/HtmlText.h"
#include "rt/TextField.h"
#include "rt/XML.h"

namespace game::module::gameUI::chatnew {

namespace {

rt::String lang(const char16_t* id) {
    const auto& config = common::CommonNew::config();
    return config ? config->getLanguage(id) : rt::String(id);
}

// May be null, either because the main data is not there or because it has no role. Callers must
// test it before reading the nickname or level.
rt::Ref<vo::main::RoleVO> ownRole() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return main ? main->role() : nullptr;
}

// Covers the ASCII blanks only. A no-break or wide space counts as part of a word, so it does not
// end the name in a private heading.
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v'; }

// A name kept in a line is HTML-safe text; typed into an input it is the name itself.
rt::String plainOf(const rt::String& html) {
    // Without a "&" there is no escaped character to restore, so the text is returned as it is.
    // Otherwise it is parsed and its characters are taken, which turns the escaped form of "A&B"
    // back into "A&B".
    if (!html.contains(u"&")) return html;
    return rt::String(rt::HtmlText::parse(html, {}).units);
}

// Counts the sprite elements in an input's exported XML. No XML counts as no emoticons.
std::size_t emoticonsOf(const rt::Ref<rt::XML>& content) {
    return content ? content->elements(u"sprites")->elements(u"sprite")->length() : 0;
}

}  // namespace

// Splits a private text into name and message: "[Bob] hi" gives "Bob" and "hi". A text that does
// not match comes back whole as the single element, so callers test for a size of 2 before they
// read the second one.
std::vector<rt::String> ChatNew::RegExpPrivate(const rt::String& str) {
    // ^\[(\S+)\]\s+(.+)$: "[" and "]" enclose the whole first word, so the name may hold a "]"
    // of its own; blanks follow, and the message is the rest, without a line break. A text that
    // ends in blanks leaves the last of them to the message when there are two or more.
    const auto v = str.view();
    std::size_t word = 0;
    while (word < v.size() && !isBlank(v[word])) ++word;
    // The length tests stand first, so v[0] and v[word - 1] are never read from an empty text.
    // Fewer than three characters cannot hold a name between brackets, and a word that reaches the
    // end has no message after it.
    if (word < 3 || word == v.size() || v[0] != u'[' || v[word - 1] != u']') return {str};
    std::size_t rest = word;
    while (rest < v.size() && isBlank(v[rest])) ++rest;
    // With "[Bob]" and two blanks, word is 5 and rest is 7, so rest steps back to 6 and the
    // message is one blank. With a single blank the difference is 1, the message stays empty and
    // the text counts as no match.
    if (rest == v.size() && rest - word >= 2) --rest;
    const auto message = v.substr(rest);
    if (message.empty() || message.find_first_of(u"\r\n") != std::u16string_view::npos) return {str};
    // The length word - 2 leaves out both brackets: for "[Bob]" it takes 3 characters from
    // position 1.
    return {rt::String(v.substr(1, word - 2)), rt::String(message)};
}

// Weighs a text for the input limit: characters up to 127 count 1, others 2, so "aé" gives 3. It
// counts UTF-16 units, so a character made of a surrogate pair counts 4.
std::int32_t ChatNew::countStr(const rt::String& text) {
    std::int32_t n = 0;
    for (auto c : text.view()) n += c > 127 ? 2 : 1;
    return n;
}

// Shows a line in the player's own window and sends nothing. Name and receiver are escaped here
// but the body is not, so a caller that passes typed text must escape it first. A null name or
// receiver stays null and does not become an empty string.
void ChatNew::post(std::uint32_t channel, const rt::String& body, const rt::String& name, const rt::String& to,
                   bool mine) {
    auto line = rt::make<rt::DynObject>();
    line->set(u"channel", channel);
    line->set(u"body", body);
    line->set(u"name", name.isNull() ? rt::Value(rt::null) : rt::Value(rt::HtmlText::escape(name)));
    line->set(u"to", to.isNull() ? rt::Value(rt::null) : rt::Value(rt::HtmlText::escape(to)));
    line->set(u"mine", mine);
    line->set(u"sid", rt::null);
    ShowMsg(rt::Value(line));
}

void ChatNew::sendMessage() { sendFrom(_input, true); }

// Runs a typed text through its checks and then sends it to the current channel. Each check that
// stops a text returns before step 7, so refused texts do not enter the history. The order
// matters: console commands work without a connection, and the connection is tested before
// anything is filtered or stored.
void ChatNew::sendFrom(const rt::Ref<rtf::RichTextField>& input, bool filter) {
    rt::String text = input->sendContent();
    // 1. The developer console.
    if (utils::DeveloperConsole::parseTextClickToDo(text)) return;
    // 2. The connection.
    auto control = net::ChatControl::getInstance();
    if (!control->connected()) {
        post(sendChannelId, common::AppManager::getInstance()->getConnectString());
        return;
    }
    // 3. The low-level filter: the player sees the text as if it had been sent.
    const auto role = ownRole();
    const rt::String own = role ? role->nickname : rt::String::empty();
    // The filter applies to roles below the chat level and needs a filled word list. The filter
    // argument lets a caller switch it off for its input.
    if (filter && role && role->level < common::CommonNew::chatLevel() && !stringTestArr.empty()) {
        auto masks = rt::make<rt::Array>();
        for (const auto& w : stringTestArr) masks->push(rt::Value(w));
        if (com::norrik::utils::MyString::hasMaskStringInList(text, masks)) {
            if (sendChannelId == ChatManager::CHANNEL_ALL) {
                post(ChatManager::CHANNEL_WORLD, rt::HtmlText::escape(text), own);
            } else if (sendChannelId == ChatManager::CHANNEL_PRIVATE) {
                // The text still carries its heading, so it is split as for a real send. The line
                // shows only the message, escaped because post() leaves the body alone, and the
                // heading goes back into the input.
                const auto p = RegExpPrivate(text);
                if (p.size() == 2) {
                    post(sendChannelId, rt::HtmlText::escape(p[1]), own, p[0], true);
                    input->setText(rt::String(u"[") + p[0] + u"] ");
                }
            }
            return;
        }
    }
    // 4. Empty.
    if (text.isEmpty()) return;
    // 5. No "SYSTEM" leaves, however it was typed ("SYSTEMSYSTEM01" included).
    while (text.contains(utils::SystemManager::SYSTEM_FILTER)) text = text.replaceAll(utils::SystemManager::SYSTEM_FILTER, u"");
    // 6. At most 3 emoticons.
    if (emoticonsOf(input->exportXML()) > 3) {
        // Three emoticons pass and the fourth stops the text. The input is not cleared, so the
        // player can take one out and send again.
        post(sendChannelId, lang(u"200845"));
        return;
    }
    // 7. The history.
    textArray.push_back(input->exportXML());
    // The history keeps the last 10 texts, and the oldest goes first. They are stored as exported
    // XML and not as plain text, so recalling one brings its emoticons back too.
    if (textArray.size() > 10) textArray.erase(textArray.begin());
    placeInput(input, 0);
    // Points at the newest entry, so the first recall shows the text just sent. The list cannot be
    // empty here, as an entry was added just above.
    currentIndex = static_cast<std::uint32_t>(textArray.size() - 1);
    // 8.-10. The channel.
    const std::uint32_t ch = sendChannelId == ChatManager::CHANNEL_ALL ? ChatManager::CHANNEL_WORLD : sendChannelId;
    if (ch != ChatManager::CHANNEL_PRIVATE) {
        input->clear();
        control->sendMsg(text, ch);
        return;
    }
    const auto p = RegExpPrivate(text);
    if (p.size() == 2) {
        // The message comes second from RegExpPrivate() but first in this call; the receiver's
        // name is the other element. The heading then returns to the input, with the caret behind
        // it, for the next text to the same player.
        control->sendPrivateMsg(p[1], p[0], ch);
        input->setText(rt::String(u"[") + p[0] + u"] ");
        input->setCaretIndex(static_cast<std::int32_t>(input->text().length()));
    } else if (!ChatItem::isHasEip(text)) {
        // No receiver could be read, so nothing is sent and the text is written back for
        // correction, already without the "SYSTEM" parts. A text in which isHasEip() finds
        // something is not written back: the input keeps its content and is placed as for
        // emoticons.
        input->setText(text);
        input->setCaretIndex(static_cast<std::int32_t>(input->text().length()));
        placeInput(input, 0);
    } else {
        placeInput(input, 1);
    }
}

// Connects one input to its handlers. The handlers do not receive the input, so the app flag is
// fixed here: true leads to those working on _appChatInputText, false to those working on _input.
// The flag must therefore fit the input that is passed.
void ChatNew::wireInput(const rt::Ref<rtf::RichTextField>& input, bool app) {
    auto field = input->textfield();
    _tabEvents.add(*field, rt::KeyboardEvent::KEY_DOWN, this, app ? u"appInputKeyUpHandler" : u"onInputKeyUpHandler",
                   [this, app](rt::Event& e) {
                       auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
                       if (!key) return;
                       if (key->keyCode == 32) e.stopPropagation();  // a blank stays in the input
                       if (app) appInputKeyUpHandler(key->keyCode);
                       else onInputKeyUpHandler(key->keyCode);
                   });
    _tabEvents.add(*field, rt::Event::CHANGE, this, app ? u"appinputTextChange" : u"inputTextChange",
                   [this, app](rt::Event&) {
                       if (app) appinputTextChange();
                       else inputTextChange();
                   });
    // A click in the desktop input closes the open tips and menus.
    if (!app)
        _tabEvents.add(*field, rt::MouseEvent::CLICK, this, u"inputTextClickHandler", [](rt::Event&) {
            ItemTipPanel::getInstance()->removeEvent();
            ShipInfoToolTip::getInstance()->removeEvent();
            partners::PatnerTipPanel::getInstance()->removeEvent();
            ChatUserOptionTipPanel::getInstance()->removeEvent();
            achievement::finding::FindingToolTip::getInstance()->removeEvent();
        });
}

// The shared key handling of both inputs. Enter (13) calls the given send method, Up (38) and Down
// (40) walk through the history when the setting allows it, and other keys just adjust the input's
// position.
void ChatNew::inputKeyUp(const rt::Ref<rtf::RichTextField>& input, std::uint32_t keyCode, void (ChatNew::*send)()) {
    if (keyCode == 17) return;
    if (keyCode == 13) {
        (this->*send)();
        return;
    }
    // Besides having nothing to recall, an empty history would make size() - 1 below wrap round to
    // a huge index.
    if (textArray.empty()) return;
    const bool recall = setting::AutoBuySettingManager::getInstance()->getAutoSetting(u"saveChatMsg", u"function");
    const auto last = static_cast<std::uint32_t>(textArray.size() - 1);
    if (recall && (keyCode == 38 || keyCode == 40)) {
        input->clear();
        // The entry at the index is shown first and the index moves afterwards. With three entries
        // and index 2, Up shows entries 2, 1 and 0 in turn and then starts again at 2. The minimum
        // keeps an index beyond the end from reading outside the list.
        input->importXML(textArray[std::min(currentIndex, last)]);
        // Both directions wrap round: Up goes from 0 to the last entry and Down from the last
        // entry to 0. An index beyond the end is brought back into range as well.
        if (keyCode == 38) currentIndex = currentIndex > 0 && currentIndex <= last ? currentIndex - 1 : last;
        else currentIndex = currentIndex < last ? currentIndex + 1 : 0;
        input->setCaretIndex(static_cast<std::int32_t>(input->text().length()));
    }
    placeInput(input, emoticonsOf(input->exportXML()));
}

void ChatNew::appInputKeyUpHandler(std::uint32_t keyCode) {
    inputKeyUp(_appChatInputText, keyCode, &ChatNew::appsendMessage);
}

void ChatNew::getRoleInfoHandler() {
    auto options = ChatUserOptionTipPanel::getInstance();
    options->clear();
    if (!_currentChatItem) return;
    auto role = rt::make<vo::rank::RoleRankSimpleVO>();
    // The line keeps the nickname escaped, so it is turned back into the name itself before the
    // window gets it.
    role->nickname = plainOf(_currentChatItem->nickname);
    role->user_id = _currentChatItem->user_id;
    if (user_id != u"0") rank::RankUserInfoWindow::show(rt::Value(role));
    options->removeEvent();
}

void ChatNew::onInputKeyUpHandler(std::uint32_t keyCode) {
    inputKeyUp(_input, keyCode, &ChatNew::sendMessage);
}

void ChatNew::inputTextChange() { textChange(_input, _maxChars); }
void ChatNew::appinputTextChange() { textChange(_appChatInputText, _appMaxChars); }

// The limit is meant in countStr() weight, but the field can only limit characters. So _sendTxt
// remembers the last content below the limit, and once the weight reaches it the field is held to
// that content's length.
void ChatNew::textChange(const rt::Ref<rtf::RichTextField>& input, std::int32_t max) {
    const rt::String content = input->text();
    // With a limit of 10, eight ASCII letters weigh 8 and are remembered. A further character of
    // weight 2 makes 10, which is no longer below the limit, so the field is cut to 8 characters.
    // Deleting text brings the full limit back.
    if (countStr(content) < max) {
        input->textfield()->setMaxChars(max);
        _sendTxt = content;
    } else {
        input->textfield()->setMaxChars(static_cast<std::int32_t>(_sendTxt.length()));
    }
    const auto faces = emoticonsOf(input->exportXML());
    // True while there is room for one more emoticon, in line with the three that sendFrom() lets
    // through.
    _isIntoEip = faces < 3;
    placeInput(input, faces);
}

// Raises the input by a fixed lift when it holds emoticons; the number is only compared with zero.
// The position is always worked out from the base and not from the current one, so repeated calls
// do not add up: base 100 and lift 5 give 95 each time.
void ChatNew::placeInput(const rt::Ref<rtf::RichTextField>& input, std::size_t emoticons) {
    const bool app = input == _appChatInputText;
    const std::int32_t base = app ? static_cast<std::int32_t>(common::AppConfig::APP_CHAT_USE_HEIGHT()) - 33 : _inputInitY;
    input->setY(emoticons > 0 ? base - (app ? _appLift : _inputLift) : base);
}

// Updates only the label, so callers set sendChannelId first. Before the label exists the call
// does nothing and the channel choice still stands.
void ChatNew::refreshSendChannel() {
    if (!_sendChannel) return;
    const rt::String name = getChannelName(sendChannelId);
    _sendChannel->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(name.isNull() ? rt::String::empty() : name));
    // The app view's channel button (made once the window is, after its first channel).
    if (_appChannelName) _appChannelName->setHtmlText(_sendChannel->htmlText());
}

void ChatNew::setPrivateChat(const rt::String& name) {
    if (!common::CommonNew::canPrivateChat()) return;
    sendChannelId = ChatManager::CHANNEL_PRIVATE;
    // The name comes escaped from a line and is restored for typing. The blank after the bracket
    // is required: RegExpPrivate() finds the name only when a blank and a message follow it.
    const rt::String heading = rt::String(u"[") + plainOf(name) + u"] ";
    _input->setText(heading);
    refreshSendChannel();
    _input->setCaretIndex(static_cast<std::int32_t>(heading.length()));
    // In the app the second input gets the same heading, and its layer takes the place of the chat
    // bar, the show button and the content.
    if (common::AppConfig::isApp() && _appChatInputText) {
        _appChatInputText->setText(heading);
        _appChatInputText->setCaretIndex(static_cast<std::int32_t>(heading.length()));
        _appChatLayer->setVisible(true);
        _appChatBar->setVisible(false);
        _appChatShowBtn->setVisible(false);
        _appChatCentent->setVisible(false);
    }
}

void ChatNew::setRecChannelById(std::uint32_t id) {
    // Leaving the private channel empties the input, so the "[name]" heading is not sent as
    // ordinary text elsewhere. The test needs the old channel and must stay before the assignment.
    if (sendChannelId == ChatManager::CHANNEL_PRIVATE && id != ChatManager::CHANNEL_PRIVATE) _input->setText(u"");
    sendChannelId = id;
    refreshSendChannel();
}

void ChatNew::SetChannel(const rt::String& entryName) {
    ChatUserOptionTipPanel::getInstance()->removeEvent(rt::Value(true));
    if (sendChannelId == ChatManager::CHANNEL_PRIVATE && showChannelId != ChatManager::CHANNEL_PRIVATE)
        _input->setText(u"");
    // Takes the number from the two characters after the first, so "c02" selects channel 2. A null
    // entry keeps the chosen channel, and the call then just refreshes the label.
    if (!entryName.isNull()) sendChannelId = rt::toUint32(rt::Value(entryName.substr(1, 2)));
    refreshSendChannel();
}

void ChatNew::ShowUserOptions(const rt::Ref<ChatItem>& line) {
    ItemTipPanel::getInstance()->removeEvent();
    partners::PatnerTipPanel::getInstance()->removeEvent();
    ShipInfoToolTip::getInstance()->removeEvent();
    auto options = ChatUserOptionTipPanel::getInstance();
    options->clear();
    options->clearUserOption();
    // A null line keeps the earlier one, so the menu can also be opened again for the line already
    // chosen.
    if (line) _currentChatItem = line;
    if (line) {
        const auto role = ownRole();
        // Nicknames on lines are escaped, so the player's own name is escaped too before the
        // comparison. Otherwise a name with "&" in it would not be recognised as one's own.
        const rt::String own = role ? rt::HtmlText::escape(role->nickname) : rt::String();
        // No menu opens for the two configured names or for the player. The return comes before
        // initUserOptionTipPanel() and leaves user_id as it was, though the line is already the
        // current one.
        if (line->nickname == lang(u"200837") || line->nickname == lang(u"200817") || line->nickname == own) return;
    }
    ItemTipPanel::getInstance()->clearBind();
    partners::PatnerTipPanel::getInstance()->clearBind();
    ShipInfoToolTip::getInstance()->clearBind();
    options->initUserOptionTipPanel();
    if (line) user_id = line->user_id;
}

void ChatNew::setPrivate() {
    if (!common::CommonNew::canPrivateChat()) return;
    auto options = ChatUserOptionTipPanel::getInstance();
    options->clear();
    // The nickname is passed on as the line holds it, because setPrivateChat() does the
    // unescaping. Doing it here as well would alter a name that itself contains an escaped-looking
    // part.
    if (_currentChatItem) setPrivateChat(_currentChatItem->nickname);
    options->removeEvent();
}

void ChatNew::inviteFriendHandler() {
    auto options = ChatUserOptionTipPanel::getInstance();
    options->clear();
    if (!_currentChatItem) return;
    const auto role = ownRole();
    const rt::String name = plainOf(_currentChatItem->nickname);
    // Here the comparison uses plain names on both sides, since the invitation needs the plain
    // name anyway. The configured name and the player's own get no invitation; if the own role is
    // not known, the request goes out.
    if (name != lang(u"200807") && (!role || name != role->nickname)) mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MAIN, rt::make<events::information::friends::InviteFriendEvent>(name));
    options->removeEvent();
}

void ChatNew::setBlackHandler() {
    auto options = ChatUserOptionTipPanel::getInstance();
    options->clear();
    if (!_currentChatItem) return;
    // The alert's answer comes through the callback, so nothing is added to the list here;
    // confirmSetBlackHandler() does that, and only for OK.
    components::Alert::show(utils::StringUtil::substitute(lang(u"200859"), _currentChatItem->nickname),
                            components::Alert::Flags{{components::Alert::OK(), components::Alert::CANCEL()}},
                            rt::weakly(this, [this](events::core::CloseEvent& e) {
                                confirmSetBlackHandler(rt::toString(e.detail) == components::Alert::OK());
                            }),
                            true, 0, u"alert3", u"");
    options->removeEvent();
}

void ChatNew::closeAllBlackHandler() {
    // Clears the whole list after a confirmation, so unlike setBlackHandler() it needs no current
    // line.
    components::Alert::show(lang(u"200860"),
                            components::Alert::Flags{{components::Alert::OK(), components::Alert::CANCEL()}},
                            rt::weakly(this, [this](events::core::CloseEvent& e) {
                                closeAllBlackConfirmHandler(rt::toString(e.detail) == components::Alert::OK());
                            }),
                            true, 0, u"alert3", u"");
    ChatUserOptionTipPanel::getInstance()->removeEvent();
}

void ChatNew::confirmSetBlackHandler(bool ok) {
    if (!ok || !_currentChatItem) return;
    const rt::String id = _currentChatItem->user_id;
    // The list holds user ids, not names, and the search keeps an id from being entered twice. The
    // notice appears for an id that was already there as well.
    if (std::find(_blackArray.begin(), _blackArray.end(), id) == _blackArray.end()) _blackArray.push_back(id);
    net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"200861")));
}

void ChatNew::closeAllBlackConfirmHandler(bool ok) {
    if (!ok) return;
    _blackArray.clear();
    net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"200862")));
}

void ChatNew::copyUserNameHandler() {
    ChatUserOptionTipPanel::getInstance()->removeEvent();
    if (!_currentChatItem) return;
    // The plain name is used throughout, so what is pasted elsewhere matches the name as the
    // player would type it. It is also added at the end of the desktop input, behind any text
    // already there.
    const rt::String name = plainOf(_currentChatItem->nickname);
    rt::Clipboard::getInstance()->setData(rt::ClipboardFormats::TEXT_FORMAT, rt::Value(name));
    components::TextTime::show(lang(u"050601"));
    net::ResultManager::getInstance()->addSingleData(rt::Value(utils::StringUtil::substitute(lang(u"200864"), name)));
    _input->textfield()->appendText(name);
}

}  // namespace game::module::gameUI::chatnew
