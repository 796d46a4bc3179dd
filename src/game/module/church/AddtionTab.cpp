/*
 * Runs the tab where ships wear blessings: a paged ship list, the chosen ship's slots and a paged
 * warehouse, with blessings dragged between slots and warehouse. User actions go out as events on
 * the church channel, and answers come back as changes to the shared church and main models, whose
 * bindings redraw the lists, or as direct calls to the result methods near the end. A drag runs
 * mouseDown, mouseMoveHandler, mouseReleased; dragFlag then remembers what kind of drop it was
 * until the warehouse is next redrawn. startup and reset must be paired, since they bind and
 * unbind the ship data.
 */
#include "game/module/church/AddtionTab.h"

#include <algorithm>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/events/church/BuyBlessWearHouseEvent.h"
#include "game/events/church/ComposeBlessEvent.h"
#include "game/events/church/IntegrateAllPreviewEvent.h"
#include "game/events/church/ItemBlessEvent.h"
#include "game/events/church/IntegratePreviewEvent.h"
#include "game/events/church/OneKeyComposeBlessEvent.h"
#include "game/events/church/PutOnBlessEvent.h"
#include "game/events/church/TakeOffBlessEvent.h"
#include "game/events/church/PurchaseBlessingLatticeEvent.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/equipment/GetShipEvent.h"
#include "game/model/ChurchModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/RareColor.h"
#include "game/module/church/ItemBless.h"
#include "game/module/gameUI/ItemBlessTipPanel.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessManageVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/tween/TweenMax.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"

namespace game::module::church {

using T = AddtionTab;
RT_DEFINE_CLASS(AddtionTab, "game.module.church.AddtionTab") {
    c.var(u"churchEquipGrid", &T::churchEquipGrid)
        .var(u"buyWearHouseBtn", &T::buyWearHouseBtn)
        .var(u"composeBtn", &T::composeBtn)
        .var(u"backBtn", &T::backBtn);
}

using common::Constants;
using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::church::BlessManageVO;
using vo::church::BlessVO;
using vo::item::ItemBasicVO;
using vo::shipyard::ShipSimpleVO;

namespace {

const rt::Ref<BlessManageVO>& bless() { return model::ChurchModelLocator::getInstance()->bless; }

void dispatch(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_CHURCH, e); }

// Rounds up: 13 entries at 12 a page give (13 + 11) / 12 = 2 pages, and an empty list gives 0. The
// callers therefore set the current page to 1 themselves when it is still 0.
std::int32_t pages(std::int32_t length, std::int32_t each) { return (length + each - 1) / each; }

rt::String colouredName(const rt::Ref<vo::church::BlessBasicVO>& kind) {
    return u"<font color='" + AddtionTab::rareColor(kind->rare) + u"'>" + kind->title + u"</font>";
}

// True closes the item tip, false the ship tip. The exists() test comes first so that closing a
// tip does not go through getInstance() for a panel nobody has opened.
void removeTip(bool item) {
    if (item) {
        if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
    } else if (gameUI::ShipInfoToolTip::exists()) {
        gameUI::ShipInfoToolTip::getInstance()->removeEvent(rt::null);
    }
}

void removeOptionMenu() {
    if (gameUI::chatnew::ChatUserOptionTipPanel::exists())
        gameUI::chatnew::ChatUserOptionTipPanel::getInstance()->removeEvent(rt::null);
}

}  // namespace

rt::String AddtionTab::rareColor(std::int32_t rare) { return rareHtmlColor(rare, true); }

AddtionTab::AddtionTab() {
    using ui::Layout;
    setName(common::WindowName::CHURCH_ADDTION_TAB);
    const auto config = Layout::of(Constants::UIC_CHURCH(), u"addtionTab");
    // The buttons are used further down without being assigned in this constructor, so the layout
    // has to be built before any listener is attached to them.
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Button});
    _shipPage = config.place(rt::make<ui::Page1>(u"page1", 0), u"shipPage", *this, u"shipPage");
    _shiplist = config.place(rt::make<List>(3, 2, &shipyard::ShipItem::staticClassInfo(), 0, 0), u"shipList", *this, u"shipList");
    _blessPage = config.place(rt::make<ui::Page1>(u"page1", 0), u"itemPage", *this, u"itemPage");
    _blessList = config.place(rt::make<List>(4, 3, &ItemBless::staticClassInfo(), 7, 7), u"itemList", *this, u"itemList");

    const auto& main = mainVO();
    _setShipListBind = _bindings.setter(main, u"ships", this, &T::setShipList);
    _selectShipChangeBind =
        _bindings.setter(main, u"selectShip", [this](const rt::Value& v) { selectShipChange(v.as<ShipSimpleVO>()); });
    const auto& model = bless();
    _bindings.setter(model, u"itemBlessesFlag", this, &T::setBlessList);
    _bindings.setter(model, u"integratePreviewFlag", this, &T::setComposeView);
    _bindings.setter(model, u"integrateAllPreviewFlag", this, &T::setOneKeyComposeView);
    _bindings.setter(model, u"isAllowBuyWearHouse", [this](const rt::Value& v) { SetIsAllowBuyWearHouse(rt::toBoolean(v)); });
    _bindings.setter(model, u"blessWearHousePages", this, &T::SetBlessWearHousePages);
    _listeners.on(*composeBtn, rt::MouseEvent::CLICK, this, &T::ComposeHandle);
    _listeners.on(*buyWearHouseBtn, rt::MouseEvent::CLICK, this, &T::BuyWearHouseHandle);

    _lockSprite = rt::make<rt::Sprite>();
    _lockSprite->setName(u"lockSprite");
    addChild(_lockSprite);
    _equipList = config.place(rt::make<List>(2, 4, &ItemBless::staticClassInfo(), 0, 0), u"equipList", *this, u"equipList");
    // The lock layer takes the equipment list's origin, so one table of slot points serves both: a
    // point (x, y) places a worn cell at (x, y) and the lock icon at (x + 46, y + 46).
    _lockSprite->setX(_equipList->x());
    _lockSprite->setY(_equipList->y());
    for (std::int32_t i = 0; i < SLOTS; ++i) {
        auto icon = rt::as<rt::Sprite>(utils::Initialization::getInstance(u"shipYard.view.Tuozhancang"));
        // An empty sprite stands in when the artwork is not a sprite. initEquipList indexes
        // _lockItemArr for each slot without a null check, so the array must hold SLOTS real
        // entries.
        if (!icon) icon = rt::make<rt::Sprite>();
        icon->setName(u"lock" + rt::numberToString(i));
        icon->setX(SLOT_POINTS[static_cast<std::size_t>(i)][0] + 46);
        icon->setY(SLOT_POINTS[static_cast<std::size_t>(i)][1] + 46);
        _lockSprite->addChild(icon);
        _lockItemArr.push_back(icon);
    }
    _dragItemBless = rt::make<ItemBless>();
    _dragItemBless->setName(u"dragItemBless");
    _dragItemBless->setVisible(false);
    addChild(_dragItemBless);
    // The two ship bindings rest until startup binds them again, so ship changes do not refill a
    // tab that is not shown. The blessing bindings made above stay bound, which means setBlessList
    // and the preview handlers can run while the tab is hidden.
    _setShipListBind->unbind();
    _selectShipChangeBind->unbind();
}

void AddtionTab::startup() {
    GameSprite::startup();
    // Dropping the old connections first keeps handlers from being attached twice if startup runs
    // again without a reset between.
    _shownListeners.clear();
    if (auto stage = this->stage()) _shownListeners.on(*stage, rt::MouseEvent::CLICK, this, &T::removeChatUserOptionHandler);
    _setShipListBind->bind();
    _selectShipChangeBind->bind();
    // Asks for the warehouse contents; they arrive through the itemBlessesFlag binding, which
    // calls setBlessList.
    dispatch(rt::make<events::church::ItemBlessEvent>());
    _shownListeners.on(*_shiplist, ListEvent::ITEM_SELECTED, this, &T::ShipClickHandle);
    _shownListeners.on(*_shiplist, ListEvent::ITEM_ROLL_OVER, this, &T::ShipMouseOverHandle);
    _shownListeners.on(*_shiplist, ListEvent::ITEM_ROLL_OUT, this, &T::ShipMouseOutHandle);
    _shownListeners.on(*_shipPage, events::core::PageEvent::FLIP, this, &T::shipPageChange);
    _shownListeners.on(*_blessPage, events::core::PageEvent::FLIP, this, &T::itemPageChange);
    _shownListeners.on(*backBtn, rt::MouseEvent::CLICK, this, &T::onBackBtn);
    for (const auto& list : {_blessList, _equipList}) {
        _shownListeners.on(*list, ListEvent::ITEM_ROLL_OUT, this, &T::BlessListOutHandle);
        _shownListeners.on(*list, ListEvent::ITEM_ROLL_OVER, this, &T::BlessListOverHandle);
    }
}

void AddtionTab::reset() {
    GameSprite::reset();
    // The drag has to end before the lists are emptied, because endDrag makes the pressed cell
    // visible again and drops the stage listeners.
    endDrag();
    _blessCellListeners.clear();
    _equipCellListeners.clear();
    for (const auto& list : {_shiplist, _blessList, _equipList}) list->setData(nullptr);
    _setShipListBind->unbind();
    _selectShipChangeBind->unbind();
    removeTip(true);
    removeTip(false);
    removeOptionMenu();
    _shownListeners.clear();
}

// ---- the ships and the slots -------------------------------------------------------------------

void AddtionTab::setShipList(const rt::Value& value) {
    // A null or empty fleet empties the list and leaves the selected ship and its slots as they
    // were.
    _shipData = value.as<utils::HashMap>();
    if (!_shipData || _shipData->length() == 0) {
        _shiplist->setData(nullptr);
        return;
    }
    _shipPage->setPageNum(pages(_shipData->length(), SHIP_EACH_NUM));
    if (_shipPage->currentPage() == 0) _shipPage->setCurrentPage(1);
    // The fleet may have shrunk since the page was chosen: with page 3 current and only 2 pages
    // left, page 2 is read.
    const auto page = std::min(_shipPage->currentPage(), _shipPage->pageNum());
    _shiplist->setData(utils::PagesUtil::getCurrentPageData(_shipData, SHIP_EACH_NUM, page));
    if (_shiplist->numChildren() == 0) return;
    const auto selected = mainVO()->selectShip();
    // The current selection is kept as long as the fleet still holds that ship, even when it sits
    // on another page; then no visible cell is highlighted but its slots are still drawn.
    // Otherwise the first ship on the page is taken.
    if (selected && _shipData->getValueByKey(rt::Value(selected->role_ship_id)).as<ShipSimpleVO>()) {
        selectShipChange(selected);
        return;
    }
    auto first = rt::as<shipyard::ShipItem>(_shiplist->getChildAt(0));
    selectShipChange(first ? first->data().as<ShipSimpleVO>() : nullptr);
}

void AddtionTab::shipPageChange(events::core::PageEvent& e) {
    _shipPage->setCurrentPage(e.currentPage);
    if (!_shipData) return;
    _shiplist->setData(utils::PagesUtil::getCurrentPageData(_shipData, SHIP_EACH_NUM, e.currentPage));
    _shiplist->setSelectedIndex(0);
}

void AddtionTab::ShipClickHandle(ListEvent& e) {
    const auto cell = rt::as<shipyard::ShipItem>(e.data.as<rt::Object>());
    const auto ship = cell ? cell->data().as<ShipSimpleVO>() : nullptr;
    const auto& main = mainVO();
    // Must be worked out before the selection is overwritten on the next line, or every click
    // would count as a second one. The first click on a ship selects it, a click on the ship
    // already selected opens its option menu.
    const bool again = main->selectShip() && ship && main->selectShip()->role_ship_id == ship->role_ship_id;
    main->selectShip(ship);
    if (again)
        gameUI::chatnew::ChatUserOptionTipPanel::getInstance()->initDisplayShipOptionTipPanel(rt::Value(ship));
    else
        removeOptionMenu();
}

void AddtionTab::selectShipChange(const rt::Ref<ShipSimpleVO>& ship) {
    // A cleared selection is ignored, so the slots go on showing the last ship.
    if (!ship) return;
    dragFlag = 0;
    _selectShipSimpleVO = ship;
    for (std::int32_t i = 0; i < _shiplist->numChildren(); ++i) {
        auto cell = rt::as<shipyard::ShipItem>(_shiplist->getChildAt(i));
        auto shown = cell ? cell->data().as<ShipSimpleVO>() : nullptr;
        // Ships are matched by id and not by object, so the highlight also holds when the list
        // carries a different object for the same ship.
        if (cell && cell->bg2) cell->bg2->setVisible(shown && shown->role_ship_id == ship->role_ship_id);
    }
    initEquipList();
}

void AddtionTab::initEquipList() {
    // Needs a selected ship, which selectShipChange has just stored. The order matters: the list
    // is filled first, then its cells are moved to their slots, and last they are armed for
    // dragging.
    const auto& ship = _selectShipSimpleVO;
    _equipList->setData(ship->blessings);
    _lockListeners.clear();
    const std::int32_t worn = ship->blessings ? ship->blessings->length() : 0;
    for (std::int32_t i = 0; i < SLOTS; ++i) {
        if (i < worn && i < _equipList->numChildren()) {
            auto cell = rt::as<ItemBless>(_equipList->getChildAt(i));
            const auto vo = cell ? cell->vo() : nullptr;
            const std::uint32_t lattice = vo ? vo->lattice : 0;
            // lattice counts slots from 1 while SLOT_POINTS counts from 0, so lattice 3 uses entry
            // 2. A value of 0 or above SLOTS falls back to the first point, which keeps the index
            // inside the table.
            const auto& point = SLOT_POINTS[lattice > 0 && lattice <= SLOTS ? lattice - 1 : 0];
            if (cell) {
                cell->setX(point[0]);
                cell->setY(point[1]);
            }
        }
        const auto& icon = _lockItemArr[static_cast<std::size_t>(i)];
        // blessing_lattice is the number of opened slots, filled from the left of the table: with
        // 3, icons 0 to 2 are hidden and the rest stay visible as clickable locks that offer to
        // buy a slot.
        const bool open = i < static_cast<std::int32_t>(ship->blessing_lattice);
        icon->setVisible(!open);
        icon->setButtonMode(!open);
        icon->setUseHandCursor(!open);
        if (!open) {
            _lockListeners.on(*icon, rt::MouseEvent::CLICK, this, &T::BuyShipBlessGridHandle);
            _lockListeners.on(*icon, rt::MouseEvent::MOUSE_OVER, this, &T::MouseOverShipBlessGridHandle);
            _lockListeners.on(*icon, rt::MouseEvent::MOUSE_OUT, this, &T::MouseOutShipBlessGridHandle);
        }
    }
    armCells(_equipList, _equipCellListeners);
}

void AddtionTab::MouseOverShipBlessGridHandle(rt::MouseEvent&) {
    const auto& ship = _selectShipSimpleVO;
    // While a blessing is being dragged the locks give no tip, so nothing pops up under the moving
    // cell.
    if (!ship || _dragging) return;
    gameUI::ItemBlessTipPanel::getInstance()->setString(
        lang(u"200372") + ItemBasicVO::getColor(rt::toString(rt::Value(ship->lattice_require_level)), u"00fe00") + u"\n" +
        utils::StringUtil::substitute(lang(u"200373"),
                                      ItemBasicVO::getColor(rt::toString(rt::Value(ship->lattice_golds)), u"ff1e00")));
}

void AddtionTab::MouseOutShipBlessGridHandle(rt::MouseEvent&) {
    if (gameUI::ItemBlessTipPanel::exists()) gameUI::ItemBlessTipPanel::getInstance()->removeEvent(rt::null);
}

void AddtionTab::BuyShipBlessGridHandle(rt::MouseEvent&) {
    const auto& ship = _selectShipSimpleVO;
    // Nothing is offered without a ship, during a drag, or once all slots are open. The purchase
    // event is sent only from the pay panel's callback, so this click alone buys nothing.
    if (!ship || _dragging || ship->blessing_lattice >= SLOTS) return;
    PayPanel::showPayPanel(lang(u"200374"), static_cast<std::int32_t>(ship->lattice_golds), rt::weakly(this, [this] {
                               if (_selectShipSimpleVO)
                                   dispatch(rt::make<events::church::PurchaseBlessingLatticeEvent>(
                                       _selectShipSimpleVO->role_ship_id));
                           }),
                           u"", u"", 1);
}

void AddtionTab::BuyWearHouseHandle(rt::MouseEvent&) {
    const auto& model = bless();
    // Checked here as well as in SetIsAllowBuyWearHouse, which merely hides or shows the button.
    if (!model->isAllowBuyWearHouse()) return;
    PayPanel::showPayPanel(lang(u"200359"), static_cast<std::int32_t>(model->buyBlessWearHousePageGold),
                           rt::weakly(this, [] { dispatch(rt::make<events::church::BuyBlessWearHouseEvent>()); }), u"", u"", 1);
}

void AddtionTab::SetIsAllowBuyWearHouse(bool value) {
    buyWearHouseBtn->setVisible(value);
}

// ---- the warehouse -----------------------------------------------------------------------------

void AddtionTab::SetBlessWearHousePages() {
    const auto& model = bless();
    // Before the first warehouse answer there is nothing to pad. Afterwards the padded map needs
    // its flag bumped, since it is the flag, not the map, that setBlessList is bound to.
    if (!model->itemBlesses) return;
    model->padWarehouse();
    model->bump(BlessManageVO::Flag::itemBlesses);
}

rt::Ref<utils::HashMap> AddtionTab::BlessFilter(const rt::Ref<utils::HashMap>& map) {
    // Builds a new sorted map and leaves the one passed in unchanged. Shown entries of type 1 are
    // taken out of the list, and their amount goes to _fragments and the model instead. A null map
    // resets _fragments and returns null, which setBlessList takes as nothing to draw.
    _fragments = 0;
    if (!map) return nullptr;
    auto out = rt::make<utils::HashMap>();
    bool fragmentMet = false;
    std::vector<rt::Value> kept;
    for (const rt::Value& v : map->arr()->items()) {
        const auto vo = v.as<BlessVO>();
        if (!vo) continue;
        if (vo->showFlag && vo->blessType() == 1) {
            _fragments = vo->amount;
            bless()->haveFragments(vo->amount);
            fragmentMet = true;
            continue;
        }
        kept.push_back(v);
    }
    // Without this the model would keep an earlier amount after the last fragments are gone.
    if (!fragmentMet) bless()->haveFragments(0);
    // Rarity as a number, the highest first (10 before 6); placeholders and kinds the table
    // lacks (rarity 0) last; equal rarities keep the warehouse order.
    std::stable_sort(kept.begin(), kept.end(), [](const rt::Value& a, const rt::Value& b) {
        // Rarities 6, placeholder, 10, 0 come out as 10, 6, 0, placeholder. The showFlag test is
        // what puts a real blessing of rarity 0 ahead of a placeholder, as both compare as 0. Two
        // placeholders are equal, which the sort requires for a consistent order.
        const auto x = a.as<BlessVO>(), y = b.as<BlessVO>();
        const std::uint32_t rx = x->showFlag ? x->blessRate() : 0, ry = y->showFlag ? y->blessRate() : 0;
        if (x->showFlag != y->showFlag) return x->showFlag;
        return rx > ry;
    });
    for (const rt::Value& v : kept) out->add(v);
    return out;
}

void AddtionTab::setBlessList() {
    // Flags 1 and 5 mark a drop onto a worn blessing, where integrating changes what the ship
    // wears. The warehouse answer does not carry that, so the ship is requested again. The flag is
    // cleared right after, so one drop leads to at most one such request.
    if (dragFlag == 1 || dragFlag == 5) {
        if (_selectShipSimpleVO)
            mvc::control::MvcEventDispatcher::dispatchEvent(
                Constants::MAIN, rt::make<events::fleet::equipment::GetShipEvent>(_selectShipSimpleVO->role_ship_id));
    }
    dragFlag = 0;
    auto data = BlessFilter(bless()->itemBlesses);
    if (!data) return;
    _blessPage->setPageNum(pages(data->length(), BLESS_EACH_NUM));
    if (_blessPage->currentPage() == 0) _blessPage->setCurrentPage(1);
    _blessData = data;
    showBlessPage(_blessPage->currentPage());
}

void AddtionTab::showBlessPage(std::int32_t page) {
    if (_blessData) _blessList->setData(utils::PagesUtil::getCurrentPageData(_blessData, BLESS_EACH_NUM, page));
    // Filling the list can change its cells, so the mouse handlers are attached afresh after each
    // page is shown.
    armCells(_blessList, _blessCellListeners);
}

void AddtionTab::itemPageChange(events::core::PageEvent& e) {
    _blessPage->setCurrentPage(e.currentPage);
    showBlessPage(e.currentPage);
    _blessList->setSelectedIndex(0);
}

// ---- tips, back, the option menu ---------------------------------------------------------------

void AddtionTab::ShipMouseOverHandle(ListEvent& e) {
    if (_dragging) return;
    const auto cell = rt::as<shipyard::ShipItem>(e.data.as<rt::Object>());
    if (auto ship = cell ? cell->data().as<ShipSimpleVO>() : nullptr) gameUI::ShipInfoToolTip::getInstance()->setData(ship);
}

void AddtionTab::ShipMouseOutHandle(ListEvent&) { removeTip(false); }

void AddtionTab::BlessListOverHandle(ListEvent& e) {
    // Hover tips are left out in the app and during a drag; BlessListOutHandle skips the app in
    // the same way.
    if (common::AppConfig::isApp() || _dragging) return;
    const auto cell = rt::as<ItemBless>(e.data.as<rt::Object>());
    if (auto vo = cell ? cell->vo() : nullptr) gameUI::ItemTipPanel::getInstance()->initBlessData(vo);
}

void AddtionTab::BlessListOutHandle(ListEvent&) {
    if (!common::AppConfig::isApp()) removeTip(true);
}

void AddtionTab::onBackBtn(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(u"close")); }

void AddtionTab::removeChatUserOptionHandler(rt::MouseEvent& e) {
    const auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    const auto parent = target ? target->parent() : nullptr;
    // Clicks on a ship or blessing cell are left to ShipClickHandle and mouseClick. This handler
    // sits on the stage, which a bubbling click reaches last, so without the test it would close
    // the menu such a click had just opened. Only the direct parent of the clicked object is
    // looked at.
    if (rt::as<shipyard::ShipItem>(parent) || rt::as<ItemBless>(parent)) return;
    removeOptionMenu();
}

// ---- integrating -------------------------------------------------------------------------------

void AddtionTab::ComposeHandle(rt::MouseEvent&) {
    // An empty warehouse list sends nothing. Otherwise only a preview is requested; its answer
    // runs setOneKeyComposeView, and the integration itself is sent after the player confirms
    // there.
    if (_blessList->numChildren() == 0) return;
    dispatch(rt::make<events::church::IntegrateAllPreviewEvent>());
}

void AddtionTab::setComposeView() {
    const auto& model = bless();
    // The first preview is the blessing that remains, in the state it would have afterwards; the
    // second is the one used up. The question is shown only if both are present and their kinds
    // are known.
    const auto eater = model->integratePreview, eaten = model->integratePreview2;
    const auto pk = eater ? eater->basic() : nullptr, ek = eaten ? eaten->basic() : nullptr;
    if (pk && ek) {
        rt::String text = colouredName(pk) + utils::StringUtil::substitute(lang(u"200371"), colouredName(ek)) + u"</font>\n" +
                          utils::StringUtil::substitute(
                              lang(u"200379"),
                              ItemBasicVO::getColor(rt::toString(rt::Value(eaten->experience + ek->base_experience)), u"0b7200"));
        // Looks up the remaining blessing as it is now, first in the warehouse and then on the
        // selected ship, since a drop may target either. The line about the new level is added
        // only if the previewed level is higher than the present one.
        rt::Ref<BlessVO> present;
        if (_blessData) present = _blessData->getValueByKey(rt::Value(eater->role_item_id)).as<BlessVO>();
        if (!present && _selectShipSimpleVO && _selectShipSimpleVO->blessings)
            present = _selectShipSimpleVO->blessings->getValueByKey(rt::Value(eater->role_item_id)).as<BlessVO>();
        if (present && present->level < eater->level)
            text = text + utils::StringUtil::substitute(lang(u"200389"),
                                                        ItemBasicVO::getColor(rt::toString(rt::Value(eater->level)), u"0b7200"));
        components::Alert::show(text, components::Alert::Flags{{components::Alert::OK(), components::Alert::CANCEL()}},
                                rt::weakly(this, &T::CloseAlertComposeViewHandle), true, 0, u"alert3", u"");
    }
    // Both previews are used up once read, so a later change of the flag without new previews does
    // not repeat the question.
    model->integratePreview = nullptr;
    model->integratePreview2 = nullptr;
}

void AddtionTab::CloseAlertComposeViewHandle(events::core::CloseEvent& e) {
    if (rt::toString(e.detail) != components::Alert::OK()) return;
    // The ids are those stored by the drop that asked for the preview: first the blessing dropped
    // onto, then the one that was dragged.
    dispatch(rt::make<events::church::ComposeBlessEvent>(composeId1, composeId2));
}

void AddtionTab::setOneKeyComposeView() {
    const auto& all = bless()->integrateAllPreview;
    const auto kind = all ? all->basic() : nullptr;
    if (!kind) return;
    components::Alert::show(utils::StringUtil::substitute(lang(u"200353"), colouredName(kind)),
                            components::Alert::Flags{{components::Alert::OK(), components::Alert::CANCEL()}},
                            rt::weakly(this, &T::CloseAlertPanelHandle), true, 0, u"alert3", u"");
}

void AddtionTab::CloseAlertPanelHandle(events::core::CloseEvent& e) {
    if (rt::toString(e.detail) != components::Alert::OK()) return;
    dispatch(rt::make<events::church::OneKeyComposeBlessEvent>());
    // Integrating shortens the warehouse, so the page goes back to the first; the list itself is
    // redrawn when the new contents arrive.
    _blessPage->setCurrentPage(1);
}

// ---- moving blessings ----------------------------------------------------------------------------

namespace {

// Together these give each target a box of 70 pixels a side: a slot at x = 100 accepts the pointer
// from 90 to 160, and the same slack applies vertically.
constexpr double kPaddingLeft = 10, kBlessWidth = 60;

// A blessing with no ship id, or with "0", lies in the warehouse. mouseReleased uses this to
// choose between its two sets of drop rules.
bool inWarehouse(const rt::Ref<BlessVO>& vo) { return vo && (vo->role_ship_id == u"0" || vo->role_ship_id.isEmpty()); }

}  // namespace

// Both ids must be set, and "0" counts as unset. It keeps a preview from being requested for a
// cell that holds no real blessing.
bool AddtionTab::checkId(const rt::String& a, const rt::String& b) {
    for (const auto* id : {&a, &b})
        if (id->isNull() || id->isEmpty() || *id == u"0") return false;
    return true;
}

// Call it after the list has been filled, as it attaches to the cells present at that moment. The
// warehouse and the slots pass separate connection sets, so refilling one does not disarm the
// other.
void AddtionTab::armCells(const rt::Ref<List>& list, rt::Connections& listeners) {
    listeners.clear();
    for (std::int32_t i = 0; i < list->numChildren(); ++i)
        if (auto cell = rt::as<ItemBless>(list->getChildAt(i))) listeners.on(*cell, rt::MouseEvent::MOUSE_DOWN, this, &T::mouseDown);
}

std::int32_t AddtionTab::slotAt() const {
    // Slot points are relative to the equipment list, so its origin is taken off the pointer
    // position first. The result is an index from 0, or -1 when no slot is hit; edges count as
    // inside, and where boxes touch the lower index wins.
    const double x = mouseX() - _equipList->x(), y = mouseY() - _equipList->y();
    for (std::int32_t i = 0; i < SLOTS; ++i) {
        const auto& p = SLOT_POINTS[static_cast<std::size_t>(i)];
        if (x >= p[0] - kPaddingLeft && x <= p[0] + kBlessWidth && y >= p[1] - kPaddingLeft && y <= p[1] + kBlessWidth) return i;
    }
    return -1;
}

void AddtionTab::mouseDown(rt::MouseEvent& e) {
    auto cell = e.currentTarget() ? rt::as<ItemBless>(e.currentTarget()->self<rt::Object>()) : nullptr;
    if (!cell || !stage()) return;
    if (_dragging) endDrag();  // a press without its release: that drag ends first
    _dragging = true;
    removeOptionMenu();
    if (!common::AppConfig::isApp()) removeTip(true);
    _itemBless = cell;
    _dragItemBless->setData(rt::Value(cell->vo()));
    // The pressed cell stays in its list, merely hidden, while a separate copy follows the
    // pointer. Each way out of the drag must therefore show it again or leave that to the answer
    // of a request.
    cell->setVisible(false);
    _dragItemBless->setVisible(true);
    // Adding the copy again moves it to the top of the tab, above both lists.
    addChild(_dragItemBless);
    // A cell's position is relative to its list, the copy's to the tab: a cell at x = 70 in a list
    // at x = 300 puts the copy at 370, exactly over the cell it replaces.
    const auto list = cell->parent();
    _dragItemBless->setX(cell->x() + (list ? list->x() : 0));
    _dragItemBless->setY(cell->y() + (list ? list->y() : 0));
    _drag.press(_dragItemBless);
    // Release and movement are listened for on the stage, because the pointer leaves the pressed
    // cell as soon as the drag moves.
    _dragListeners.on(*stage(), rt::MouseEvent::MOUSE_UP, this, &T::mouseReleased);
    _dragListeners.on(*stage(), rt::MouseEvent::MOUSE_MOVE, this, &T::mouseMoveHandler);
}

void AddtionTab::mouseMoveHandler(rt::MouseEvent&) {
    const std::int32_t slot = slotAt();
    if (slot < 0) {
        tweenShowOrHide(false);
        return;
    }
    // Grid parts are named from 1, so slot index 0 lights up blessGrid_1. The part is remembered
    // in iBless, which is how the glow can be taken off again once the pointer is over no slot.
    if (auto grid = rt::as<rt::DisplayObjectContainer>(churchEquipGrid))
        iBless = grid->getChildByName(u"blessGrid_" + rt::numberToString(slot + 1));
    tweenShowOrHide(true);
}

void AddtionTab::tweenShowOrHide(bool show) {
    if (!iBless) return;
    const auto glow = utils::glow::vars(utils::glow::PICK_COLOR, show ? 0.4 : 0, 5, 10);
    // A duration of 0 applies the glow at once; hiding uses the same tween with 0 in place of 0.4.
    rt::tween::TweenMax::to(iBless, 0, {{u"glowFilter", rt::Value(glow)}});
}

void AddtionTab::endDrag() {
    // Abandons the drag without a drop: no request is sent and dragFlag is not touched. _itemBless
    // keeps pointing at the cell.
    _drag.cancel();
    _dragListeners.clear();
    _dragging = false;
    _dragItemBless->setVisible(false);
    if (_itemBless) _itemBless->setVisible(true);  // the dragged cell, while a drag is under way
}

void AddtionTab::mouseReleased(rt::MouseEvent&) {
    // Ends the drag and turns the drop into at most one request. A warehouse blessing gives flag 1
    // on a worn blessing, 2 on an empty slot and 3 on another warehouse blessing; a worn one gives
    // 4 over the warehouse, 5 on another worn blessing and 6 on an empty slot. Flag 0 means the
    // drop had no effect.
    _dragListeners.clear();
    _dragging = false;
    const auto release = _drag.release(*this, {});
    mouseClick(release.click);
    _putOnBless = nullptr;
    const auto pressed = _itemBless;
    const auto dragged = pressed ? pressed->vo() : nullptr;
    dragFlag = 0;
    tweenShowOrHide(false);
    // Set when a move was requested. The pressed cell then stays hidden until the answer redraws
    // the lists or sameBlessIsRequestPutOn shows it again; after any other drop, previews
    // included, it reappears at the end of this method.
    bool sent = false;
    const double bx = _blessList->x(), by = _blessList->y();
    const double mx = mouseX(), my = mouseY();
    const auto& ship = _selectShipSimpleVO;
    const rt::String draggedId = dragged ? dragged->role_item_id : rt::String::empty();
    const auto preview = [this](const rt::String& onto, const rt::String& moved) {
        // The ids are stored as well as sent, since CloseAlertComposeViewHandle reads them when
        // the player confirms.
        composeId1 = onto;
        composeId2 = moved;
        if (checkId(composeId1, composeId2)) dispatch(rt::make<events::church::IntegratePreviewEvent>(composeId1, composeId2));
    };
    // The worn blessing on slot index i, null when the slot is empty.
    const auto wornOn = [this](std::int32_t i) -> rt::Ref<BlessVO> {
        for (std::int32_t c = 0; c < _equipList->numChildren(); ++c) {
            auto cell = rt::as<ItemBless>(_equipList->getChildAt(c));
            // lattice counts from 1, so slot index 0 matches lattice 1.
            if (cell && cell->vo() && cell->vo()->lattice == static_cast<std::uint32_t>(i + 1)) return cell->vo();
        }
        return nullptr;
    };
    if (dragged && inWarehouse(dragged)) {
        // The slots lie to the left of the warehouse list, so the list's left edge decides which
        // of the two areas is tested.
        if (mx < bx) {
            const std::int32_t slot = slotAt();
            // Only opened slots take a drop: with a blessing_lattice of 3, indexes 0 to 2 pass and
            // index 3 is refused.
            if (slot >= 0 && ship && slot < static_cast<std::int32_t>(ship->blessing_lattice)) {
                if (auto there = wornOn(slot)) {
                    dragFlag = 1;
                    if (there->role_item_id != draggedId) preview(there->role_item_id, draggedId);
                } else {
                    dragFlag = 2;
                    // Kept so that a refusal can tell which kind was being put on. It is set for
                    // this case alone and cleared at the start of each release.
                    _putOnBless = _dragItemBless;
                    // The event carries the slot index counted from 0, unlike the lattice field,
                    // which counts from 1.
                    dispatch(rt::make<events::church::PutOnBlessEvent>(ship->role_ship_id, draggedId,
                                                                       static_cast<std::uint32_t>(slot)));
                    sent = true;
                }
            }
        } else if (mx >= bx && mx <= bx + 168 && my >= by && my <= by + 225) {
            // Cells are tested relative to the list and the first hit ends the search. The dragged
            // blessing's own id is excluded, because its hidden cell is still in the list and a
            // plain click would otherwise try to integrate it with itself.
            for (std::int32_t c = 0; c < _blessList->numChildren(); ++c) {
                auto cell = rt::as<ItemBless>(_blessList->getChildAt(c));
                const auto vo = cell ? cell->vo() : nullptr;
                if (!vo) continue;
                const double cx = cell->x(), cy = cell->y();
                if (mx - bx > cx - kPaddingLeft && mx - bx < cx + kBlessWidth && my - by > cy - kPaddingLeft &&
                    my - by < cy + kBlessWidth && vo->role_item_id != draggedId) {
                    dragFlag = 3;
                    preview(vo->role_item_id, draggedId);
                    break;
                }
            }
        }
    } else if (mx <= bx) {
        const std::int32_t slot = slotAt();
        // The slot the blessing already occupies is left out, so a click on a worn blessing, or a
        // drop back in place, sends nothing.
        if (slot >= 0 && ship && slot < static_cast<std::int32_t>(ship->blessing_lattice) &&
            !(dragged && dragged->lattice == static_cast<std::uint32_t>(slot + 1))) {
            if (auto there = wornOn(slot)) {
                dragFlag = 5;
                if (there->role_item_id != draggedId) preview(there->role_item_id, draggedId);
            } else {
                dragFlag = 6;
                dispatch(rt::make<events::church::PutOnBlessEvent>(ship->role_ship_id, draggedId, static_cast<std::uint32_t>(slot)));
                sent = true;
            }
        }
    } else if (mx >= bx - kPaddingLeft && mx <= bx + 168 && my >= by - kPaddingLeft && my <= by + 225) {
        if (ship) {
            dragFlag = 4;
            dispatch(rt::make<events::church::TakeOffBlessEvent>(ship->role_ship_id, draggedId));
            sent = true;
        }
    }
    _dragItemBless->setVisible(false);
    if (!sent && pressed) pressed->setVisible(true);
}

void AddtionTab::mouseClick(bool tap) {
    if (!tap || !_itemBless) return;
    const auto vo = _itemBless->vo();
    const auto& main = mainVO();
    const auto selected = rt::as<BlessVO>(main->selectBless());
    // Compared before the new selection is stored, as in ShipClickHandle: the first tap selects
    // the blessing, the next one on the same blessing opens its menu.
    const bool again = selected && vo && selected->role_item_id == vo->role_item_id;
    main->selectBless(vo);
    if (!again) {
        removeOptionMenu();
        return;
    }
    // The second tap on the same blessing: its option menu beside the cell, in whole stage pixels.
    const auto list = _itemBless->parent();
    const double listX = list ? list->x() : 0, listY = list ? list->y() : 0;
    // The pointer's stage position minus its position in the tab gives the tab's origin on the
    // stage: 500 on the stage and 320 in the tab mean the tab starts at 180. Without a stage the
    // tab's own position is used.
    const double originX = stage() ? stage()->mouseX() - mouseX() : x(), originY = stage() ? stage()->mouseY() - mouseY() : y();
    auto options = gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
    options->setOptionToPosition(
        static_cast<std::int32_t>(originX + listX + _itemBless->x() + 50 - common::CommonNew::gameStageX()),
        static_cast<std::int32_t>(originY + listY + _itemBless->y() + 40 - common::CommonNew::gameStageY()));
    options->initDisplayBlessingOptionTipPanel();
}

// ---- what the slot requests report ---------------------------------------------------------------

void AddtionTab::redrawWarehouseAfterMove() {
    if (!_blessData) return;
    // Filtering again builds a freshly sorted map, so a blessing just taken off moves to the place
    // of its rarity instead of staying at the end.
    _blessData = BlessFilter(_blessData);
    showBlessPage(_blessPage->currentPage());
}

void AddtionTab::putOnSuccessResult(const rt::String& role_item_id) {
    if (_blessData) _blessData->removeByKey(rt::Value(role_item_id));  // none before the first list
    redrawWarehouseAfterMove();
}

void AddtionTab::takeOffSuccessResult() {
    // The blessing meant here is the one in the cell last pressed. Ship id "0" and lattice 0 make
    // inWarehouse accept it, so its next drag follows the warehouse rules.
    if (_itemBless && _itemBless->vo() && _blessData) {
        _itemBless->vo()->role_ship_id = u"0";
        _itemBless->vo()->lattice = 0;
        _blessData->add(rt::Value(_itemBless->vo()));
    }
    redrawWarehouseAfterMove();
}

void AddtionTab::sameBlessIsRequestPutOn() {
    // The request was refused, so the cell that mouseReleased left hidden is shown again. The red
    // flash below needs _putOnBless, which is set only for a drop from the warehouse onto an empty
    // slot.
    if (_itemBless) _itemBless->setVisible(true);
    _dragItemBless->setVisible(false);
    if (!_putOnBless) return;
    const auto kind = _putOnBless->vo() ? _putOnBless->vo()->basic() : nullptr;
    if (!kind) return;
    for (std::int32_t c = 0; c < _equipList->numChildren(); ++c) {
        auto cell = rt::as<ItemBless>(_equipList->getChildAt(c));
        const auto worn = cell && cell->vo() ? cell->vo()->basic() : nullptr;
        // Worn blessings of the same type as the refused one are the ones that flash, which shows
        // the player what stands in the way.
        if (!worn || worn->type != kind->type) continue;
        // One run plus 10 repeats of 0.2 seconds makes about 2.2 seconds of flashing; on
        // completion the cell's tweens are run backwards to take the glow off.
        rt::tween::TweenMax::to(cell, 0.2,
                                {{u"glowFilter", rt::Value(utils::glow::vars(0xFF0000, 1, 10, 3))},
                                 {u"repeat", 10},
                                 {u"onComplete", rt::tween::Callback(rt::weakly(this, [cell] {
                                      for (const auto& t : rt::tween::TweenMax::getTweensOf(cell)) t->reverse(true);
                                  }))}});
    }
}

}  // namespace game::module::church
