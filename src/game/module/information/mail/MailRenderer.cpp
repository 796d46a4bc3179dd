/*
 * Fills one row from a MailSimpleVO and turns clicks on it into events or panels. setData keeps
 * the mail in _mail, which the handlers read at click time, so a row acts on the mail it was last
 * given. Archive and delete also send the page from the shared model and the filter from the tab.
 * The row does not change the mail itself: new data has to come in through setData.
 */
#include "game/module/information/mail/MailRenderer.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/information/friend/AcceptFriendEvent.h"
#include "game/events/information/friend/FriendRejectEvent.h"
#include "game/events/information/mail/ArchiveMailEvent.h"
#include "game/events/information/mail/DeleteMailEvent.h"
#include "game/events/information/mail/GetMailInfoEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/information/mail/ReplyMail.h"
#include "game/module/information/mail/MailTab.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/information/mail/MailSimpleVO.h"
#include "game/vo/information/mail/MailsVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/TextEvent.h"

namespace game::module::information::mail {

using R = MailRenderer;
RT_DEFINE_CLASS(MailRenderer, "game.module.information.mail.MailRenderer") {
    c.constructible().var(u"reply", &R::reply).var(u"roleDetailText", &R::roleDetailText);
}

using common::Constants;
using common::lang;
namespace {

// The label is escaped before the row's own tags go around it. The key is what linkHandler later
// compares with the event's text, so both sides must use the same constant.
rt::String inviteLink(const char16_t* textId, const char16_t* key) {
    return com::norrik::utils::MyString::getEventHtmlString(
        vo::item::ItemBasicVO::getColor(u"<u>[" + MailRenderer::escape(lang(textId)) + u"]</u>", u"0b7200"), key);
}

void dispatch(const char16_t* channel, const rt::Ref<rt::Event>& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(channel, e);
}

}  // namespace

MailRenderer::MailRenderer() {
    setItemWidth(599);
    setItemHeight(60);
    using ui::Layout;
    const auto config = Layout::of(Constants::UIC_INFORMATION(), u"PublicMailUI/MailTab/list/MailRenderer");
    config.build(*this, *this, {Layout::Kind::Text, Layout::Kind::Button});
    // Has to come before the lines below, which use reply, summary and roleDetailText without a
    // null check.
    makeMissing({&summary, &fromNameAndTitle, &createTime, &detail, &reply, &archive, &delet, &roleDetailText});
    roleHead = rt::as<rt::Sprite>(config.view(u"roleHead", *this, u"roleHead"));
    if (!roleHead) {
        roleHead = rt::make<rt::Sprite>();
        roleHead->setName(u"roleHead");
        addChild(roleHead);
    }
    roleHead->setButtonMode(true);
    roleDetailText->setText(lang(u"200809"));
    listenActions();
    _listeners.on(*reply, rt::MouseEvent::CLICK, this, &R::replyHandler);
    _listeners.on(*roleHead, rt::MouseEvent::CLICK, this, &R::headHandler);
    _listeners.on(*summary, rt::TextEvent::LINK, this, &R::linkHandler);
    if (!common::CommonNew::canWriteMail()) reply->setVisible(false);
}

void MailRenderer::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    _mail = value.as<vo::information::mail::MailSimpleVO>();
    // An empty value leaves the old texts standing, but _mail is already null, so the handlers
    // send nothing.
    if (!_mail) return;
    // The portrait: a new loader over the frame, every earlier picture made transparent.
    for (std::int32_t i = 0; i < roleHead->numChildren(); ++i) roleHead->getChildAt(i)->setAlpha(0);
    auto loader = rt::make<components::GameLoader>(
        utils::ImgUrlUtil::ifNamed(&utils::ImgUrlUtil::getGeneralPic, _mail->from_header), 52, 52, true, false);
    loader->setX(5);
    loader->setY(4);
    roleHead->addChild(loader);
    head = loader;
    createTime->setText(_mail->create_time);

    // For example, "Gift", a carriage return and "Open it" give the title "Gift" and the rest
    // "Open it".
    const auto [title, rest] = splitSummary(_mail->summary);
    fromNameAndTitle->setHtmlText(escape(title));
    fromNameAndTitle->setUnderline(true);
    // The title's plain text (the server's markup dropped).
    rt::String plain = fromNameAndTitle->rt::TextField::text();
    // An empty title would leave a link with nothing to click, so a text made with the sender's
    // name takes its place.
    if (plain.isEmpty()) plain = utils::StringUtil::substitute(lang(u"190525"), _mail->from_nickname);
    // The text read back from the field is no longer escaped, so it is escaped again; a "<" in a
    // title would otherwise open a tag inside the link.
    fromNameAndTitle->setHtmlText(u"<a href='event:#'>" + escape(plain) + u"</a>");

    rt::String line = escape(rest);
    // This tests the friendship when the row is filled. linkHandler tests it once more, because it
    // can change before the click.
    if (_mail->category == vo::information::mail::MailSimpleVO::RELATION && !_mail->is_friend)
        line = line + inviteLink(u"200034", AGREE_ADD_FRIEND) + u"  " + inviteLink(u"200035", DENY_INVITE);
    summary->setHtmlText(line);

    detail->setText(lang(u"190520"));
    reply->setText(lang(u"190516"));
    delet->setText(lang(u"190510"));
    archive->setText(lang(_mail->archived ? u"190529" : u"190515"));
    setRead(_mail->is_read);
    // Moves the label to the last child index, above its siblings: with nine children it goes to
    // index 8.
    if (auto parent = roleDetailText->parent()) parent->setChildIndex(roleDetailText, parent->numChildren() - 1);
}

// The row turns read at once, without waiting for an answer. The mail's is_read is not written
// here, so the next setData shows whatever the model then holds. The request goes out for a mail
// already read as well, since this is how its content is opened.
void MailRenderer::readHandler(rt::MouseEvent&) {
    if (!_mail) return;
    if (!_mail->is_read) setRead(true);
    dispatch(Constants::MAIN, rt::make<events::information::mail::GetMailInfoEvent>(_mail->mail_id));
}

void MailRenderer::replyHandler(rt::MouseEvent&) {
    if (_mail) ReplyMail::show(rt::Value(_mail));
}

// Climbs from the row to the list and from there to the tab. Asking the tab also stores the filter
// in the model's category; the fallback only reads the shared choice.
rt::String MailRenderer::filter() const {
    if (auto list = parent())
        if (auto tab = rt::as<MailTab>(list->parent())) return tab->getSelectBtn();
    return MailTab::filterOf(MailTab::selectRadio());
}

namespace {

// Read at the moment of the click, so a request names the page the model is on then.
std::uint32_t mailPage() { return MailTab::unsignedPage(model::InformationModelLocator::getInstance()->mailsVO->currentPage()); }

}  // namespace

// The same event goes out whether or not the mail is archived; only the label set in setData
// differs.
void MailRenderer::archiveHandler(rt::MouseEvent&) {
    if (!_mail) return;
    dispatch(Constants::MN_INFORMATION,
             rt::make<events::information::mail::ArchiveMailEvent>(oneId(_mail->mail_id), mailPage(), filter()));
}

void MailRenderer::deleteHandler(rt::MouseEvent&) {
    if (!_mail) return;
    dispatch(Constants::MN_INFORMATION,
             rt::make<events::information::mail::DeleteMailEvent>(oneId(_mail->mail_id), mailPage(), filter()));
}

// Accepting names the sender by from_id, while refusing names the mail by its id as text. Someone
// who has become a friend meanwhile gives a message and no request. Other link texts are ignored.
void MailRenderer::linkHandler(rt::TextEvent& e) {
    if (!_mail) return;
    if (e.text == AGREE_ADD_FRIEND) {
        if (!_mail->is_friend)
            dispatch(Constants::MN_INFORMATION, rt::make<events::information::friends::AcceptFriendEvent>(_mail->from_id));
        else
            net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"190546")), u"");
    } else if (e.text == DENY_INVITE) {
        dispatch(Constants::MN_INFORMATION, rt::make<events::information::friends::FriendRejectEvent>(
                                                rt::numberToString(static_cast<double>(_mail->mail_id))));
    }
}

// The click is stopped before the mail is checked, so it stays with the portrait even in an empty
// row. The profile window gets a rank entry with only user_id filled in here.
void MailRenderer::headHandler(rt::MouseEvent& e) {
    e.stopPropagation();
    if (!_mail) return;
    auto role = rt::make<vo::rank::RoleRankSimpleVO>();
    role->user_id = _mail->from_id;
    rank::RankUserInfoWindow::show(rt::Value(role));
}

}  // namespace game::module::information::mail
