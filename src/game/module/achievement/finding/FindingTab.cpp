/*
 * Runs the miracle catalogue tab as a chain of choices held in the shared FindingVO: category,
 * then class, then single miracle. Clicks write a choice to the model, and the bindings made in
 * the constructor call the matching change method, which redraws its part and may make the next
 * choice down. FindingMakeup draws the class and reports a region through
 * findingSimpleSelectedHandler. The bindings work between startup and reset, so the model must be
 * written while they are bound for the screen to follow. Reporting and collecting are sent out as
 * events and change nothing here directly.
 */
#include "game/module/achievement/finding/FindingTab.h"

#include <cmath>

#include "com/norrik/utils/MyDisplayObject.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/information/finding/GetFindingDataEvent.h"
#include "game/events/information/finding/GetFindingRewardEvent.h"
#include "game/events/information/finding/ReportFindingEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/achievement/finding/FindingItem.h"
#include "game/module/achievement/finding/FindingMakeup.h"
#include "game/module/achievement/finding/FindingRaido.h"
#include "game/module/gameUI/result/ResultItemMiracleNotifyTipPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/IHashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/information/finding/FindingCatalogVO.h"
#include "game/vo/information/finding/FindingClassVO.h"
#include "game/vo/information/finding/FindingLoginVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "game/vo/information/finding/FindingVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"

namespace game::module::achievement::finding {

using P = FindingTab;
// The constructor uses these members right after _local1.build without assigning them: build fills
// them through the names registered here, so a name must stay equal to the one in the layout.
RT_DEFINE_CLASS(FindingTab, "game.module.achievement.finding.FindingTab") {
    c.var(u"reportBtn", &P::reportBtn)
        .var(u"backBtn", &P::backBtn)
        .var(u"receiveBtn", &P::receiveBtn)
        .var(u"categoryText", &P::categoryText)
        .var(u"introText", &P::introText)
        .var(u"reportedText", &P::reportedText)
        .var(u"completeText", &P::completeText)
        .var(u"receiveText", &P::receiveText);
}

using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::information::finding::FindingCatalogVO;
using vo::information::finding::FindingClassVO;
using vo::information::finding::FindingLoginVO;
using vo::information::finding::FindingSimpleVO;
using vo::information::finding::FindingVO;

// Shared by every radio row and replaced when a tab is constructed. It must exist before a row is
// given its data.
rt::Ref<components::RadioButtonGroup> FindingTab::group;
// The category that page flips and region clicks work on. Null stands for "All" in chosenClasses
// and lets the first radio row that is filled claim the choice.
rt::Ref<FindingCatalogVO> FindingTab::selectRadio;

// Builds the parts and declares the bindings but loads no data; that waits for startup.
FindingTab::FindingTab() {
    _local1 = ui::Layout::of(common::Constants::UIC_ACHIEVEMENT(), u"FindingView");
    _local1.build(*this, *this,
                  {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Button, ui::Layout::Kind::Text});
    // The lists make their rows from the class info given here; the radio list is filled once by
    // initRadios, the class list anew for each page.
    findingRadioList = _local1.place(rt::make<List>(1, 5, &FindingRaido::staticClassInfo(), 0, 5), u"findingRaido", *this,
                                     u"findingRadioList");
    _list = _local1.place(rt::make<List>(pageEachNum, 1, &FindingItem::staticClassInfo(), 0, 4), u"list", *this, u"list");
    _page = _local1.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
    _rewardIcon = _local1.place(rt::make<rt::Sprite>(), u"rewardIcon", *this, u"rewardIcon");
    _findMakeup = rt::make<FindingMakeup>();
    _findMakeup->setName(u"findMakeup");
    _findMakeup->setX(180);
    _findMakeup->setY(52);
    addChild(_findMakeup);
    group = rt::make<components::RadioButtonGroup>();
    _vo = model::InformationModelLocator::getInstance()->findingVO;
    _bindings.setter(_vo->findingList, u"showList", this, &P::setList);
    _bindings.setter(_vo, u"selectFindingSimple", this, &P::selectFindingSimpleChange);
    _bindings.setter(_vo, u"selectFindingClass", this, &P::selectFindingClassChange);
    _bindings.setter(_vo, u"selectFindingCatalog", this, &P::selectFindingCatalogChange);
    // The setters are declared once and switched off straight away, so a model change does not
    // reach a tab that is not shown. startup switches them on and reset off again.
    _bindings.unbind();
    receiveText->setText(common::lang(u"1300014"));
    reportedText->setHtmlText(common::lang(u"190505"));
    // The state texts share the buttons' place, and the reward line may reach under them: both
    // let a tap through to the button there.
    for (const auto& t : {receiveText, reportedText}) t->setMouseEnabled(false);
    _rewardIcon->setMouseEnabled(false);
    _rewardIcon->setMouseChildren(false);
    reportBtn->setVisible(false);
    receiveBtn->setVisible(false);
    reportedText->setVisible(false);
    receiveText->setVisible(false);
}

// The bindings are on before the data request goes out, so an answer that arrives at once already
// finds them. The listeners go into _shownListeners, which reset empties; showing the tab again
// therefore does not double them.
void FindingTab::startup() {
    GameSprite::startup();
    if (gameUI::result::ResultItemMiracleNotifyTipPanel::exists())
        gameUI::result::ResultItemMiracleNotifyTipPanel::getInstance()->removeEvent();
    _bindings.bind();
    if (!_isInit) initRadios();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_INFORMATION,
                                                    rt::make<events::information::finding::GetFindingDataEvent>());
    _shownListeners.on(*_list, ListEvent::ITEM_SELECTED, this, &P::listItemClick);
    _shownListeners.on(*findingRadioList, ListEvent::ITEM_SELECTED, this, &P::radioItemClick);
    _shownListeners.on(*backBtn, rt::MouseEvent::CLICK, this, &P::backHandler);
    _shownListeners.on(*reportBtn, rt::MouseEvent::CLICK, this, &P::reportHandler);
    _shownListeners.on(*receiveBtn, rt::MouseEvent::CLICK, this, &P::receiveHandler);
    _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &P::pageChangeHandler);
}

// The choices are set to null while the bindings are still on, and that order matters: the change
// methods then run with null, and it is selectFindingClassChange that hides the receive button,
// which neither this method nor clear does. Unbinding comes after that.
void FindingTab::reset() {
    com::norrik::utils::MyDisplayObject::removeAllChildren(_rewardIcon);
    clear();
    selectRadio = nullptr;
    _vo->selectFindingClass(nullptr);
    _vo->selectFindingSimple(nullptr);
    receiveText->setVisible(false);
    _bindings.unbind();
    _shownListeners.clear();
    mId = 0;
    GameSprite::reset();
}

// Runs on the first startup and puts "All" ahead of the model's categories. The "All" entry gets
// no total of its own; selectFindingCatalogChange takes that figure from the model instead.
void FindingTab::initRadios() {
    _isInit = true;
    auto map = rt::make<utils::HashMap>();
    auto all = rt::make<FindingCatalogVO>();
    all->category = FindingVO::ALL;
    map->add(rt::Value(all));
    if (_vo->categories) {
        for (const rt::Value& v : _vo->categories->items()) {
            const auto login = v.as<FindingLoginVO>();
            if (!login) continue;
            auto entry = rt::make<FindingCatalogVO>();
            entry->category = login->title;
            entry->total(static_cast<std::int32_t>(login->total));
            map->add(rt::Value(entry));
        }
    }
    findingRadioList->setData(map);
}

// Empties what depends on the category. The reward line, the receive button and its text belong to
// the class and are handled where the class changes.
void FindingTab::clear() {
    _findMakeup->clear();
    _list->setData(nullptr);
    introText->setText(u"");
    reportedText->setVisible(false);
    reportBtn->setVisible(false);
}

// An empty or missing map empties the list and leaves the chosen class as it is.
void FindingTab::setList(const rt::Value& value) {
    _list->setData(value.as<utils::HashMap>());
    if (value.as<utils::HashMap>() && value.as<utils::HashMap>()->length()) listSelected();
}

// The classes of the chosen category, from every page. The result can be null when nothing is
// filed under it, so callers check.
rt::Ref<utils::IHashMap> FindingTab::chosenClasses() const {
    const auto catalog = _vo->getFindingDict(selectRadio ? selectRadio->category : rt::String(FindingVO::ALL));
    return catalog ? catalog->dataList() : nullptr;
}

// Shows a category: its counts, its pages, one page of classes and a chosen class. The old class
// is dropped first, since listSelected would otherwise keep it instead of taking the first row of
// the new list.
void FindingTab::selectFindingCatalogChange(const rt::Value& value) {
    clear();
    reportedText->setVisible(false);
    reportBtn->setVisible(false);
    _vo->selectFindingClass(nullptr);
    const auto catalog = value.as<FindingCatalogVO>();
    if (!catalog) return;
    const bool all = catalog->category == FindingVO::ALL;
    const auto filed = _vo->getFindingDict(all ? rt::String(FindingVO::ALL) : catalog->category);
    const double found = filed ? filed->currentFindding() : 0;
    const double total = all ? _vo->total() : catalog->total();
    categoryText->setText(
        utils::StringUtil::substitute(common::lang(all ? u"190506" : u"190507"), rt::Value(found), rt::Value(total)));
    // Percent with one decimal, cut and not rounded: 37 of 120 gives 308.33, floored to 308, shown
    // as 30.8%. Cutting keeps 1999 of 2000 at 99.9%, so 100% means complete. A total of 0 gives 0
    // and avoids the division.
    const double percent = total > 0 ? std::floor(found / total * 1000) / 10 : 0;
    completeText->setHtmlText(rt::toString(rt::Value(percent)) + u"%");
    if (_page->currentPage() == 0 || _page->pageNum() == 0) {
        _page->setPageNum(1);
        _page->setCurrentPage(1);
    }
    const auto classes = filed ? filed->dataList() : nullptr;
    if (!classes || classes->length() == 0) {
        _list->setData(nullptr);
        _page->setPageNum(1);
        _page->setCurrentPage(1);
        return;
    }
    const std::int32_t pages = utils::PagesUtil::pageCount(classes->length(), pageEachNum);
    // A category with fewer pages pulls the page back: page 4 with 2 pages becomes 2.
    const std::int32_t current = std::min(_page->currentPage(), pages);
    _page->setPageNum(pages);
    _page->setCurrentPage(current);
    // A nonzero mId asks for a jump to that miracle. getIndexById also chooses the miracle and its
    // class, which listSelected below then keeps. The request is used up here, found or not.
    if (mId != 0) {
        const std::int32_t k = getIndexById(mId);
        // From an index counted from 0 to a page counted from 1. With 8 rows a page, index 7 gives
        // 15 / 8 = 1 and index 8 gives 16 / 8 = 2.
        if (k >= 0) _page->setCurrentPage((k + pageEachNum) / pageEachNum);
        mId = 0;
    }
    // Filled after the page is settled, as the slice is cut by the current page.
    _list->setData(utils::PagesUtil::getCurrentPageData(classes, pageEachNum, _page->currentPage()));
    listSelected();
}

// Makes list and model agree: a class already chosen in the model is marked in the list, otherwise
// the first row is chosen and written to the model, whose binding then draws it. An empty list
// changes no choice.
void FindingTab::listSelected() {
    introText->setText(u"");
    if (!_list->data() || _list->data()->length() == 0) return;
    if (const auto chosen = _vo->selectFindingClass()) {
        _list->setSelectedItem(rt::Value(chosen));
    } else {
        _list->setSelectedIndex(0);
        _vo->selectFindingClass(_list->selectedItem().as<FindingClassVO>());
    }
}

// Looks for the miracle through the classes filed under "All" and returns the position of its
// class, or -1. It does more than look: a hit is also written to the model as the chosen miracle
// and class. The break leaves the inner loop alone, so if several classes held the id the last one
// would count.
std::int32_t FindingTab::getIndexById(std::uint32_t id) {
    const auto all = _vo->getFindingDict(FindingVO::ALL);
    const auto classes = all ? all->dataList() : nullptr;
    if (!classes) return -1;
    std::int32_t index = -1;
    for (std::int32_t i = 0; i < classes->length(); ++i) {
        const auto cls = classes->getValueByIndex(i).as<FindingClassVO>();
        if (!cls || !cls->findingsHashMap) continue;
        for (const rt::Value& v : cls->findingsHashMap->arr()->items()) {
            const auto f = v.as<FindingSimpleVO>();
            if (!f || f->id != id) continue;
            // The miracle goes before its class, because choosing the class makes the picture
            // start its regions, and each region checks the chosen miracle as it is finished.
            _vo->selectFindingSimple(f);
            _vo->selectFindingClass(cls);
            index = i;
            break;
        }
    }
    return index;
}

// True while a reward waits to be collected. With 3 of 4 found it is false; with 4 of 4 it is
// still false as long as one is unreported, and again once the reward has been taken. The cast
// keeps the comparison signed.
bool FindingTab::rewardShown(const FindingClassVO& cls) const {
    return cls.current() >= static_cast<std::int32_t>(cls.total) && !cls.is_rewarded && cls.allReported();
}

// Adds icon and text pairs from left to right. The caller must have emptied _rewardIcon, since
// every run starts at x 0. A class without rewards adds nothing.
void FindingTab::showRewardLine(const FindingClassVO& cls) {
    if (!cls.rewards || !cls.rewards->changes) return;
    const auto text = ui::Layout::of(common::Constants::UIC_FIGHT(), u"finish/resultText");
    double x = 0;
    for (const rt::Value& v : cls.rewards->changes->items()) {
        const auto change = v.as<vo::common::ResourceResultVO>();
        if (!change) continue;
        auto field = rt::make<display::GameTextField>();
        field->setTextColor(0);
        field->setSelectable(false);
        field->setMultiline(false);
        field->setAutoSize(u"left");
        text.dress(*field);
        auto icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(change->type), 20, 20);
        icon->setX(x);
        icon->setY(-2);
        _rewardIcon->addChild(icon);
        field->setText(change->title + u":" + rt::toString(rt::Value(change->amount)));
        field->setX(x + 20);
        field->setY(0);
        _rewardIcon->addChild(field);
        // The width is read after the text and its style are set, because the field sizes itself
        // to them. The step covers the 20 of the icon and a gap of 5: a first text 60 wide stands
        // at 20, so the next icon goes to 85 and its text to 105.
        x += field->width() + 25;
    }
}

// Redraws everything that belongs to the class. The old state is hidden and the old picture
// cleared before the null check, so null leaves the class area blank. The receive text and the
// receive button exclude each other, as rewardShown is false for a rewarded class.
void FindingTab::selectFindingClassChange(const rt::Value& value) {
    reportedText->setVisible(false);
    reportBtn->setVisible(false);
    receiveText->setVisible(false);
    com::norrik::utils::MyDisplayObject::removeAllChildren(_rewardIcon);
    const auto cls = value.as<FindingClassVO>();
    _findMakeup->clear();
    if (!cls) {
        receiveBtn->setVisible(false);
        return;
    }
    _findMakeup->setData(cls);
    if (cls->is_rewarded) receiveText->setVisible(true);
    const bool reward = rewardShown(*cls);
    receiveBtn->setVisible(reward);
    if (reward) {
        reportedText->setVisible(false);
        reportBtn->setVisible(false);
    }
    showRewardLine(*cls);
    guide::GuideManager::getInstance()->checkData();
}

// Sets the buttons and texts for the chosen miracle. A waiting reward comes first and hides both
// the report button and the reported text. Without one, an unreported miracle shows the report
// button, and a reported one shows the reported text unless the class is already rewarded: with 2
// of 4 found and this one reported, the reported text appears.
void FindingTab::selectFindingSimpleChange(const rt::Value& value) {
    receiveText->setVisible(false);
    reportedText->setVisible(false);
    reportBtn->setVisible(false);
    const auto f = value.as<FindingSimpleVO>();
    const auto cls = _vo->selectFindingClass();
    if (!f || !cls) {
        // _masked is the region last handed to findingSimpleSelectedHandler. lightMc is used
        // without a check, so a region must have its glow before it is passed there.
        if (_masked) _masked->lightMc->setVisible(false);
        return;
    }
    if (_masked) _masked->lightMc->setVisible(true);
    receiveText->setVisible(cls->is_rewarded);
    const bool reward = rewardShown(*cls);
    receiveBtn->setVisible(reward);
    if (f->is_reported) {
        reportedText->setVisible(!reward && !cls->is_rewarded);
        reportBtn->setVisible(false);
        if (_masked && _masked->tip) _masked->tip->setVisible(false);  // a region without its marker symbol has none
    } else {
        reportedText->setVisible(false);
        reportBtn->setVisible(!reward);
    }
    // With the last miracle of the class reported, its row loses the marker without the list being
    // filled again. The rows present are those of the current page, and they are matched by title.
    if (cls->allReported()) {
        for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
            const auto row = rt::as<FindingItem>(_list->getChildAt(i));
            const auto rowClass = row ? row->findingClass() : nullptr;
            if (rowClass && rowClass->title == cls->title) row->tipIcon->setVisible(false);
        }
    }
}

// Called by FindingMakeup for a clicked region, and for a finished region whose miracle is already
// chosen. _masked is set first because the change method works on it. The miracle is then looked
// up by id in the chosen category, and that entry, not the region's own object, goes to the model.
void FindingTab::findingSimpleSelectedHandler(const rt::Ref<FindingRegion>& mask) {
    _masked = mask;
    const auto f = mask ? mask->data : nullptr;
    const auto classes = chosenClasses();
    if (!f || !classes) return;
    for (const rt::Value& v : classes->arr()->items()) {
        const auto cls = v.as<FindingClassVO>();
        if (!cls || !cls->findingsHashMap) continue;
        for (const rt::Value& e : cls->findingsHashMap->arr()->items()) {
            const auto entry = e.as<FindingSimpleVO>();
            if (!entry || entry->id != f->id) continue;
            _vo->selectFindingSimple(entry);
            // Called directly as well, so the new region and the buttons are brought up to date
            // even when this entry was already the chosen one and the model has nothing new to
            // announce.
            selectFindingSimpleChange(rt::Value(entry));
        }
    }
}

// A point in global coordinates at the top edge of the thing to press next, 4 left of its middle:
// the report button while it shows, otherwise the marker of an unreported miracle, otherwise null.
// A button at x 300 and 60 wide gives 326 before the conversion.
rt::Ref<rt::Point> FindingTab::getReportBtn() {
    rt::Ref<rt::Point> local;
    if (reportBtn->visible()) {
        local = rt::make<rt::Point>(reportBtn->x() + reportBtn->width() / 2 - 4, reportBtn->y());
    } else if (const auto element = _findMakeup->getFindingMap()) {
        // The marker's position is relative to its region, so the picture's own offset is added;
        // the regions are left at their origin. With the picture at 180, 52 and a marker 20 wide
        // at 100, 40 the point is 286, 92.
        local = rt::make<rt::Point>(_findMakeup->x() + element->x() + element->width() / 2 - 4, _findMakeup->y() + element->y());
    }
    if (!local) return nullptr;
    return rt::make<rt::Point>(localToGlobal(*local));
}

void FindingTab::radioItemClick(ListEvent& e) {
    const auto radio = e.data.as<FindingRaido>();
    const auto catalog = radio ? radio->data().as<FindingCatalogVO>() : nullptr;
    if (!catalog) return;
    // Kept in step with the model's category, since chosenClasses reads this static and not the
    // model: a flip or a region click right after would otherwise work on the old category.
    selectRadio = catalog;
    _vo->selectFindingCatalog(selectRadio);
}

void FindingTab::listItemClick(ListEvent& e) {
    const auto row = e.data.as<FindingItem>();
    if (const auto cls = row ? row->findingClass() : nullptr) _vo->selectFindingClass(cls);
}

// Cuts the new page from the chosen category's classes. Unlike listSelected it does not keep the
// class chosen before, which belongs to the page just left, but takes the first row.
void FindingTab::pageChangeHandler(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    const auto classes = chosenClasses();
    if (!classes) return;
    _list->setData(utils::PagesUtil::getCurrentPageData(classes, pageEachNum, _page->currentPage()));
    if (_list->data() && _list->data()->length()) {
        _list->setSelectedIndex(0);
        _vo->selectFindingClass(_list->selectedItem().as<FindingClassVO>());
    }
}

// Sends the id of the chosen miracle. The button and texts stay as they are until the model
// changes.
void FindingTab::reportHandler(rt::MouseEvent&) {
    const auto f = _vo->selectFindingSimple();
    if (!f) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_INFORMATION,
                                                    rt::make<events::information::finding::ReportFindingEvent>(f->id));
}

// The reward belongs to the class and is asked for by the class name, where a report goes by
// miracle id.
void FindingTab::receiveHandler(rt::MouseEvent&) {
    const auto cls = _vo->selectFindingClass();
    if (!cls) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_INFORMATION,
                                                    rt::make<events::information::finding::GetFindingRewardEvent>(cls->name));
}

void FindingTab::backHandler(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

}  // namespace game::module::achievement::finding
