/*
 * Shows one mail in a panel and sends what the player decides about it. show opens the panel with
 * the mail as its value, setValue stores it in _rVo and redraws the sender, the body, the portrait
 * and the accept button, and the click handlers work from _rVo. The parts are made once in
 * onCreated, while the button listeners live from startup to reset. Archiving and accepting are
 * dispatched as requests; replying closes this panel and hands the mail to ReplyMail.
 */
#include "game/module/information/mail/MailInfo.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/information/friend/AcceptFriendEvent.h"
#include "game/events/information/mail/ArchiveMailEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/BodyFrame.h"
#include "game/module/information/mail/ReplyMail.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/information/mail/MailSimpleVO.h"
#include "game/vo/information/mail/MailsVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::information::mail {

using I = MailInfo;
RT_DEFINE_CLASS(MailInfo, "game.module.information.mail.MailInfo") {
    c.var(u"fromName", &I::fromName)
        .var(u"content", &I::content)
        .var(u"writeBack", &I::writeBack)
        .var(u"save", &I::save)
        .var(u"deleteMail", &I::deleteMail)
        .var(u"mailBack", &I::mailBack)
        .var(u"reply", &I::reply)
        .var(u"accept", &I::accept);
}

using common::Constants;
using common::lang;
using vo::information::mail::MailSimpleVO;

MailInfo::MailInfo(Token)
    : SinglePanel1(lang(u"190130"), common::WindowName::INFORMATION_MAILINFO_WINDOW, 500, 386, u"singlePanel2") {}

void MailInfo::onCreated(Token) {
    // The layout fills fields through the class table above, so the parts are built here, once the
    // object exists, and not in the constructor. The panel is both the parent of the parts and the
    // owner of the fields.
    const auto config = buildOverBodyFrame(Constants::UIC_INFORMATION(), u"MailInfo", *this, *this);
    for (auto* field : {&fromName, &content})
        if (ui::Layout::missing(*field)) {
            *field = rt::make<display::GameTextField>();
            addChild(*field);
        }
    // Names are set outside the loop, so a field has its name whether it came from the layout or
    // was made above.
    fromName->setName(u"fromName");
    content->setName(u"content");
    for (auto* button : {&save, &mailBack, &reply, &accept})
        if (ui::Layout::missing(*button)) {
            *button = rt::make<components::Button>();
            addChild(*button);
        }
    save->setName(u"save");
    mailBack->setName(u"mailBack");
    reply->setName(u"reply");
    accept->setName(u"accept");
    // An empty holder placed where the layout has mailIcon; setValue puts the portrait into it and
    // reset empties it.
    roleHead = config.place(rt::make<rt::Sprite>(), u"mailIcon", *this, u"roleHead");
    // This listener goes into _listeners and is attached once, as the field lives as long as the
    // panel. The buttons use _shownListeners, which startup refills.
    _listeners.on(*fromName, rt::MouseEvent::CLICK, this, &I::nameHandler);
    // Decided once at creation; setValue does not touch the reply button again.
    if (!common::CommonNew::canWriteMail()) reply->setVisible(false);
}

void MailInfo::show(const rt::Ref<MailSimpleVO>& mail) { open<MailInfo>(rt::Value(mail)); }

// May run again with another mail, so each part that depends on the mail is set anew. A value that
// is no mail leaves _rVo null and the parts as they were, and the handlers that send a request or
// open a profile then return at once.
void MailInfo::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    _rVo = value.as<MailSimpleVO>();
    if (!_rVo) return;
    // The nickname is another player's text: escaped before it goes into the link.
    fromName->setTextType(u"htmlText");
    // The order matters: the escape is applied to the bare nickname, then the colour and the link
    // are wrapped round it. Escaping the finished string would turn those tags into visible text
    // as well. A nickname "<b>" thus shows as these three characters.
    fromName->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(
        vo::item::ItemBasicVO::getColor(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(_rVo->from_nickname),
                                        u"2f70b4"),
        u"#"));
    fromName->setUnderline(true);
    content->setText(_rVo->body);
    // One portrait at a time: the loader of the mail shown before goes.
    if (_headLoader && _headLoader->parent()) _headLoader->parent()->removeChild(_headLoader);
    _headLoader = rt::make<components::GameLoader>(
        utils::ImgUrlUtil::ifNamed(&utils::ImgUrlUtil::getGeneralPic, _rVo->from_header), 48, 48, true, false);
    _headLoader->setName(u"headLoader");
    ui::Layout::of(Constants::UIC_INFORMATION(), u"MailInfo").place(_headLoader, u"roleHead", *roleHead, u"headLoader");
    // Only a relation mail offers the accept button. If the sender is already a friend, it stays
    // visible but disabled with the text "190534"; otherwise it can be clicked and reads "190126".
    // Both branches set the visibility, as the mail shown before may have been of the other kind.
    if (_rVo->category == MailSimpleVO::RELATION) {
        accept->setVisible(true);
        accept->setLabel(lang(_rVo->is_friend ? u"190534" : u"190126"));
        accept->setEnabled(!_rVo->is_friend);
    } else {
        accept->setVisible(false);
    }
}

void MailInfo::startup() {
    SinglePanel1::startup();
    // Drops what an earlier showing may have left, so that one click cannot send the same request
    // twice.
    _shownListeners.clear();
    _shownListeners.on(*mailBack, rt::MouseEvent::CLICK, this, &I::closeHandler);
    _shownListeners.on(*save, rt::MouseEvent::CLICK, this, &I::saveHandler);
    _shownListeners.on(*reply, rt::MouseEvent::CLICK, this, &I::replyHandler);
    _shownListeners.on(*accept, rt::MouseEvent::CLICK, this, &I::acceptHandler);
}

void MailInfo::reset() {
    SinglePanel1::reset();
    _shownListeners.clear();
    // Removes the portrait from the holder and then drops the reference, so the next setValue
    // finds no old loader to take out.
    roleHead->removeChildren();
    _headLoader = nullptr;
}

void MailInfo::closeHandler(rt::MouseEvent& e) { click_closeBtn(&e); }

void MailInfo::saveHandler(rt::MouseEvent&) {
    if (!_rVo) return;
    // A mail already archived gets a message instead of a second request.
    if (_rVo->archived) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"190304")), u"");
        return;
    }
    const auto& mails = model::InformationModelLocator::getInstance()->mailsVO;
    // The event takes a list of ids, so the one mail goes in as a list of one.
    auto ids = rt::make<rt::Array>();
    ids->push(rt::Value(_rVo->mail_id));
    // The page and the category come from the mailbox model, not from the mail, so they name the
    // list the player is looking at. A negative page is sent as 0, since the cast alone would wrap
    // it.
    const std::int32_t page = mails->currentPage();
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MN_INFORMATION, rt::make<events::information::mail::ArchiveMailEvent>(
                                       ids, static_cast<std::uint32_t>(page < 0 ? 0 : page), mails->category));
}

void MailInfo::replyHandler(rt::MouseEvent& e) {
    // The mail is held in a local before the panel closes, so the reply gets it whatever closing
    // does to _rVo.
    const auto mail = _rVo;
    click_closeBtn(&e);
    ReplyMail::show(rt::Value(mail));
}

void MailInfo::acceptHandler(rt::MouseEvent&) {
    // Sends the id of the sender, not of the mail, since the request is about the player.
    if (_rVo)
        mvc::control::MvcEventDispatcher::dispatchEvent(
            Constants::MN_INFORMATION, rt::make<events::information::friends::AcceptFriendEvent>(_rVo->from_id));
}

void MailInfo::nameHandler(rt::MouseEvent&) {
    if (!_rVo) return;
    // The mail gives only the sender's id for this, so a new record with just user_id set is
    // passed to the profile window.
    auto role = rt::make<vo::rank::RoleRankSimpleVO>();
    role->user_id = _rVo->from_id;
    rank::RankUserInfoWindow::show(rt::Value(role));
}

}  // namespace game::module::information::mail
