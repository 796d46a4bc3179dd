/*
 * Shows one report as a row and turns the clicks on it into events. setData keeps the report and
 * fills the fields from it; the click handlers later work from that same kept report and do
 * nothing while there is none. Requests leave through the event dispatcher, with the page and
 * filter read from the shared reports model at the moment of the click. Sharing spans three
 * handlers: linkHandler opens the chooser and starts a stage listener, and stageClickHandler or
 * removedHandler ends it, so _sharing and _stageListener must change together.
 */
#include "game/module/information/report/ReportItemList.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/information/report/ArchiveReportEvent.h"
#include "game/events/information/report/DeleteReportEvent.h"
#include "game/events/information/report/GetReportInfoEvent.h"
#include "game/events/information/report/RewardReportEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/fight/FightOpener.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/information/IInformation.h"
#include "game/module/information/MailboxTab.h"
#include "game/module/information/report/ReportHtml.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/information/report/ReportsVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/tween/TweenMax.h"

namespace game::module::information::report {

using R = ReportItemList;
RT_DEFINE_CLASS(ReportItemList, "game.module.information.report.ReportItemList") {
    c.constructible().var(u"readedText", &R::readedText).var(u"unreadText", &R::unreadText).var(u"receive", &R::receive);
}

using common::Constants;
using common::lang;
using vo::information::report::ReportSimpleVO;

namespace {

void dispatch(const char16_t* channel, const rt::Ref<rt::Event>& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(channel, e);
}

std::uint32_t reportPage() {
    return MailboxTab::unsignedPage(model::InformationModelLocator::getInstance()->reportsVO->currentPage());
}

rt::String reportFilter() { return model::InformationModelLocator::getInstance()->reportsVO->filter(); }

// Both flags count: a report without rewards never waits, and one with rewards stops waiting once
// is_taken is set.
bool rewardWaits(const ReportSimpleVO& report) { return report.is_rewards && !report.is_taken; }

// A battle id as it may go into an address: letters, digits, "_" and "-" only.
rt::String addressId(const rt::String& id) {
    // A null id is treated as an empty one. Characters outside the set are dropped, not replaced,
    // so "12/ab&c_3" becomes "12abc_3".
    std::u16string out;
    for (char16_t c : std::u16string_view(id.isNull() ? u"" : id.view()))
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'-')
            out += c;
    return rt::String(out);
}

}  // namespace

ReportItemList::ReportItemList() {
    setItemWidth(599);
    setItemHeight(59);
    using ui::Layout;
    const auto config = Layout::of(Constants::UIC_INFORMATION(), u"PublicMailUI/ReportItem");
    config.build(*this, *this, {Layout::Kind::Text, Layout::Kind::Button});
    // These fields are used without a null check from the next line on and again in setData, so
    // none of them may be null past this point.
    makeMissing({&summary, &fromNameAndTitle, &createTime, &detail, &archive, &delet, &receive});
    detail->setText(lang(u"190520"));
    archive->setText(lang(u"190515"));
    delet->setText(lang(u"190510"));
    receive->setHtmlText(u"<a href='event:#'>" + escape(lang(u"1300001")) + u"</a>");
    mailIcon = config.place(rt::make<rt::Sprite>(), u"mailIcon", *this, u"mailIcon");
    listenActions();
    _listeners.on(*receive, rt::MouseEvent::CLICK, this, &R::receiveHandler);
    _listeners.on(*this, rt::TextEvent::LINK, this, &R::linkHandler);
    _listeners.on(*summary, rt::TextEvent::LINK, this, &R::linkHandler);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &R::removedHandler);
}

void ReportItemList::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    // A value that is not a report leaves _report null. The method then writes none of its texts,
    // and the handlers ignore clicks until a report arrives.
    _report = value.as<ReportSimpleVO>();
    if (!_report) return;
    createTime->setText(_report->create_time);

    const auto [title, rest] = splitSummary(_report->summary);
    // The title is set twice. This first pass lets the field parse the filtered markup so that its
    // plain text can be read back; the second pass replaces it with the link.
    fromNameAndTitle->setHtmlText(reportHtml(title));
    fromNameAndTitle->setUnderline(true);
    // The title's plain text (the server's markup dropped) as the link that reads the report.
    const rt::String plain = fromNameAndTitle->rt::TextField::text();
    fromNameAndTitle->setHtmlText(u"<a href='event:#'>" + escape(plain) + u"</a>");

    // The row can be given another report later. Without this line a row whose summary was hidden
    // for a battle report would keep it hidden for the next trade report.
    summary->setVisible(true);
    if (_report->category == ReportSimpleVO::BATTLE) {
        const rt::String share = com::norrik::utils::MyString::getEventHtmlString(
            vo::item::ItemBasicVO::getColor(u"<u>" + escape(lang(u"200839")) + u"</u>", u"0b7200", false),
            gameUI::chatnew::ChatItem::BATTLE_SHARE);
        // The address is escaped as text, while the share link is markup and is joined on after
        // the escaping. A battle id of "77_a" gives the root address followed by "?fid=77_a" and
        // then the link.
        summary->setHtmlText(escape(common::CommonNew::getRootUrl() + u"?fid=" + addressId(_report->battle_id)) + share);
        if (common::CommonNew::language() == common::CommonNew::JP) summary->setVisible(false);
    } else {
        summary->setHtmlText(reportHtml(rest));
    }
    archive->setText(lang(_report->archived ? u"190529" : u"190515"));
    receive->setColor(rewardWaits(*_report) ? RECEIVE_WAITING : RECEIVE_NONE);

    while (mailIcon->numChildren() > 0) mailIcon->removeChildAt(0);
    const auto config = ui::Layout::of(Constants::UIC_INFORMATION(), u"PublicMailUI/ReportItem");
    // A category other than battle or trade falls through to the general report icon.
    const char16_t* icon = _report->category == ReportSimpleVO::BATTLE  ? u"mailBattle"
                           : _report->category == ReportSimpleVO::TRADE ? u"mailTrade"
                                                                         : u"mailReport";
    // A layout without a view for this icon leaves the holder empty, because the former icon has
    // already been removed above.
    if (!config.entry(icon).key(u"view").isEmpty()) config.view(icon, *mailIcon, u"icon");
    setRead(_report->is_read);
}

void ReportItemList::readHandler(rt::MouseEvent&) {
    if (!_report) return;
    const bool battle = _report->category == ReportSimpleVO::BATTLE;
    if (battle) {
        // The harbour screen and its tween may each be missing. A tween that exists is stopped
        // before the battle is shown.
        if (auto harbor = common::Common::ui()->iMainHarbor())
            if (auto tween = harbor->bossTweenMax()) tween->kill();
        fight::showFight(rt::null, _report->battle_id);
        // Playing the battle needs no request, so a battle already read ends here. Other
        // categories send the request below on each click, read or not.
        if (_report->is_read) return;
    }
    if (!_report->is_read) setRead(true);
    dispatch(Constants::MAIN, rt::make<events::information::report::GetReportInfoEvent>(_report->mail_id));
}

void ReportItemList::receiveHandler(rt::MouseEvent&) {
    // The field keeps its click listener while it is grey, so the colour alone does not stop a
    // request; this test does.
    if (!_report || !rewardWaits(*_report)) return;
    dispatch(Constants::MN_INFORMATION, rt::make<events::information::report::RewardReportEvent>(oneId(_report->mail_id), false));
}

void ReportItemList::archiveHandler(rt::MouseEvent&) {
    if (!_report) return;
    // The page and filter go along with the id, taken from the model now and not from when the row
    // was filled.
    dispatch(Constants::MN_INFORMATION, rt::make<events::information::report::ArchiveReportEvent>(
                                            oneId(_report->mail_id), reportPage(), reportFilter()));
}

void ReportItemList::deleteHandler(rt::MouseEvent&) {
    if (!_report) return;
    // A waiting reward turns the deletion into a message, and no event is sent.
    if (rewardWaits(*_report)) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"190521")), u"");
        return;
    }
    dispatch(Constants::MN_INFORMATION, rt::make<events::information::report::DeleteReportEvent>(
                                            oneId(_report->mail_id), reportPage(), reportFilter()));
}

void ReportItemList::linkHandler(rt::TextEvent& e) {
    if (!_report || e.text != gameUI::chatnew::ChatItem::BATTLE_SHARE) return;
    // The same handler listens on the summary and on the row around it. Stopping the event here
    // keeps one share click from being handled again as it bubbles up.
    e.stopPropagation();
    const auto& ui = common::Common::ui();
    if (auto mailbox = ui->iInformation()) mailbox->battleSharePanel(rt::Value(_report));
    // A second share click while the chooser is open offers the report again above, but must not
    // add a second stage listener.
    if (_sharing) return;
    // Without a stage there is nothing to listen to, so _sharing stays false and a later click can
    // try again.
    if (auto stage = ui->stage()) {
        _stageListener.on(*stage, rt::MouseEvent::CLICK, this, &R::stageClickHandler);
        _sharing = true;
    }
}

// The test looks at the markup of the whole clicked field, so a click anywhere on a text holding a
// share link counts, in this row or another. Other clicks drop the listener first and then close
// the chooser.
void ReportItemList::stageClickHandler(rt::MouseEvent& e) {
    // A click on a share link keeps the chooser open.
    if (auto field = dynamic_cast<display::GameTextField*>(e.target()))
        if (field->htmlText().indexOf(gameUI::chatnew::ChatItem::BATTLE_SHARE) >= 0) return;
    _stageListener.clear();
    _sharing = false;
    if (auto mailbox = common::Common::ui()->iInformation()) mailbox->closeBattleSharePanel();
}

void ReportItemList::removedHandler(rt::Event& e) {
    // Only the removal of the row itself ends the sharing state; an event that comes from a child
    // is ignored. The chooser is not closed here.
    if (e.target() != this) return;
    _stageListener.clear();
    _sharing = false;
}

}  // namespace game::module::information::report
