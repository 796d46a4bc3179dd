/*
 * Sends a letter to one player or to the whole guild. The recipient box is an editable combo box:
 * setList fills it from the bound friend page, but what counts on sending is its text, so a name
 * outside the list works too. The guild is an extra item recognised by its data, GUILD_ENTRY. The
 * mail being answered is kept in _mailVo, which startup, setList and acceptHandler read and reset
 * clears. The friend binding outlives a showing, so setList must also cope with a closed panel.
 */
#include "game/module/information/mail/ReplyMail.h"

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Button.h"
#include "game/components/MyComboBox.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/GuildSendMailsEvent.h"
#include "game/events/information/friend/AcceptFriendEvent.h"
#include "game/events/information/friend/GetFriendsEvent.h"
#include "game/events/information/mail/SendMailEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/InformationModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/BodyFrame.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/IHashMap.h"
#include "game/utils/Initialization.h"
#include "game/vo/guild/GuildRightVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/information/friend/FriendSimpleVO.h"
#include "game/vo/information/friend/FriendsVO.h"
#include "game/vo/information/mail/MailSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"

namespace game::module::information::mail {

RT_DEFINE_CLASS(ReplyMail, "game.module.information.mail.ReplyMail") {
    c.var(u"content", &ReplyMail::content)
        .var(u"send", &ReplyMail::send)
        .var(u"close", &ReplyMail::close)
        .var(u"accept", &ReplyMail::accept);
}

using common::Constants;
using common::lang;

namespace {

void tip(const char16_t* id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

void dispatch(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_INFORMATION, e); }


}  // namespace

ReplyMail::ReplyMail(Token)
    : SinglePanel1(lang(u"190527"), common::WindowName::INFORMATION_REPLYMAIL_WINDOW, 500, 386, u"singlePanel2") {}

void ReplyMail::onCreated(Token) {
    buildOverBodyFrame(Constants::UIC_INFORMATION(), u"PublicMailUI/ReplyMail", *this, *this);
    // The field and the three buttons are used without null checks later, so whatever the layout
    // lacks is made here.
    if (ui::Layout::missing(content)) {
        content = rt::make<display::GameTextField>();
        content->setName(u"content");
        content->setType(u"input");
        addChild(content);
    }
    for (auto* button : {&send, &close, &accept})
        if (ui::Layout::missing(*button)) {
            *button = rt::make<components::Button>();
            addChild(*button);
        }
    // The names are set for buttons from the layout and for those just made alike.
    send->setName(u"send");
    close->setName(u"close");
    accept->setName(u"accept");
    _nameComBoBox = rt::make<components::MyComboBox>();
    _nameComBoBox->setName(u"nameComBoBox");
    // The style is optional: without a configuration or a style object the box keeps its own look.
    if (const auto& config = common::CommonNew::config()) {
        const rt::Value style = config->getStyle(u"comboBox1");
        if (style.as<rt::Object>()) utils::Initialization::init(_nameComBoBox, nullptr, style);
    }
    _nameComBoBox->setX(87);
    _nameComBoBox->setY(65);
    _nameComBoBox->setEditable(true);
    addChild(_nameComBoBox);
    // The box and the model must both exist before the binding is made, since setList uses the box
    // and mayMailGuild reads the model without a check.
    _vo = model::InformationModelLocator::getInstance()->friendsVO;
    // For the run: the recipients follow the friend page whether the panel is open or not.
    _bindings.setter(_vo, u"dataList", this, &ReplyMail::setList);
}

void ReplyMail::show(const rt::Value& value) {
    // A value that is not a mail, such as the null from the write button, leaves _mailVo null.
    open<ReplyMail>(value, [&value](ReplyMail& panel) { panel._mailVo = value.as<vo::information::mail::MailSimpleVO>(); });
}

// Reads the text and not the selected item, so a typed name counts as well.
rt::String ReplyMail::recipient() const { return _nameComBoBox->textField->text(); }

void ReplyMail::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    const auto mail = value.as<vo::information::mail::MailSimpleVO>();
    // Without a mail to answer, the body and the recipient are left untouched.
    if (!mail) {
        accept->setVisible(false);
        return;
    }
    content->setText(u"");
    _nameComBoBox->textField->setText(mail->from_nickname);
}

void ReplyMail::startup() {
    SinglePanel1::startup();
    // Asked for at each opening; the answer comes to setList through the dataList binding.
    auto friends = rt::make<events::information::friends::GetFriendsEvent>(1u, u"", u"");
    friends->page_size = 10000;  // one reply lists every friend
    dispatch(friends);
    _shownListeners.clear();
    _shownListeners.on(*send, rt::MouseEvent::CLICK, this, &ReplyMail::sendMailHandler);
    _shownListeners.on(*close, rt::MouseEvent::CLICK, this, &ReplyMail::closeClickHandler);
    _shownListeners.on(*accept, rt::MouseEvent::CLICK, this, &ReplyMail::acceptHandler);
    // Lists the sender while the friends are still on their way. In an empty box the length
    // becomes 1, so index 0 is selected. A box that already has items is left alone.
    if (_nameComBoBox->length() == 0 && _mailVo) {
        _nameComBoBox->addItem(_mailVo->from_nickname, rt::Value(_mailVo->from_nickname));
        _nameComBoBox->setSelectedIndex(_nameComBoBox->length() - 1);
    }
}

void ReplyMail::reset() {
    SinglePanel1::reset();
    content->setText(u"");
    _nameComBoBox->removeAll();
    // Text left here would look like a typed recipient to setList, which can run while the panel
    // is closed.
    _nameComBoBox->textField->setText(u"");
    _mailVo = nullptr;
    _shownListeners.clear();
}

// Either the friend page's flag or the guild office's own right is enough. A missing guild, office
// or right counts as no.
bool ReplyMail::mayMailGuild() const {
    if (_vo->is_allow_guild) return true;
    const auto& guild = model::GuildModelLocator::getInstance()->guildVO;
    const auto office = guild ? guild->role_guild() : nullptr;
    return office && office->guildRightVO && office->guildRightVO->send_mails;
}

// Compares the data and not the label, because a player's nickname could read the same as the
// guild label.
bool ReplyMail::hasGuildEntry() const {
    for (std::int32_t i = 0; i < _nameComBoBox->length(); ++i)
        if (rt::toString(_nameComBoBox->getItemDataAt(i)) == GUILD_ENTRY) return true;
    return false;
}

void ReplyMail::addGuildEntry() { _nameComBoBox->addItem(lang(u"200093"), rt::Value(GUILD_ENTRY)); }

void ReplyMail::setList(const rt::Value& value) {
    const auto map = value.as<utils::IHashMap>();
    // An empty friend page removes nothing. The guild entry is added only to an empty box, and
    // only for a player who may use it.
    if (!map || map->length() == 0) {
        if (_nameComBoBox->length() == 0 && mayMailGuild()) addGuildEntry();
        return;
    }
    // Saved before items are added, because adding them can change the text.
    const rt::String typed = recipient();
    for (std::int32_t i = 0; i < map->length(); ++i) {
        const auto entry = map->getValueByIndex(i).as<vo::information::friends::FriendSimpleVO>();
        if (!entry) continue;
        bool listed = false;
        // While a mail is answered, startup may have listed its sender already; a friend with the
        // same nickname is then not added again.
        if (_mailVo)
            for (std::int32_t j = 0; j < _nameComBoBox->length() && !listed; ++j)
                listed = rt::toString(_nameComBoBox->getItemDataAt(j)) == entry->nickname;
        if (!listed) _nameComBoBox->addItem(entry->nickname, rt::Value(entry->nickname));
    }
    if (!hasGuildEntry() && mayMailGuild()) addGuildEntry();
    // Adding items chooses the first; a recipient already in the box stays.
    if (!typed.isEmpty()) {
        // Clears the automatic choice, restores the text, then looks for a matching item. With Bob
        // and Ann listed, "Ann" selects index 1, while "Zed" keeps -1 and stays as plain text. The
        // guild entry is skipped, so text alone does not select it.
        _nameComBoBox->setSelectedIndex(-1);
        _nameComBoBox->textField->setText(typed);
        for (std::int32_t i = 0; i < _nameComBoBox->length(); ++i)
            if (_nameComBoBox->getItemLabelAt(i) == typed && rt::toString(_nameComBoBox->getItemDataAt(i)) != GUILD_ENTRY) {
                _nameComBoBox->setSelectedIndex(i);
                break;
            }
    } else {
        _nameComBoBox->setSelectedIndex(0);
    }
}

void ReplyMail::sendMailHandler(rt::MouseEvent&) {
    const rt::String to = recipient();
    const rt::String body = content->text();
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Empty while no role is loaded. The empty recipient is refused first, so the comparison with
    // one's own name cannot match by accident then.
    const rt::String own = main && main->role() ? main->role()->nickname : rt::String(u"");
    // The first check that fails shows its tip and ends the sending; the text stays for
    // correction.
    if (to.isEmpty()) return tip(u"190406");
    if (body.isEmpty()) return tip(u"190407");
    if (to == own) return tip(u"190524");
    // The guild entry chosen (and its text not edited since).
    const std::int32_t chosen = _nameComBoBox->selectedIndex();
    // The index is tested first because it is -1 when no item is selected. If the guild entry is
    // chosen and the text is then changed to "Ann", the label no longer matches and the letter
    // goes to Ann alone.
    const bool guildEntry = chosen >= 0 && rt::toString(_nameComBoBox->getItemDataAt(chosen)) == GUILD_ENTRY &&
                            _nameComBoBox->getItemLabelAt(chosen) == to;
    if (guildEntry) {
        // Checked again on sending, as the right may have changed since the entry was added.
        if (!mayMailGuild()) return tip(u"200089");
        dispatch(rt::make<events::guild::GuildSendMailsEvent>(u"", body));
        return;
    }
    // Neither way of sending closes the panel or clears the body here.
    dispatch(rt::make<events::information::mail::SendMailEvent>(to, u"", body));
}

// Does nothing when no mail is being answered, since there is no sender to accept.
void ReplyMail::acceptHandler(rt::MouseEvent&) {
    if (_mailVo) dispatch(rt::make<events::information::friends::AcceptFriendEvent>(_mailVo->from_id));
}

void ReplyMail::cancelHandler(rt::MouseEvent* e) { click_closeBtn(e); }

// Passes the click on as a pointer, the form that cancelHandler and the panel's own closing take.
void ReplyMail::closeClickHandler(rt::MouseEvent& e) { cancelHandler(&e); }

}  // namespace game::module::information::mail
