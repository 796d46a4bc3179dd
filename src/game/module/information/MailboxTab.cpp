/*
 * Carries the common working of the paged mailbox tabs. build fills the tab from its layout, then
 * makes the rows, pager, data binding, filter choices and check box. After that a derived tab
 * picks a filter through chooseFilter, and shows a received page with showPager and
 * showArchiveRule. The chosen entry lives in a FilterState shared by the tab class, not in the tab
 * itself.
 */
#include "game/module/information/MailboxTab.h"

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
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::information {

RT_DEFINE_CLASS(MailboxTab, "game.module.information.MailboxTab") {
    // The layout fills fields through this table, so the names must stay in step with the
    // layout's.
    c.var(u"noMail", &MailboxTab::noMail)
        .var(u"limitText", &MailboxTab::limitText)
        .var(u"deleteCPBtn", &MailboxTab::deleteCPBtn)
        .var(u"backBtn", &MailboxTab::backBtn);
}

using common::lang;
using components::velmarComponents::List;
using vo::information::report::ReportSimpleVO;
using vo::item::ItemRadioSimpleVO;

void MailboxTab::build(const rt::String& path, const rt::Ref<vo::PageData>& data, std::uint32_t pageSize,
                       const rt::ClassInfo* renderer, const rt::ClassInfo* radio, std::initializer_list<Choice> choices,
                       FilterState& filters) {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_INFORMATION(), path);
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Button, Layout::Kind::Text});
    // Comes after the layout build, which may have filled these fields, and before the first use
    // of either text below.
    for (auto* field : {&noMail, &limitText})
        if (ui::Layout::missing(*field)) {
            *field = rt::make<display::GameTextField>();
            addChild(*field);
        }
    _list = config.place(rt::make<List>(static_cast<std::int32_t>(pageSize), 1, renderer, 0, 0, u"", false), u"list",
                         *this, u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    dataBind = _bindings.setter(data, u"dataList", this, &MailboxTab::setList);
    // Unbound at once, so that page data arriving while the tab is not shown does not reach
    // setList.
    dataBind->unbind();
    noMail->setText(lang(u"190119"));
    // Needs _page to exist already, since it sets the pager to page 1 of 1.
    initItemRadioList(config, radio, choices, filters);
    const auto& style = common::CommonNew::config();
    // Without a configuration the check box is made with a null style.
    _checkBox = config.place(rt::make<components::CheckBox>(style ? style->getStyle(u"checkBox1") : rt::null),
                             u"checkBox", *this, u"checkBox");
    _checkBox->setLabel(lang(u"190545"));
    _checkBox->setVisible(false);
    limitText->setVisible(false);
}

void MailboxTab::initItemRadioList(const ui::Layout& config, const rt::ClassInfo* radio,
                                   std::initializer_list<Choice> choices, FilterState& filters) {
    // A new group replaces the one in the shared state each time a tab of the class is built.
    filters.group = rt::make<components::RadioButtonGroup>();
    auto map = rt::make<utils::HashMap>();
    for (const Choice& c : choices) {
        auto entry = rt::make<ItemRadioSimpleVO>(lang(c.label), rt::Value(c.filter));
        // Wrapped in rt::String so that the texts are compared, not the pointers. If no choice is
        // "UNREAD", selectRadio keeps what it held before.
        if (rt::String(c.filter) == ReportSimpleVO::UNREAD) filters.selectRadio = entry;
        map->add(rt::Value(entry));
    }
    _itemRadioList = config.place(rt::make<List>(1, 7, radio, 5, 10, u"", false), u"itemRadioList", *this,
                                  u"itemRadioList");
    _itemRadioList->setData(map);
    _page->setCurrentPage(1);
    _page->setPageNum(1);
}

rt::String MailboxTab::filterOf(const rt::Ref<ItemRadioSimpleVO>& chosen) {
    return chosen ? rt::toString(chosen->data) : rt::String(ReportSimpleVO::UNREAD);
}

rt::Ref<ItemRadioSimpleVO> MailboxTab::chooseFilter(components::velmarComponents::events::ListEvent& e,
                                                    rt::Ref<ItemRadioSimpleVO>& selectRadio) {
    // The event may carry the clicked row or the entry itself; a row is asked for its data first.
    const auto renderer = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    const auto entry = renderer ? renderer->data().as<ItemRadioSimpleVO>() : e.data.as<ItemRadioSimpleVO>();
    if (!entry) return nullptr;
    selectRadio = entry;
    // The page count under the new filter is not known yet, so the old one must not stay on show.
    _page->setPageNum(1);
    _page->setCurrentPage(1);
    return entry;
}

// A plain cast would turn -1 into 4294967295; here it becomes 0.
std::uint32_t MailboxTab::unsignedPage(std::int32_t page) { return static_cast<std::uint32_t>(page < 0 ? 0 : page); }

bool MailboxTab::pageLoaded(const vo::PageData& data, const char16_t* tip) {
    // A page count of 0 means no page has been loaded, so the caller should stop on false; the tip
    // has already been queued for the player.
    if (data.pageNum() >= 1) return true;
    net::ResultManager::getInstance()->addSingleData(rt::Value(lang(tip)), u"");
    return false;
}

void MailboxTab::showPager(const vo::PageData& data) {
    // The two values are raised to 1 separately: 0 of 0 shows as 1 of 1, and 0 of 3 as 1 of 3.
    // There is no upper limit here, so page 5 of 3 is passed on unchanged.
    _page->setPageNum(data.pageNum() < 1 ? 1 : data.pageNum());
    _page->setCurrentPage(data.currentPage() < 1 ? 1 : data.currentPage());
}

void MailboxTab::showArchiveRule(const rt::String& chosen, std::int32_t total, std::uint32_t maxArchives) {
    if (chosen == ReportSimpleVO::FILTER_ARCHIVE) {
        deleteCPBtn->setVisible(false);
        limitText->setVisible(true);
        // With a total of 12 and a limit of 50, the label is followed by "12 / 50".
        limitText->setHtmlText(lang(u"1300018") + rt::numberToString(total) + u" / " + rt::numberToString(maxArchives));
    } else {
        deleteCPBtn->setVisible(true);
        limitText->setVisible(false);
    }
}

void MailboxTab::checkBoxClickHandler(rt::MouseEvent&) {
    // Clearing the check box does nothing; entries already marked stay read.
    if (_checkBox->selected()) readCurrentPage();
}

void MailboxTab::closeWindow(rt::MouseEvent&) {
    // Closes all open windows through the UI manager, not just the mailbox.
    common::Common::ui()->closeAllWindow();
}

}  // namespace game::module::information
