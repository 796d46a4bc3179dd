/*
 * Lists the player's fragments by the kind of their target, one page at a time, shows one of them
 * in a panel and starts its integration. A change of showList runs refresh, which takes the reply
 * kept by ItemsTab, filters it in getDataByType, sorts it and cuts a page for the list. A click
 * goes through _items->selectItem, whose binding calls onSelectChange to fill the panel and set
 * _selectItem, the fragment the integration handlers work on. The bindings deliver only after
 * startup, and reset stops them. The chosen kind and the button group are static, shared with the
 * SyntheticRaido cells.
 */
#include "game/module/item/SyntheticTab.h"

#include <exception>

#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/item/item/GetItemListEvent.h"
#include "game/events/item/item/ItemIntegrateEvent.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/item/ItemList.h"
#include "game/module/item/ItemsTab.h"
#include "game/module/item/SyntheticRaido.h"
#include "game/module/item/ItemTabs.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/SystemManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/PageData.h"
#include "game/vo/VOUtil.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"

namespace game::module::item {

using P = SyntheticTab;
RT_DEFINE_CLASS(SyntheticTab, "game.module.item.SyntheticTab") {
    c.var(u"coolDownText", &P::coolDownText).var(u"sourceText", &P::sourceText).constructible();
}

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::item::ItemBasicVO;
using vo::item::ItemFragmentVO;
using vo::item::ItemRadioSimpleVO;

namespace {

constexpr const char16_t* GREEN = u"0b7200";

// Held in a function-local static, so it is built at first use and outlives any one tab; the kind
// chosen in one showing is still there in the next.
struct Statics {
    rt::Ref<components::RadioButtonGroup> group;
    rt::Ref<ItemRadioSimpleVO> selectRadio;
};
Statics& statics() {
    static Statics s;
    return s;
}

using Table = ItemGridTab::Table;

// A table that cannot be built gives null, and getDataByType then judges each row by its own value
// object instead of by a static row.
rt::Ref<utils::HashMap> fragmentTable() {
    try {
        return common::StaticData::getInstance()->fragmentsStaticData();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Whether the kind's table holds a target as an object of the kind's class; the table is read
// once (none for another kind, or a table that cannot be built).
class KindOf {
public:
    // Each matching line sets the table and its class test together, through the comma operator:
    // type "1" pairs stuffsStaticData with ItemStuffVO. Another type leaves both null.
    explicit KindOf(const rt::String& type) {
        using S = common::StaticData;
        Table table = nullptr;
        if (type == u"0") table = &S::equipmentsStaticData, _is = &isA<vo::fleet::EquipmentRoleSimpleVO>;
        if (type == u"1") table = &S::stuffsStaticData, _is = &isA<vo::item::ItemStuffVO>;
        if (type == u"2") table = &S::spiritsStaticData, _is = &isA<vo::item::ItemSpiritVO>;
        if (type == u"3") table = &S::blessStaticData, _is = &isA<vo::church::BlessBasicVO>;
        if (type == u"4") table = &S::chestsStaticData, _is = &isA<vo::item::ItemChestVO>;
        if (!table) return;
        try {
            _table = (common::StaticData::getInstance().get()->*table)();
        } catch (const std::exception&) {
            _table = nullptr;
        }
    }
    // The null test on _table has to come first: _is is null for an unknown type. A key that is
    // present but holds an object of another class does not count as a match.
    bool operator()(std::uint32_t id) const { return _table && _is(_table->getValueByKey(rt::Value(id))); }

private:
    template <class T>
    static bool isA(const rt::Value& v) {
        return v.as<T>() != nullptr;
    }
    rt::Ref<utils::HashMap> _table;
    bool (*_is)(const rt::Value&) = nullptr;
};

bool isSpirit(std::uint32_t id) {
    return ItemGridTab::targetOf<vo::item::ItemSpiritVO>(&common::StaticData::spiritsStaticData, id) != nullptr;
}

// Null for a child that is no item renderer and for data that is no ItemBasicVO, so callers must
// test the result.
rt::Ref<ItemBasicVO> itemOf(const rt::Value& cell) {
    auto renderer = cell.as<components::velmarComponents::abstract::ItemRendererBase>();
    return renderer ? renderer->data().as<ItemBasicVO>() : nullptr;
}

}  // namespace

rt::Ref<components::RadioButtonGroup>& SyntheticTab::group() { return statics().group; }
rt::Ref<ItemRadioSimpleVO>& SyntheticTab::selectRadio() { return statics().selectRadio; }

SyntheticTab::SyntheticTab() : ItemGridTab(u"syntheticTab", u"syntheticTab", true) {
    buildGrid();
    _bindings.setter(_items, u"selectItem", [this](const rt::Value& v) { onSelectChange(v.as<ItemBasicVO>()); });
    _bindings.setter(_items->itemList, u"showList",
                     [this](const rt::Value& v) { onShowListChange(v.as<utils::IHashMap>()); });
    // The setters are registered once here and then switched off, so that a change of the
    // inventory does not refresh a tab that has not started; startup switches them on.
    _bindings.unbind();
    initItemRadioList();
    integrateBtn->setVisible(false);
}

void SyntheticTab::initItemRadioList() {
    static constexpr const char16_t* labels[] = {u"710073", u"710098", u"1400349", u"200317", u"710087"};
    placeKinds(SyntheticRaido::staticClassInfo(), 5, labels, group(), selectRadio());
}

// ---- lifecycle ----

void SyntheticTab::startup() {
    GameSprite::startup();
    // With no earlier fragment to match by role_item_id, the first refresh shows the first cell,
    // unless selectItemId names another.
    _selectItem = nullptr;
    _bindings.bind();
    // Sent after bind, so that the change of showList caused by the reply finds the binding
    // listening.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::item::item::GetItemListEvent>());
    nameText->setText(u"");
    infoText->setText(u"");
    // Emptied before adding, so that a second startup without a reset between does not attach the
    // handlers twice.
    _listeners.clear();
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &P::cancelHandler);
    _listeners.on(*integrateBtn, rt::MouseEvent::CLICK, this, &P::onIntegrateBtnClick);
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &P::pageChange);
    listenToGrid();
    _listeners.on(*_itemRadioList, ListEvent::ITEM_SELECTED, this, &P::itemRadioSelectedHandler);
    if (gameUI::result::ResultItemNotifyTipPanel::exists())
        gameUI::result::ResultItemNotifyTipPanel::getInstance()->removeEvent(rt::null);
    // The stage click goes when the tab leaves the stage too.
    if (listenToStage())
        _stageListeners.add(*this, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event& e) {
            // Only the removal of the tab itself counts, not an event whose target is another
            // object.
            if (e.target() == this) _stageListeners.clear();
        });
    _listeners.on(*sourceText, rt::TextEvent::LINK, this, &P::tipClickHandler);
    _listeners.on(*integrateText, rt::TextEvent::LINK, this, &P::integrateTextClickHandler);
}

void SyntheticTab::reset() {
    GameSprite::reset();
    clear();
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
    _list->setData(nullptr);
    _bindings.unbind();
    _listeners.clear();
    _stageListeners.clear();
    // A fragment set by initItemId therefore holds for one showing only. The kind in selectRadio
    // and the last itemData are left in place.
    selectItemId = u"";
}

// ---- the list ----

rt::Ref<utils::HashMap> SyntheticTab::getDataByType(const rt::String& type) const {
    // Within one refresh both passes list the same kind of the same reply: built once (the
    // second pass sorts the same values again).
    if (_refreshing && _refreshList && _refreshType == type) return _refreshList;
    auto result = rt::make<utils::HashMap>();
    // The list is kept before it is filled. Both references point to one map, so the rows added
    // below reach the kept list too, and an early return leaves an empty one there.
    if (_refreshing) {
        _refreshType = type;
        _refreshList = result;
    }
    if (!itemData) return result;
    const rt::Value fragments = itemData->get(u"fragments");
    const auto rows = vo::VOUtil::listAsWritten(fragments);
    // Not a list: the item model's builder answers it (an empty map, logged).
    if (!rows) {
        result = model::ItemModelLocator::getInstance()->getFragmentList(fragments);
        if (_refreshing) _refreshList = result;
        return result;
    }
    const KindOf ofKind(type);
    // A fragment with a static row takes its target from that row, so a row whose static target
    // is of another kind is passed over without building its value object.
    const auto statics = fragmentTable();
    for (const rt::Value& row : rows->items()) {
        const auto entry =
            statics ? statics->getValueByKey(vo::VOUtil::member(row, u"item_id")).as<ItemFragmentVO>() : nullptr;
        if (entry && !ofKind(entry->synthetic_id)) continue;
        // A row with a static entry has already passed the kind test above; one without is tested
        // here by the target of its built object. A row that yields no fragment is dropped.
        if (auto fragment = ItemFragmentVO::getInstanceByObject(row); fragment && (entry || ofKind(fragment->synthetic_id)))
            result->add(rt::Value(fragment));
    }
    return result;
}

namespace {

// Rarest first, then the higher static id, both as numbers; in place.
void sortFragments(utils::HashMap& list) {
    // The two arrays run in parallel, flag i applying to name i. Comparison by number matters
    // because as text "9" would rank above "10". For example, rare 3 with id 20, rare 4 with id 5
    // and rare 3 with id 100 end up as 4/5, 3/100, 3/20.
    auto names = rt::make<rt::Array>();
    auto flags = rt::make<rt::Array>();
    for (const char16_t* n : {u"rare", u"item_id"}) {
        names->push(rt::Value(rt::String(n)));
        flags->push(rt::Value(double(rt::Array::DESCENDING | rt::Array::NUMERIC)));
    }
    list.sortOn(rt::Value(names), rt::Value(flags));
}

}  // namespace

rt::Ref<utils::HashMap> SyntheticTab::sortedOf(const rt::String& type) const {
    auto list = getDataByType(type);
    // The refresh's list is sorted once (a sort leaves a sorted list as it is).
    if (!(_refreshing && _refreshSorted && list == _refreshList)) sortFragments(*list);
    // Set only for the list kept by the running refresh. When a kind switch inside refresh has
    // sorted it here, refresh reads this mark and skips its own sort.
    if (_refreshing && list == _refreshList) _refreshSorted = true;
    return list;
}

// The position in the whole sorted list, not in the page. Entries that are no item still advance
// the count, so the result stays valid for working out the page. Gives -1 when there is no list or
// no match.
std::int32_t SyntheticTab::getIndexById(const rt::String& id) const {
    if (!_fragmentData || !_fragmentData->arr()) return -1;
    std::int32_t i = 0;
    for (const rt::Value& v : _fragmentData->arr()->items()) {
        if (auto item = v.as<ItemBasicVO>(); item && rt::numberToString(item->item_id) == id) return i;
        ++i;
    }
    return -1;
}

// Without a cell there is nothing to select, so the panel would otherwise keep the fragment of the
// kind shown before.
void SyntheticTab::noCellsLeft() {
    if (_list->numChildren() != 0) return;
    clear();
    _selectItem = nullptr;
}

void SyntheticTab::itemRadioSelectedHandler(ListEvent& e) {
    auto cell = e.data.as<SyntheticRaido>();
    auto kind = cell ? cell->data().as<ItemRadioSimpleVO>() : nullptr;
    if (!kind) return;
    // Stored before anything is drawn, since pageChange and refresh read the kind from here.
    selectRadio() = kind;
    const auto list = sortedOf(rt::toString(kind->data));
    _page->setPageNum(utils::PagesUtil::pageCount(list->length(), itemEachNum));
    // The page number carries over from the previous kind, so it is brought down when the new kind
    // has fewer: on page 3 with pageNum 2, page 2 is shown.
    if (_page->currentPage() >= _page->pageNum()) _page->setCurrentPage(_page->pageNum());
    _list->setData(utils::PagesUtil::getCurrentPageData(list, itemEachNum, _page->currentPage()));
    _list->setSelectedIndex(0);
    // A kind without fragments (or no reply yet) leaves nothing in the panel.
    noCellsLeft();
    closeOptionMenu();
}

void SyntheticTab::pageChange(events::core::PageEvent& e) {
    clear();
    _selectItem = nullptr;
    _page->setCurrentPage(e.currentPage);
    // Kind "0" stands in until a kind has been chosen. The list is built again from the itemData
    // of the last refresh; no request is sent.
    const auto list = sortedOf(selectRadio() ? rt::toString(selectRadio()->data) : rt::String(u"0"));
    _list->setData(utils::PagesUtil::getCurrentPageData(list, itemEachNum, e.currentPage));
    _list->setSelectedIndex(0);
}

void SyntheticTab::onShowListChange(const rt::Ref<utils::IHashMap>& value) {
    // While this flag is up, getDataByType answers from the kept list, which spares a second build
    // when refresh also switches the kind.
    _refreshing = true;
    refresh(value);
    _refreshing = false;
    // Must fall back with the list: left true, it would make the next refresh take a newly built
    // list for a sorted one.
    _refreshSorted = false;
    _refreshList = nullptr;
}

void SyntheticTab::refresh(const rt::Ref<utils::IHashMap>& value) {
    clear();
    if (!value) {
        _list->setData(nullptr);
        return;
    }
    // The value passed in only signals the change, or by null that there is nothing to show; the
    // rows come from the reply kept by the items tab.
    itemData = ItemsTab::itemData;
    if (!selectItemId.isEmpty()) {
        using S = common::StaticData;
        const auto f = rowOf(&S::fragmentsStaticData, rt::Value(selectItemId)).as<ItemFragmentVO>();
        // The tests are not exclusive and the last hit wins, so spirit goes before equipment and
        // equipment before stuff. If none of them hits, k stays empty and the row of kinds is left
        // alone.
        rt::String k;
        if (f) {
            if (targetOf<vo::item::ItemStuffVO>(&S::stuffsStaticData, f->synthetic_id)) k = u"1";
            if (targetOf<vo::fleet::EquipmentRoleSimpleVO>(&S::equipmentsStaticData, f->synthetic_id)) k = u"0";
            if (targetOf<vo::item::ItemSpiritVO>(&S::spiritsStaticData, f->synthetic_id)) k = u"2";
        }
        if (!k.isEmpty())
            for (std::int32_t i = 0; i < _itemRadioList->numChildren(); ++i) {
                auto cell = rt::as<SyntheticRaido>(_itemRadioList->getChildAt(i));
                auto kind = cell ? cell->data().as<ItemRadioSimpleVO>() : nullptr;
                if (!kind || rt::toString(kind->data) != k) continue;
                // Runs the kind switch at once.
                _itemRadioList->setSelectedIndex(i);
                if (cell->radio()) cell->radio()->setSelected(true);
            }
    }
    const auto list = getDataByType(selectRadio() ? rt::toString(selectRadio()->data) : rt::String(u"0"));
    // Pages count from 1, so a page still at 0 is raised before it is used to cut the list.
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    _page->setPageNum(utils::PagesUtil::pageCount(list->length(), itemEachNum));
    // A page beyond the new count goes down to the last page.
    if (_page->currentPage() > _page->pageNum()) _page->setCurrentPage(_page->pageNum());
    if (list->length() == 0) {
        _list->setData(nullptr);
        _selectItem = nullptr;
        return;
    }
    if (!(_refreshSorted && list == _refreshList)) sortFragments(*list);
    // Set after the sort and before getIndexById, which searches this list; an index taken from an
    // unsorted list would lead to the wrong page.
    _fragmentData = list;
    if (!selectItemId.isEmpty()) {
        const std::int32_t r = getIndexById(selectItemId);
        // Turns an index from 0 into a page from 1. With 12 to a page, index 0 gives 12 / 12 = 1,
        // index 11 gives 23 / 12 = 1 and index 12 gives 24 / 12 = 2.
        if (r != -1) _page->setCurrentPage((r + itemEachNum) / itemEachNum);
    }
    _list->setData(utils::PagesUtil::getCurrentPageData(list, itemEachNum, _page->currentPage()));
    rt::Ref<ItemBasicVO> match;
    for (std::int32_t i = 0; i < _list->numChildren() && !match; ++i) {
        auto item = itemOf(rt::Value(_list->getChildAt(i)));
        if (!item) continue;
        // A set selectItemId decides alone, by static id; if it is not on the page, the earlier
        // fragment is not tried and the first cell is shown. Only without it does the fragment
        // shown before count, by role_item_id, because the refresh builds new value objects.
        if (!selectItemId.isEmpty() ? rt::numberToString(item->item_id) == selectItemId
                                    : _selectItem && _selectItem->role_item_id == item->role_item_id)
            match = item;
    }
    if (_list->numChildren() == 0) {
        clear();
        _selectItem = nullptr;
    } else if (match) {
        // Called directly, since the panel was emptied at the start and must be filled again even
        // when the same fragment stays; its amount may have changed.
        onSelectChange(match);
    } else {
        onSelectChange(itemOf(rt::Value(_list->getChildAt(0))));
    }
}

// Empties the panel but leaves _selectItem alone: refresh calls this first and still needs the
// earlier fragment to find it again. Callers that drop the choice set it to null themselves.
void SyntheticTab::clear() {
    _picture.clear();
    goods->removeChildren();
    nameText->setText(u"");
    infoText->setText(u"");
    integrateText->setText(u"");
    integrateBtn->setVisible(false);
    sourceText->setHtmlText(u"");
}

void SyntheticTab::tipClickHandler(rt::TextEvent& e) {
    const rt::String key = gameUI::chatnew::ChatItem::SHOW_LINK_GUIDE;
    const auto at = e.text.indexOf(key);
    if (at < 0) return;
    // Cuts the key out and joins what stands before and after it: for a key K, "aKb" becomes "ab".
    task::TaskGuideManager::getInstance()->checkLinkGuide(e.text.substring(0, at) + e.text.substring(at + key.length()));
}

// ---- the panel ----

rt::String SyntheticTab::countLine(const rt::String& text, const ItemFragmentVO& fragment) const {
    // The link appears only if fragments are lacking, the VIP level reaches integrate_vip and the
    // target is no spirit. With 3 of 10 fragments and level 2 where 2 is asked, it is added; with
    // 10 of 10 the text comes back unchanged.
    const bool lacking = fragment.amount < fragment.fragments;
    const bool allowed = model::ItemModelLocator::getInstance()->integrate_vip <= vip();
    if (isSpirit(fragment.synthetic_id) || !lacking || !allowed) return text;
    const rt::String link = u"<u>" + ItemBasicVO::getColor(lang(u"1200022"), GREEN) + u"</u>";
    return text + u"    " + com::norrik::utils::MyString::getEventHtmlString(link, INTEGRATE);
}

void SyntheticTab::onSelectChange(const rt::Ref<ItemBasicVO>& value) {
    clear();
    // Stored before the type test, so an item that is no fragment becomes the choice as well, and
    // before getAchievementVO, which reads it.
    _selectItem = value;
    const auto fragment = rt::as<ItemFragmentVO>(value);
    if (!fragment) {
        integrateBtn->setVisible(false);
        return;
    }
    enableIntegrate(*fragment);
    integrateBtn->setVisible(true);
    const auto bless = targetOf<vo::church::BlessBasicVO>(&common::StaticData::blessStaticData, fragment->synthetic_id);
    // A blessing target lends its own picture; for other targets the name of the fragment picks
    // it.
    auto icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(bless ? bless->name : fragment->name), 50,
                                                 50, true, true);
    icon->setName(u"icon");
    config.entry(u"goodsIcon").dress(*icon);
    goods->addChild(icon);
    if (bless) setBgForBless(static_cast<std::int32_t>(bless->rare), *icon);
    nameText->setText(fragment->title);
    infoText->setText(fragment->introduction);
    markShown(fragment.get());
    integrateText->setHtmlText(countLine(utils::StringUtil::substitute(lang(u"71001902"), rt::Value(double(fragment->amount)),
                                                                       rt::Value(double(fragment->fragments))),
                                         *fragment));
    integrateText->setVisible(true);
    // Without a matching achievement the source line stays empty, as clear() left it.
    if (const auto a = getAchievementVO()) {
        sourceText->setHtmlText(task::TaskGuideManager::getInstance()->getTransferString(
            lang(u"710123") + a->introduction, GREEN));
        sourceText->setToolTip(a->detail.replaceAll(utils::SystemManager::SYSTEM_SPLIT, u""));
    }
    guide::GuideManager::getInstance()->checkData();
}

rt::Ref<vo::achievement::AchievementVO> SyntheticTab::getAchievementVO() const {
    const auto fragment = rt::as<ItemFragmentVO>(_selectItem);
    if (!fragment) return nullptr;
    rt::Ref<utils::HashMap> table;
    try {
        table = common::StaticData::getInstance()->achievementStaticData();
    } catch (const std::exception&) {
        return nullptr;
    }
    if (!table || !table->arr()) return nullptr;
    for (const rt::Value& v : table->arr()->items()) {
        auto a = v.as<vo::achievement::AchievementVO>();
        // Both must hold: the achievement aims at the fragment's target and its name contains the
        // fragment's name. The first such row in table order is taken.
        if (a && a->target_id == fragment->synthetic_id && a->name.indexOf(fragment->name) >= 0) return a;
    }
    return nullptr;
}

void SyntheticTab::setBgForBless(std::int32_t rare, rt::DisplayObject& icon) {
    if (auto back = church::BlessPicture::background(*goods)) {
        back->setX(2);
        back->setY(2);
        // Index 0 puts the background behind the icon, which onSelectChange has already added to
        // goods.
        goods->setChildIndex(back, 0);
    }
    _picture.draw(*this, *goods, rare, icon);
}

void SyntheticTab::itemSelectedHandler(ListEvent& e) {
    const auto cell = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    const rt::Value d = cell ? cell->data() : rt::Value(rt::null);
    const auto item = d.as<ItemBasicVO>();
    // Read before selectItem is overwritten below; afterwards a second click could not be told
    // from a first.
    const auto last = _items->selectItem().as<ItemBasicVO>();
    const bool again = last && item && last->role_item_id == item->role_item_id;
    // Data that is no EquipmentRoleSimpleVO sets null here, and the item itself follows after the
    // menu has been handled. The binding passes these values to onSelectChange, so the last
    // assignment decides what the panel shows.
    _items->selectItem(d.as<vo::fleet::EquipmentRoleSimpleVO>() ? d : rt::Value(rt::null));
    if (again)
        showOptions(d);
    else
        closeOptionMenu();
    _items->selectItem(item ? d : rt::Value(rt::null));
    if (auto itemCell = rt::as<ItemList>(cell)) glowCell(itemCell, true);
    const auto fragment = d.as<ItemFragmentVO>();
    if (!fragment || !integrateText) return;
    // Written after the selection, because onSelectChange fills the same text and would replace
    // this line.
    integrateText->setHtmlText(countLine(countOf(*fragment), *fragment));
    integrateText->setVisible(true);
}

// ---- integration ----

void SyntheticTab::onIntegrateBtnClick(rt::MouseEvent&) {
    if (!_selectItem) return tip(lang(u"71001903"));
    const auto fragment = rt::as<ItemFragmentVO>(_selectItem);
    if (!fragment) return;
    // An amount equal to the need is enough: 10 of 10 sends the event at once, 9 of 10 leads to
    // the gold offer.
    if (fragment->amount >= fragment->fragments) {
        mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MN_ITEM, rt::make<events::item::item::ItemIntegrateEvent>(fragment->role_item_id, false));
        return;
    }
    goldOffer();
}

void SyntheticTab::integrateTextClickHandler(rt::TextEvent& e) {
    if (e.text.indexOf(INTEGRATE) < 0) return;
    const auto fragment = rt::as<ItemFragmentVO>(_selectItem);
    // The amounts are tested again at the click, since a complete fragment needs no gold and is
    // left to the button.
    if (!fragment || fragment->amount >= fragment->fragments) return;
    goldOffer();
}

void SyntheticTab::goldOffer() {
    const auto fragment = rt::as<ItemFragmentVO>(_selectItem);
    if (!fragment) return;
    // A price of 0 means no offer can be made; the player gets the same tip as when productOf
    // finds no product.
    if (fragment->integrate_price == 0) return tip(lang(u"71001904"));
    std::int32_t rare = 0;
    rt::String title;
    if (!productOf(*fragment, rare, title)) return tip(lang(u"71001904"));
    // A rarity of 2 or more is passed on as it is, a lower one is replaced by 11: rare 3 gives 3,
    // rare 1 gives 11.
    offerGold(title, rare >= 2 ? rare : 11, static_cast<std::int32_t>(fragment->integrate_price));
}

rt::Ref<ItemBasicVO> SyntheticTab::integrated() const { return _selectItem; }

rt::Ref<rt::Point> SyntheticTab::getIntegrateBtnPoint() const {
    if (!integrateBtn || !integrateBtn->visible()) return nullptr;
    // The point lies on the button's top edge, 4 left of its middle, in global coordinates. With x
    // 100 and width 80 the local x is 100 + 40 - 4 = 136.
    return rt::make<rt::Point>(
        localToGlobal(rt::Point(integrateBtn->x() + integrateBtn->width() / 2 - 4, integrateBtn->y())));
}

}  // namespace game::module::item
