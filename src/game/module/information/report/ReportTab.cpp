/*
 * Runs the report page as a loop between the model and the events. A filter, a page flip or a
 * showing sends a request, and the page that arrives in the model's dataList comes back through
 * setList, which redraws the rows and decides which buttons fit. The shared model holds the page,
 * the filter and the selected row, while the chosen radio entry is static and outlives a showing.
 * startup and reset are a pair: what one binds and listens to, the other releases.
 */
#include "game/module/information/report/ReportTab.h"

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/information/report/DeleteReportEvent.h"
#include "game/events/information/report/GetReportsEvent.h"
#include "game/events/information/report/ReportReadCurrentPageEvent.h"
#include "game/events/information/report/RewardReportEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/information/report/ReportItemList.h"
#include "game/module/information/report/ReportRaido.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/information/report/ReportsVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"

namespace game::module::information::report {

using T = ReportTab;
RT_DEFINE_CLASS(ReportTab, "game.module.information.report.ReportTab") {
    c.constructible().var(u"oneGetBtn", &T::oneGetBtn).var(u"reportReadCPBtn", &T::reportReadCPBtn);
}

using common::Constants;
using common::lang;
using components::velmarComponents::events::ListEvent;
using gameUI::chatnew::ChatUserOptionTipPanel;
using vo::information::report::ReportSimpleVO;
using vo::information::report::ReportsVO;
using vo::item::ItemRadioSimpleVO;
namespace rev = events::information::report;

namespace {

void dispatch(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_INFORMATION, e); }

bool rewardWaits(const ReportSimpleVO& report) { return report.is_rewards && !report.is_taken; }

enum class Pick { All, Unread, RewardWaiting };

// The ids of the page's reports, in list order, of those the pick keeps.
rt::Ref<rt::Array> reportIds(const rt::Ref<utils::IHashMap>& map, Pick pick) {
    // With reports 11 to 14 on the page and just 12 unread, Unread gives one id, 12, and All gives
    // the four. An empty result is a valid answer, which callers test by its length.
    return ReportTab::idsOf<ReportSimpleVO>(map, [pick](const ReportSimpleVO& report) {
        if (pick == Pick::Unread) return !report.is_read;
        if (pick == Pick::RewardWaiting) return rewardWaits(report);
        return true;
    });
}

// The chat's option panel, hidden when it exists (a pending share chooser goes with the page).
void hideOptions() {
    if (auto options = ChatUserOptionTipPanel::existing()) options->removeEvent();
}

}  // namespace

rt::Ref<ItemRadioSimpleVO>& ReportTab::selectRadio() { return filterState<ReportTab>().selectRadio; }
rt::Ref<components::RadioButtonGroup>& ReportTab::group() { return filterState<ReportTab>().group; }

rt::String ReportTab::selectedFilter() { return filterOf(selectRadio()); }

ReportTab::ReportTab() {
    // The model must be set before build, which takes it as an argument.
    _vo = model::InformationModelLocator::getInstance()->reportsVO;
    // Each pair joins a label's text id to the filter value it stands for, the value
    // itemRadioSelectedHandler later reads from the entry.
    build(u"PublicMailUI/ReportList", _vo, ReportsVO::PAGE_NUM, &ReportItemList::staticClassInfo(),
          &ReportRaido::staticClassInfo(),
          {{u"1300005", ReportSimpleVO::FILTER_ALL}, {u"1300016", ReportSimpleVO::UNREAD},
           {u"1300006", ReportSimpleVO::FILTER_BATTLE}, {u"1300007", ReportSimpleVO::FILTER_TRADE},
           {u"110505", ReportSimpleVO::DISCOVER}, {u"1300009", ReportSimpleVO::FILTER_OTHER},
           {u"1300010", ReportSimpleVO::FILTER_ARCHIVE}},
          filterState<ReportTab>());
    reportReadCPBtn->setVisible(false);
    oneGetBtn->setVisible(false);
}

void ReportTab::startup() {
    GameSprite::startup();
    dataBind->bind();
    // The request below reads the filter back from the model, so the remembered choice has to be
    // written there first.
    _vo->filter(selectedFilter());
    // Page 0 means that no page has been chosen yet and is asked for as page 1; a model left at
    // page 3 asks for page 3 again.
    dispatch(rt::make<rev::GetReportsEvent>(unsignedPage(_vo->currentPage() == 0 ? 1 : _vo->currentPage()),
                                            _vo->filter()));
    // Clearing first keeps a second startup without a reset between from registering the handlers
    // twice, which would send each request twice.
    _shownListeners.clear();
    const auto on = [this](const auto& target, const rt::String& type, auto handler) {
        _shownListeners.on(*target, type, this, handler);
    };
    on(deleteCPBtn, rt::MouseEvent::CLICK, &T::deleteCPHandler);
    on(oneGetBtn, rt::MouseEvent::CLICK, &T::onOneGetBtn);
    on(backBtn, rt::MouseEvent::CLICK, &T::closeWindow);
    on(reportReadCPBtn, rt::MouseEvent::CLICK, &T::reportReadCPClickHandler);
    on(_checkBox, rt::MouseEvent::CLICK, &T::checkBoxClickHandler);
    _shownListeners.on(*_list, ListEvent::ITEM_SELECTED, this, &T::listSelected);
    _shownListeners.on(*_itemRadioList, ListEvent::ITEM_SELECTED, this, &T::itemRadioSelectedHandler);
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &T::pageChange);
}

void ReportTab::reset() {
    GameSprite::reset();
    clear();
    // Once unbound, a page that arrives while the tab is hidden no longer reaches setList.
    dataBind->unbind();
    reportReadCPBtn->setVisible(false);
    _checkBox->setVisible(false);
    _shownListeners.clear();
}

// Returns the tab to a state without a page. Both reset and setList start from it, so setList has
// to show just what the new page calls for, and a share chooser open over the old page goes with
// it.
void ReportTab::clear() {
    _list->setData(nullptr);
    hideOptions();
    reportReadCPBtn->setVisible(false);
    deleteCPBtn->setVisible(false);
    oneGetBtn->setVisible(false);
    _checkBox->setVisible(false);
}

void ReportTab::setList(const rt::Value& value) {
    clear();
    const auto map = value.as<utils::IHashMap>();
    _list->setData(map);
    deleteCPBtn->setVisible(false);
    oneGetBtn->setVisible(false);
    reportReadCPBtn->setVisible(false);
    // Filled only when there is a page. It stays null otherwise, so its use at the end has to come
    // after the return for a null map.
    rt::Ref<rt::Array> unread;
    if (!map) {
        noMail->setVisible(true);
    } else {
        unread = reportIds(map, Pick::Unread);
        oneGetBtn->setVisible(reportIds(map, Pick::RewardWaiting)->length() > 0);
    }
    // A null map counts as a total of 0, whatever total the model still holds.
    showArchiveRule(selectedFilter(), map ? _vo->total() : 0, _vo->max_archives);
    // Every page redraws the pager, an empty one too.
    showPager(*_vo);
    if (!map) return;
    setReportReadCPBtnVisible();
    noMail->setVisible(false);
    // Restores the row that listSelected noted in the model, since the list has just been given
    // new data.
    _list->setSelectedIndex(_vo->selectedIndex());
    // Example: page 2 under the "all" filter with reports 5 and 7 unread sends both ids with page
    // 2. When the page comes back with them read, the unread list is empty and no further request
    // follows. The unread filter is left out because there the button offers the same action.
    if (_checkBox->selected() && unread->length() > 0 && _vo->filter() != ReportSimpleVO::UNREAD)
        dispatch(rt::make<rev::ReportReadCurrentPageEvent>(unread, unsignedPage(_vo->currentPage()), _vo->filter()));
}

void ReportTab::setReportReadCPBtnVisible() {
    // The page is read from the model and not passed in, so the model must already hold it. The
    // button and the check box exclude each other: exactly one of them is visible afterwards.
    const bool offer = reportIds(_vo->dataList(), Pick::Unread)->length() > 0 && selectedFilter() == ReportSimpleVO::UNREAD;
    reportReadCPBtn->setVisible(offer);
    _checkBox->setVisible(!offer);
}

void ReportTab::listSelected(ListEvent&) { _vo->selectedIndex(_list->selectedIndex()); }

void ReportTab::deleteCPHandler(rt::MouseEvent&) {
    if (!pageLoaded(*_vo, u"1300012")) return;
    if (reportIds(_vo->dataList(), Pick::RewardWaiting)->length() > 0) {
        using components::Alert;
        // The question may outlast the tab. The weak reference makes an answer given after the tab
        // is gone do nothing.
        rt::Weak<ReportTab> weak(this);
        // Show returns at once and the deletion waits for the callback, hence the return after it.
        // Any answer but OK, a missing detail included, deletes nothing.
        Alert::show(lang(u"1300015"), Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
                    [weak](events::core::CloseEvent& e) {
                        auto tab = weak.lock();
                        if (tab && !e.detail.isNullish() && rt::toString(e.detail) == Alert::OK()) tab->delPage();
                    },
                    true, 0, u"alert3", u"");
        return;
    }
    delPage();
}

void ReportTab::delPage() {
    // The ids are gathered when this runs, so after a confirmed question they come from the page
    // the model holds at that moment.
    const auto ids = reportIds(_vo->dataList(), Pick::All);
    if (ids->length() == 0) return;
    dispatch(rt::make<rev::DeleteReportEvent>(ids, unsignedPage(_vo->currentPage()), _vo->filter()));
}

void ReportTab::readCurrentPage() {
    // The model's filter is brought in line with the chosen radio entry before the page is checked
    // and the request is built.
    _vo->filter(selectedFilter());
    if (!pageLoaded(*_vo, u"190533")) return;
    const auto ids = reportIds(_vo->dataList(), Pick::Unread);
    if (ids->length() == 0) return;
    dispatch(rt::make<rev::ReportReadCurrentPageEvent>(ids, unsignedPage(_vo->currentPage()), selectedFilter()));
}

void ReportTab::reportReadCPClickHandler(rt::MouseEvent&) { readCurrentPage(); }

void ReportTab::onOneGetBtn(rt::MouseEvent&) {
    // Takes just the reports whose reward still waits; with none left nothing is sent.
    const auto ids = reportIds(_list->data(), Pick::RewardWaiting);
    if (ids->length() == 0) return;
    dispatch(rt::make<rev::RewardReportEvent>(ids, false));
}

void ReportTab::pageChange(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    // The model has to learn the new page as well as the pager, because the delete and mark-read
    // requests take their page number from it.
    _vo->currentPage(e.currentPage);
    dispatch(rt::make<rev::GetReportsEvent>(unsignedPage(e.currentPage), selectedFilter()));
}

void ReportTab::itemRadioSelectedHandler(ListEvent& e) {
    // A null entry means there is no choice to act on, and the page stays as it is.
    const auto entry = chooseFilter(e, selectRadio());
    if (!entry) return;
    _vo->filter(rt::toString(entry->data));
    // A new filter starts at page 1, since the old page number counted through a different set of
    // reports.
    dispatch(rt::make<rev::GetReportsEvent>(1, _vo->filter()));
}

void ReportTab::battleSharePanel(const rt::Value& obj) {
    auto options = ChatUserOptionTipPanel::getInstance();
    // The panel is a shared one, so the options of its former use are cleared before the report
    // channels are set up.
    options->clearChatSendChannelOption();
    options->initReportBattleShareChannelOption();
    currentReportSimpleVO = obj.as<ReportSimpleVO>();
}

void ReportTab::closeBattleSharePanel() {
    // existing() is used instead of getInstance() so that closing never creates a panel just to
    // close it.
    if (auto options = ChatUserOptionTipPanel::existing()) options->removeEvent(rt::null);
}

}  // namespace game::module::information::report
