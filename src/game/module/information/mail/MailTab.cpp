/*
 * Ties the shared MailsVO page model to the list, the pager and the buttons. User actions send
 * events with a page number and a filter; the resulting page arrives through the bound dataList in
 * setList, which refills the rows and decides what is shown. The filter choice sits in static
 * state that the radio rows write and the mail rows read. startup binds and listens, and reset
 * undoes both, so the handlers run only between the two.
 */
#include "game/module/information/mail/MailTab.h"

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/information/mail/DeleteMailEvent.h"
#include "game/events/information/mail/GetMailListEvent.h"
#include "game/events/information/mail/MailReadCurrentPageEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/information/mail/ReplyMail.h"
#include "game/module/information/mail/MailRaido.h"
#include "game/module/information/mail/MailRenderer.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/information/mail/MailSimpleVO.h"
#include "game/vo/information/mail/MailsVO.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"

namespace game::module::information::mail {

using T = MailTab;
RT_DEFINE_CLASS(MailTab, "game.module.information.mail.MailTab") {
    c.constructible()
        .var(u"writeBtn", &T::writeBtn)
        .var(u"mailtReadCPBtn", &T::mailtReadCPBtn)
        .var(u"filter_name", &T::filter_name);
}

using common::Constants;
using common::lang;
using components::velmarComponents::events::ListEvent;
using vo::information::mail::MailSimpleVO;
using vo::information::mail::MailsVO;
using vo::information::report::ReportSimpleVO;
using vo::item::ItemRadioSimpleVO;

namespace {

void dispatch(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_INFORMATION, e); }

// The ids of the page's mails, in list order (only the unread ones with unreadOnly).
rt::Ref<rt::Array> mailIds(const rt::Ref<utils::IHashMap>& map, bool unreadOnly) {
    // With ids 7 (read), 8 and 9 (unread), false gives 7, 8, 9 and true gives 8, 9.
    return MailTab::idsOf<MailSimpleVO>(map, [unreadOnly](const MailSimpleVO& mail) { return !unreadOnly || !mail.is_read; });
}

}  // namespace

// Returns a reference so that MailRaido::setData can replace the chosen entry in place.
rt::Ref<ItemRadioSimpleVO>& MailTab::selectRadio() { return filterState<MailTab>().selectRadio; }
rt::Ref<components::RadioButtonGroup>& MailTab::group() { return filterState<MailTab>().group; }

MailTab::MailTab() {
    // Set before build, which takes the model as an argument.
    _vo = model::InformationModelLocator::getInstance()->mailsVO;
    // Each pair joins the text id of a filter choice to the value that requests carry for it.
    build(u"PublicMailUI/MailTab", _vo, MailsVO::PAGE_NUM, &MailRenderer::staticClassInfo(),
          &MailRaido::staticClassInfo(),
          {{u"1300005", ReportSimpleVO::FILTER_ALL}, {u"1300016", ReportSimpleVO::UNREAD},
           {u"1300010", ReportSimpleVO::FILTER_ARCHIVE}},
          filterState<MailTab>());
    // Stays hidden until a page has arrived and setReportReadCPBtnVisible can count its unread
    // mails.
    mailtReadCPBtn->setVisible(false);
    if (!common::CommonNew::canWriteMail()) writeBtn->setVisible(false);
}

// More than a getter: it keeps the model's category equal to the filter being requested. Code that
// only needs the value calls filterOf and leaves the model alone.
rt::String MailTab::getSelectBtn() {
    const rt::String value = filterOf(selectRadio());
    _vo->category = value;
    return value;
}

void MailTab::startup() {
    GameSprite::startup();
    // Bound before the request goes out, so that its answer finds setList listening.
    dataBind->bind();
    // Raised before the request, so a fresh model asks for page 1 and not page 0.
    if (_vo->currentPage() == 0) _vo->currentPage(1);
    dispatch(rt::make<events::information::mail::GetMailListEvent>(unsignedPage(_vo->currentPage()), getSelectBtn()));
    if (_vo->pageNum() == 0) _vo->pageNum(1);
    showPager(*_vo);
    // Drops listeners left from an earlier showing; without this, a second startup with no reset
    // between would make one click act twice.
    _shownListeners.clear();
    _shownListeners.on(*_list, ListEvent::ITEM_SELECTED, this, &T::listSelectedHandler);
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &T::pageChange);
    // Puts the button listeners into the same set as the others, so reset removes them together.
    const auto on = [this](const auto& target, const rt::String& type, auto handler) {
        _shownListeners.on(*target, type, this, handler);
    };
    on(deleteCPBtn, rt::MouseEvent::MOUSE_DOWN, &T::deleteCPHandler);
    on(backBtn, rt::MouseEvent::MOUSE_DOWN, &T::closeWindow);
    on(writeBtn, rt::MouseEvent::CLICK, &T::writeClickHandler);
    on(mailtReadCPBtn, rt::MouseEvent::CLICK, &T::mailReadCPClickHandler);
    on(_checkBox, rt::MouseEvent::CLICK, &T::checkBoxClickHandler);
    _shownListeners.on(*_itemRadioList, ListEvent::ITEM_SELECTED, this, &T::itemRadioSelectedHandler);
}

// The model's page number and the chosen filter are left as they are, and the next startup asks
// with them again.
void MailTab::reset() {
    GameSprite::reset();
    clear();
    _checkBox->setVisible(false);
    mailtReadCPBtn->setVisible(false);
    dataBind->unbind();
    _shownListeners.clear();
}

void MailTab::clear() {
    mailtReadCPBtn->setVisible(false);
    _checkBox->setVisible(false);
    _list->setData(nullptr);
}

// Takes a new page, where a null map means there are no mails. The rows are cleared first, so
// nothing of the previous page remains while the buttons are decided.
void MailTab::setList(const rt::Value& value) {
    clear();
    const auto map = value.as<utils::IHashMap>();
    _list->setData(map);
    deleteCPBtn->setVisible(false);
    const rt::String chosen = filterOf(selectRadio());
    rt::Ref<rt::Array> unread;
    if (!map) {
        mailtReadCPBtn->setVisible(false);
        noMail->setVisible(true);
    } else {
        // Also sets filter_name, which the automatic reading at the end tests and sends, so it
        // must run before that.
        setReportReadCPBtnVisible();
        noMail->setVisible(false);
        unread = mailIds(map, true);
    }
    showArchiveRule(chosen, map ? _vo->total() : 0, _vo->max_archives);
    // Every page redraws the pager, an empty one too.
    showPager(*_vo);
    if (!map) return;
    // Restores the row remembered in the model, then writes the list's own index back so that the
    // two agree.
    _list->setSelectedIndex(_vo->selectedIndex());
    listSelected();
    // With the box ticked under "ALL" and two unread mails out of four, one event carries those
    // two ids. A page that comes back with none unread sends nothing, which ends the exchange.
    // Under "UNREAD" the tick is ignored and marking is left to the button.
    if (_checkBox->selected() && unread->length() > 0 && filter_name != ReportSimpleVO::UNREAD)
        dispatch(rt::make<events::information::mail::MailReadCurrentPageEvent>(unread, unsignedPage(_vo->currentPage()),
                                                                               filter_name));
}

// Exactly one of the two controls is shown afterwards. Three unread mails under "UNREAD" give the
// button; the same three under "ALL", or none under "UNREAD", give the check box.
void MailTab::setReportReadCPBtnVisible() {
    filter_name = filterOf(selectRadio());
    const bool offer = mailIds(_vo->dataList(), true)->length() > 0 && filter_name == ReportSimpleVO::UNREAD;
    mailtReadCPBtn->setVisible(offer);
    _checkBox->setVisible(!offer);
}

void MailTab::listSelected() { _vo->selectedIndex(_list->selectedIndex()); }

void MailTab::listSelectedHandler(ListEvent&) { listSelected(); }

// Takes the ids of read and unread mails alike. A page that is not loaded or holds no mails sends
// no request.
void MailTab::deleteCPHandler(rt::MouseEvent&) {
    if (!pageLoaded(*_vo, u"190408")) return;
    const auto ids = mailIds(_vo->dataList(), false);
    if (ids->length() == 0) return;
    dispatch(rt::make<events::information::mail::DeleteMailEvent>(ids, unsignedPage(_vo->currentPage()), getSelectBtn()));
}

void MailTab::readCurrentPage() {
    if (!pageLoaded(*_vo, u"190532")) return;
    const auto ids = mailIds(_vo->dataList(), true);
    if (ids->length() == 0) return;
    dispatch(rt::make<events::information::mail::MailReadCurrentPageEvent>(ids, unsignedPage(_vo->currentPage()),
                                                                           filterOf(selectRadio())));
}

void MailTab::mailReadCPClickHandler(rt::MouseEvent&) { readCurrentPage(); }

// The model gets the new page first, because the mail rows read it from there for their own
// requests.
void MailTab::pageChange(events::core::PageEvent& e) {
    _vo->currentPage(e.currentPage);
    dispatch(rt::make<events::information::mail::GetMailListEvent>(unsignedPage(e.currentPage), getSelectBtn()));
}

// chooseFilter has to run before getSelectBtn, which reads the shared choice. When it returns
// false, no request is made.
void MailTab::itemRadioSelectedHandler(ListEvent& e) {
    if (!chooseFilter(e, selectRadio())) return;
    dispatch(rt::make<events::information::mail::GetMailListEvent>(unsignedPage(_page->currentPage()), getSelectBtn()));
}

// Without a mail the writing panel opens for a new letter and hides its accept button.
void MailTab::writeClickHandler(rt::MouseEvent&) { ReplyMail::show(rt::null); }

}  // namespace game::module::information::mail
