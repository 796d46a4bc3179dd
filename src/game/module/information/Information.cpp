/*
 * Builds the mailbox window from its three tabs and passes outside requests on to them. onCreated
 * makes the tabs, and the battle share calls go straight to the report tab, so they need onCreated
 * to have run. Mail writing bypasses the tabs and goes to its own panel.
 */
#include "game/module/information/Information.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/information/friend/FriendTab.h"
#include "game/module/information/mail/MailTab.h"
#include "game/module/information/mail/ReplyMail.h"
#include "game/module/information/report/ReportTab.h"
#include "game/vo/information/mail/MailSimpleVO.h"
#include "game/vo/information/report/ReportSimpleVO.h"

namespace game::module::information {

RT_DEFINE_CLASS(Information, "game.module.information.Information") { c.implements<IInformation>().staticInstance(); }

using common::WindowName;

Information::Information(Token)
    : TabWindow(common::lang(u"190000"), npcOf(common::Constants::UIC_ITEM()),
                WindowName::INFORMATION_WINDOW) {}

void Information::onCreated(Token) {
    _reportTab = rt::make<report::ReportTab>();
    _friendTab = rt::make<friends::FriendTab>();
    _mailTab = rt::make<mail::MailTab>();
    using common::lang;
    addPanel(_reportTab, WindowName::INFORMATION_REPORT_TAB, lang(u"190100"), lang(u"190131"), true);
    addPanel(_friendTab, WindowName::INFORMATION_FRIEND_TAB, lang(u"190200"), lang(u"190201"), true);
    addPanel(_mailTab, WindowName::INFORMATION_MAIL_TAB, lang(u"190300"), lang(u"190544"), true);
}

void Information::switchPanel(const rt::Ref<display::GameSprite>& value) {
    TabWindow::switchPanel(value);
    // A null panel leaves tabName at the last tab switched to.
    if (value) model::InformationModelLocator::getInstance()->tabName = value->name();
}

void Information::initWriteName(const rt::String& value) {
    auto mail = rt::make<vo::information::mail::MailSimpleVO>();
    // The writing panel takes a mail to answer, so the recipient is set as the sender of a fresh
    // mail; no other field is filled in here.
    mail->from_nickname = value;
    // This is the ReplyMail of the mail namespace, not the class of the same name directly in
    // information.
    mail::ReplyMail::show(rt::Value(mail));
}

void Information::battleSharePanel(const rt::Value& obj) { _reportTab->battleSharePanel(obj); }

rt::Ref<vo::information::report::ReportSimpleVO> Information::getCurrentReport() const {
    return _reportTab->getCurrentReport();
}

void Information::closeBattleSharePanel() { _reportTab->closeBattleSharePanel(); }

}  // namespace game::module::information
