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
        .var(u"noMail", &T::noMail)
        .var(u"limitText", &T::limitText)
        .var(u"writeBtn", &T::writeBtn)
        .var(u"deleteCPBtn", &T::deleteCPBtn)
        .var(u"backBtn", &T::backBtn)
        .var(u"mailtReadCPBtn", &T::mailtReadCPBtn)
        .var(u"filter_name", &T::filter_name);
}

using common::Constants;
using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::information::mail::MailSimpleVO;
using vo::information::report::ReportSimpleVO;
using vo::item::ItemRadioSimpleVO;

namespace {

struct Statics : rt::Object {
    rt::Ref<ItemRadioSimpleVO> selectRadio;
    rt::Ref<components::RadioButtonGroup> group;
};

Statics& statics() { return *rt::Singletons::instance<Statics>([] { return rt::make<Statics>(); }); }

void dispatch(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_INFORMATION, e); }

std::uint32_t unsignedPage(std::int32_t page) { return static_cast<std::uint32_t>(page < 0 ? 0 : page); }

// The ids of the page's mails, in list order (only the unread ones with unreadOnly).
rt::Ref<rt::Array> mailIds(const rt::Ref<utils::IHashMap>& map, bool unreadOnly) {
    auto ids = rt::make<rt::Array>();
    if (!map) return ids;
    for (std::int32_t i = 0; i < map->length(); ++i) {
        const auto mail = map->getValueByIndex(i).as<MailSimpleVO>();
        if (mail && (!unreadOnly || !mail->is_read)) ids->push(rt::Value(mail->mail_id));
    }
    return ids;
}

}  // namespace

rt::Ref<ItemRadioSimpleVO>& MailTab::selectRadio() { return statics().selectRadio; }
rt::Ref<components::RadioButtonGroup>& MailTab::group() { return statics().group; }

MailTab::MailTab() {
    using ui::Layout;
    _vo = model::InformationModelLocator::getInstance()->mailsVO;
    const auto config = Layout::of(Constants::UIC_INFORMATION(), u"PublicMailUI/MailTab");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Button, Layout::Kind::Text});
    for (auto* field : {&noMail, &limitText})
        if (ui::Layout::missing(*field)) {
            *field = rt::make<display::GameTextField>();
            addChild(*field);
        }
    _list = config.place(rt::make<List>(8, 1, &MailRenderer::staticClassInfo(), 0, 0, u"", false), u"list", *this, u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    dataBind = _bindings.setter(_vo, u"dataList", this, &MailTab::setList);
    dataBind->unbind();
    noMail->setText(lang(u"190119"));
    initItemRadioList();
    const auto& style = common::CommonNew::config();
    _checkBox = config.place(rt::make<components::CheckBox>(style ? style->getStyle(u"checkBox1") : rt::null),
                             u"checkBox", *this, u"checkBox");
    _checkBox->setLabel(lang(u"190545"));
    _checkBox->setVisible(false);
    mailtReadCPBtn->setVisible(false);
    limitText->setVisible(false);
    if (!common::CommonNew::canWriteMail()) writeBtn->setVisible(false);
}

void MailTab::initItemRadioList() {
    group() = rt::make<components::RadioButtonGroup>();
    auto map = rt::make<utils::HashMap>();
    struct Choice {
        const char16_t* label;
        const char16_t* filter;
    };
    for (const Choice& c : {Choice{u"1300005", ReportSimpleVO::FILTER_ALL}, Choice{u"1300016", ReportSimpleVO::UNREAD},
                            Choice{u"1300010", ReportSimpleVO::FILTER_ARCHIVE}}) {
        auto entry = rt::make<ItemRadioSimpleVO>(lang(c.label), rt::Value(c.filter));
        if (rt::String(c.filter) == ReportSimpleVO::UNREAD) selectRadio() = entry;
        map->add(rt::Value(entry));
    }
    const auto config = ui::Layout::of(Constants::UIC_INFORMATION(), u"PublicMailUI/MailTab");
    _itemRadioList = config.place(rt::make<List>(1, 7, &MailRaido::staticClassInfo(), 5, 10, u"", false),
                                  u"itemRadioList", *this, u"itemRadioList");
    _itemRadioList->setData(map);
    _page->setCurrentPage(1);
    _page->setPageNum(1);
}

rt::String MailTab::getSelectBtn() {
    const auto& chosen = selectRadio();
    const rt::String value = chosen ? rt::toString(chosen->data) : rt::String(ReportSimpleVO::UNREAD);
    _vo->category = value;
    return value;
}

void MailTab::showPager() {
    // The pager never shows page 0.
    _page->setPageNum(_vo->pageNum() < 1 ? 1 : _vo->pageNum());
    _page->setCurrentPage(_vo->currentPage() < 1 ? 1 : _vo->currentPage());
}

void MailTab::startup() {
    GameSprite::startup();
    dataBind->bind();
    if (_vo->currentPage() == 0) _vo->currentPage(1);
    dispatch(rt::make<events::information::mail::GetMailListEvent>(unsignedPage(_vo->currentPage()), getSelectBtn()));
    if (_vo->pageNum() == 0) _vo->pageNum(1);
    showPager();
    _shownListeners.clear();
    _shownListeners.on(*_list, ListEvent::ITEM_SELECTED, this, &T::listSelectedHandler);
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &T::pageChange);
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

void MailTab::setList(const rt::Value& value) {
    clear();
    const auto map = value.as<utils::IHashMap>();
    _list->setData(map);
    deleteCPBtn->setVisible(false);
    const rt::String chosen = selectRadio() ? rt::toString(selectRadio()->data) : rt::String(ReportSimpleVO::UNREAD);
    rt::Ref<rt::Array> unread;
    if (!map) {
        mailtReadCPBtn->setVisible(false);
        noMail->setVisible(true);
    } else {
        setReportReadCPBtnVisible();
        noMail->setVisible(false);
        unread = mailIds(map, true);
    }
    // The archive counter under "ARCHIVE" (also for an empty page); the delete button elsewhere.
    if (chosen == ReportSimpleVO::FILTER_ARCHIVE) {
        deleteCPBtn->setVisible(false);
        limitText->setVisible(true);
        limitText->setHtmlText(lang(u"1300018") + rt::numberToString(map ? _vo->total() : 0) + u" / " +
                               rt::numberToString(_vo->max_archives));
    } else {
        deleteCPBtn->setVisible(true);
        limitText->setVisible(false);
    }
    // Every page redraws the pager, an empty one too.
    showPager();
    if (!map) return;
    _list->setSelectedIndex(_vo->selectedIndex());
    listSelected();
    if (_checkBox->selected() && unread->length() > 0 && filter_name != ReportSimpleVO::UNREAD)
        dispatch(rt::make<events::information::mail::MailReadCurrentPageEvent>(unread, unsignedPage(_vo->currentPage()),
                                                                               filter_name));
}

void MailTab::setReportReadCPBtnVisible() {
    filter_name = selectRadio() ? rt::toString(selectRadio()->data) : rt::String(ReportSimpleVO::UNREAD);
    const bool offer = mailIds(_vo->dataList(), true)->length() > 0 && filter_name == ReportSimpleVO::UNREAD;
    mailtReadCPBtn->setVisible(offer);
    _checkBox->setVisible(!offer);
}

void MailTab::listSelected() { _vo->selectedIndex(_list->selectedIndex()); }

void MailTab::listSelectedHandler(ListEvent&) { listSelected(); }

void MailTab::deleteCPHandler(rt::MouseEvent&) {
    if (_vo->pageNum() < 1) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"190408")), u"");
        return;
    }
    const auto ids = mailIds(_vo->dataList(), false);
    if (ids->length() == 0) return;
    dispatch(rt::make<events::information::mail::DeleteMailEvent>(ids, unsignedPage(_vo->currentPage()), getSelectBtn()));
}

void MailTab::readCurrentPage() {
    if (_vo->pageNum() < 1) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"190532")), u"");
        return;
    }
    const auto ids = mailIds(_vo->dataList(), true);
    if (ids->length() == 0) return;
    const rt::String chosen = selectRadio() ? rt::toString(selectRadio()->data) : rt::String(ReportSimpleVO::UNREAD);
    dispatch(rt::make<events::information::mail::MailReadCurrentPageEvent>(ids, unsignedPage(_vo->currentPage()), chosen));
}

void MailTab::mailReadCPClickHandler(rt::MouseEvent&) { readCurrentPage(); }

void MailTab::checkBoxClickHandler(rt::MouseEvent&) {
    if (_checkBox->selected()) readCurrentPage();
}

void MailTab::pageChange(events::core::PageEvent& e) {
    _vo->currentPage(e.currentPage);
    dispatch(rt::make<events::information::mail::GetMailListEvent>(unsignedPage(e.currentPage), getSelectBtn()));
}

void MailTab::itemRadioSelectedHandler(ListEvent& e) {
    const auto renderer = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    const auto entry = renderer ? renderer->data().as<ItemRadioSimpleVO>() : e.data.as<ItemRadioSimpleVO>();
    if (!entry) return;
    selectRadio() = entry;
    _page->setPageNum(1);
    _page->setCurrentPage(1);
    dispatch(rt::make<events::information::mail::GetMailListEvent>(unsignedPage(_page->currentPage()), getSelectBtn()));
}

void MailTab::writeClickHandler(rt::MouseEvent&) { ReplyMail::show(rt::null); }

void MailTab::closeWindow(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

}  // namespace game::module::information::mail
