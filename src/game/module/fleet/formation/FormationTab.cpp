/*
 * Runs a drag-and-drop board on which ships from a paged list are assigned to the open slots of
 * the chosen formation. Bindings to the main and fleet models feed setList, setFormationList,
 * selectChange and selectShipChange, which rebuild the board and the list from the shared working
 * copy. During editing _slotsArr holds the slot-to-ship pairs, _hashData the ships left for the
 * list, and _destionArry the open slots. A drop goes from mouseReleased through shipDrag, which
 * edits _slotsArr, to applyAndSave, which writes the slots back to the records, redraws and sends
 * the save event. startup and reset must pair up, since reset drops the listeners and bindings
 * that startup turns on.
 */
#include "game/module/fleet/formation/FormationTab.h"

#include <algorithm>

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/FormationEvent.h"
#include "game/events/fleet/SetFormationEvent.h"
#include "game/model/FleetModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/formation/FormationItem.h"
#include "game/module/gameUI/MagicTipPanel.h"
#include "game/module/guide/GuideFleetManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/components/Button.h"
#include "game/module/skills/SkillsOpener.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/fleet/FormationVO.h"
#include "game/vo/fleet/SlotConfigVO.h"
#include "game/vo/fleet/SlotSetVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Shape.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"

namespace game::module::fleet::formation {

using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using shipyard::ShipItem;
using vo::fleet::FormationSimpleVO;
using vo::fleet::SlotConfigVO;
using vo::fleet::SlotSetVO;
using vo::shipyard::ShipSimpleVO;

namespace {

// Held in the singleton registry and not in the tab, so reply handling can fill the maps while no
// tab exists. tempData stays null until a formation arrives, and setList and changeSlot stop early
// on that; startData begins as an empty map.
struct Shared : rt::Object {
    RT_CLASS(Shared, rt::Object)
    rt::Ref<utils::HashMap> tempData;
    rt::Ref<utils::HashMap> startData = rt::make<utils::HashMap>();
};
RT_DEFINE_CLASS(Shared, "game.module.fleet.formation.FormationTabShared") {}

Shared& shared() {
    return *rt::Singletons::instance<Shared>([] { return rt::make<Shared>(); });
}

rt::String num(double n) { return rt::numberToString(n); }

// A null filter gives an empty array, not an array holding null.
rt::Ref<rt::Array> filtersOf(const rt::Ref<rt::BitmapFilter>& f) {
    auto a = rt::make<rt::Array>();
    if (f) a->push(rt::Value(f));
    return a;
}

rt::Ref<rt::Array> glow(double alpha) { return utils::glow::filters(alpha, FormationTab::GLOW_COLOR); }

// Returns null while the item has no diagram or the diagram has no clip of that number, so callers
// must test the result.
rt::Ref<rt::MovieClip> diagramSlot(const FormationItem& item, std::uint32_t n) {
    if (!item.fleet()) return nullptr;
    return rt::as<rt::MovieClip>(item.fleet()->getChildByName(u"slot" + num(n)));
}

void hidePart(const rt::Ref<rt::DisplayObject>& d) { d->setVisible(false); }

gameUI::chatnew::ChatUserOptionTipPanel& options() { return *gameUI::chatnew::ChatUserOptionTipPanel::getInstance(); }

// Uses the current target, the view the listener sits on, because the event's own target may be a
// child inside the view.
rt::Ref<ShipItem> viewOf(const rt::Event& e) {
    auto* view = e.currentTargetAs<ShipItem>();
    return view ? view->self<ShipItem>() : nullptr;
}

// Asks for the existing tip only, so closing never creates one.
void closeShipTip() {
    if (auto tip = gameUI::ShipInfoToolTip::existing()) tip->removeEvent();
}

}  // namespace

RT_DEFINE_CLASS(FormationTab, "game.module.fleet.formation.FormationTab") {
    c.var(u"acceptBtn", &FormationTab::acceptBtn)
        .var(u"cancelBtn", &FormationTab::cancelBtn)
        .var(u"gainBtn", &FormationTab::gainBtn)
        .var(u"slots1", &FormationTab::slots1)
        .var(u"slots2", &FormationTab::slots2)
        .var(u"slots3", &FormationTab::slots3)
        .var(u"slots4", &FormationTab::slots4)
        .var(u"slots5", &FormationTab::slots5)
        .var(u"slots6", &FormationTab::slots6)
        .var(u"slots7", &FormationTab::slots7)
        .var(u"slots8", &FormationTab::slots8)
        .var(u"slots9", &FormationTab::slots9)
        .var(u"skillIcon", &FormationTab::skillIcon)
        .var(u"sailorIcon", &FormationTab::sailorIcon)
        .var(u"dockIcon", &FormationTab::dockIcon)
        .var(u"artilleryIcon", &FormationTab::artilleryIcon)
        .var(u"defendIcon", &FormationTab::defendIcon)
        .var(u"nameText", &FormationTab::nameText)
        .var(u"shipInfoText", &FormationTab::shipInfoText)
        .var(u"skillText", &FormationTab::skillText)
        .var(u"attText", &FormationTab::attText)
        .var(u"defText", &FormationTab::defText)
        .var(u"supText", &FormationTab::supText)
        .var(u"sailorText", &FormationTab::sailorText)
        .var(u"formationInfoText", &FormationTab::formationInfoText)
        .var(u"formationIntroText", &FormationTab::formationIntroText);
}

rt::Ref<utils::HashMap>& FormationTab::tempData() { return shared().tempData; }
rt::Ref<utils::HashMap>& FormationTab::startData() { return shared().startData; }

// Always returns a fresh map, empty for null input. Entries that are not ships or have an empty
// role_ship_id are left out, because _slotsArr finds ships by that id.
rt::Ref<utils::HashMap> FormationTab::placeable(const rt::Ref<utils::HashMap>& ships) {
    auto out = rt::make<utils::HashMap>();
    if (!ships) return out;
    for (int i = 0; i < ships->length(); ++i) {
        const rt::Value v = ships->getValueByIndex(i);
        auto ship = v.as<ShipSimpleVO>();
        if (ship && !ship->role_ship_id.isEmpty()) out->add(v);
    }
    return out;
}

std::int32_t FormationTab::pageCount(std::int32_t n) {
    // Rounds up: eachNum ships give 1 + 0 = 1 page and eachNum + 1 ships give 1 + 1 = 2. An empty
    // list still counts as one page, so the current page can be 1.
    const std::int32_t pages = n / eachNum + (n % eachNum ? 1 : 0);
    return pages > 0 ? pages : 1;
}

FormationTab::FormationTab() : _slotsArr(rt::make<rt::Array>()), _hashData(rt::make<utils::HashMap>()) {
    setName(u"formationTab");
    _layout = ui::Layout::of(common::Constants::UIC_FLEET(), u"formation");
    // The name plate is optional: without a view in the layout nameTitleBg is not set here, and
    // startup tests it before listening.
    if (!_layout.entry(u"nameBg").key(u"view").isEmpty()) nameTitleBg = _layout.view(u"nameBg", *this, u"nameTitleBg");
    _layout.build(*this, *this);
    // The ship's name lies on its plate: a tap there is the plate's.
    nameText->setMouseEnabled(false);
    const std::array<rt::Ref<rt::DisplayObject>*, 9> laid{&slots1, &slots2, &slots3, &slots4, &slots5,
                                                          &slots6, &slots7, &slots8, &slots9};
    // After this loop all nine entries of _slots are non-null, which lets the rest of the class
    // index them without a test. Slot numbers run from 1 to 9 and indexes from 0 to 8, so slot 5
    // is _slots[4].
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        auto clip = rt::as<rt::MovieClip>(*laid[i]);
        if (!clip) {  // a layout without the board: plain clips
            clip = rt::make<rt::MovieClip>();
            clip->setName(u"slots" + num(static_cast<double>(i + 1)));
            addChild(clip);
            *laid[i] = clip;
        }
        _slots[i] = clip;
    }
    _formationList = _layout.place(rt::make<List>(3, 3, &FormationItem::staticClassInfo(), 4, 4), u"formationList", *this);
    _list = _layout.place(rt::make<List>(3, 2, &ShipItem::staticClassInfo(), 0, 0), u"list", *this);
    _main = model::MainModelLocator::getInstance()->main;
    _vo = model::FleetModelLocator::getInstance()->formationVO;
    _page = _layout.place(rt::make<ui::Page1>(u"page1"), u"page", *this);
    magicTipPanel = rt::make<gameUI::MagicTipPanel>();
    magicTipPanel->setName(u"magicTipPanel");
    addChild(magicTipPanel);
    magicTipPanel->setVisible(false);
    star = _layout.place(rt::make<gameUI::StartNumberScript>(), u"star", *this);

    // The position in _binds matters: getShipDetailHandler picks the bindings by index, with 0 for
    // ships, 1 for formationList, 2 for selectedFormation and 3 for selectShip.
    _binds[0] = _bindings.setter(_main, u"ships", [this](const rt::Value& v) { setList(v.as<utils::HashMap>()); });
    _binds[1] = _bindings.setter(_vo, u"formationList",
                                 [this](const rt::Value& v) { setFormationList(v.as<utils::HashMap>()); });
    _binds[2] = _bindings.setter(_vo, u"selectedFormation",
                                 [this](const rt::Value& v) { selectChange(v.as<FormationSimpleVO>()); });
    _binds[3] = _bindings.setter(_main, u"selectShip",
                                 [this](const rt::Value& v) { selectShipChange(v.as<ShipSimpleVO>()); });
    // The bindings are only prepared here. They stay off until startup, so model changes do not
    // reach a tab that is built but not started.
    _bindings.unbind();

    using common::lang;
    const std::pair<rt::Ref<rt::DisplayObject>, rt::String> tips[] = {
        {skillIcon, lang(u"1400319")},
        {sailorIcon, lang(u"1400320")},
        {dockIcon, lang(u"1400321")},
        {artilleryIcon, lang(u"390007") + lang(u"1400314")},
        {defendIcon, lang(u"390008") + lang(u"1400315")},
    };
    for (const auto& [icon, tip] : tips) utils::ToolTipUtil::getInstance(icon)->setToolTip(tip);
    clear();
}

// ---- lifecycle ----

void FormationTab::startup() {
    GameSprite::startup();
    // Turns on the four setters from the constructor; reset turns them off again.
    _bindings.bind();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_FLEET, rt::make<events::fleet::FormationEvent>());
    _listeners.on(*_formationList, ListEvent::ITEM_SELECTED, this, &FormationTab::formationSelectedHandler);
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &FormationTab::pageChange);
    _listeners.on(*acceptBtn, rt::MouseEvent::CLICK, this, &FormationTab::onAccept);
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &FormationTab::cancelHandler);
    if (auto bg = rt::as<rt::EventDispatcher>(nameTitleBg))
        _listeners.on(*bg, rt::MouseEvent::CLICK, this, &FormationTab::getShipDetailHandler);
    _listeners.on(*formationInfoText, rt::MouseEvent::CLICK, this, &FormationTab::formationInfoClickHandler);
    // This stage listener closes the ship option panel on a click elsewhere. Without a stage it is
    // simply not added.
    if (auto stage = common::Common::ui()->stage()) _listeners.on(*stage, rt::MouseEvent::CLICK, this, &FormationTab::removeChatUserOptionHandler);
    initDestionArray();
}

void FormationTab::reset() {
    GameSprite::reset();
    // The drag ends first, while the dragged view still belongs to the tab; the steps below drop
    // the views and their listeners.
    _drag.cancel();
    _dragListeners.clear();
    clear();
    _slotsArr = rt::make<rt::Array>();
    star->setData(0);
    magicTipPanel->removeEvent();
    options().removeEvent();
    closeShipTip();
    for (const auto& t : {shipInfoText, nameText}) t->setHtmlText(u"");
    for (const auto& t : {skillText, attText, defText, supText, sailorText}) t->setText(u"");
    _selectShip = nullptr;
    // Unbinding comes before the model properties are nulled, so those writes do not come back
    // through this tab's setters.
    _bindings.unbind();
    _vo->selectedFormation(nullptr);
    _shown = nullptr;
    _list->setData(nullptr);
    _formationList->setData(nullptr);
    _dragArry.clear();
    _viewListeners.clear();
    _main->selectShip(nullptr);
    // The null path of setList removes the ship views from the board and empties
    // _formationShipArray, which nothing above has done. The shared maps and the model's
    // formation_id are left as they are.
    setList(nullptr);
    _listeners.clear();
}

// ---- the board ----

void FormationTab::clear() {
    cancelBtn->setVisible(true);
    gainBtn->setVisible(false);
    // Hides the slot clips only. Ship views on the board are separate children, which
    // initDestionArray removes.
    for (const auto& clip : _slots) clip->setVisible(false);
}

// Returns a copy, so the caller's list does not change when initSlots refills the member.
std::vector<std::uint32_t> FormationTab::openSlots() const { return _destionArry; }

void FormationTab::initSlots(const rt::Ref<FormationSimpleVO>& formation) {
    // Rebuilt on each call, in the order of the formation's own slot array. That order gives the
    // index j used for view names and for drop targets. A null formation leaves it empty, which
    // means no place to drop.
    _destionArry.clear();
    if (!formation || !formation->slots) return;
    for (const rt::Value& v : formation->slots->items()) {
        auto slot = v.as<SlotConfigVO>();
        // The range test protects the _slots[slot - 1] lookup below; number 0 would wrap round and
        // 10 would run past the end.
        if (!slot || slot->slot < 1 || slot->slot > 9) continue;
        const auto& clip = _slots[slot->slot - 1];
        clip->setVisible(true);
        // Undoes the alpha of 0 that displayAttackSort gives to a slot with a ship on it.
        clip->setAlpha(1);
        if (slot->isOpen()) {
            clip->setFilters(nullptr);
            utils::ToolTipUtil::clear(clip);
            _destionArry.push_back(slot->slot);
        } else {
            // A closed slot is drawn gray with a tip built from the formation's skill requirement
            // for it. It stays out of _destionArry, so it is never a drop target.
            clip->setFilters(filtersOf(effects::ASStyle::GRAY_FILTER()));
            utils::ToolTipUtil::getInstance(clip)->setToolTip(utils::StringUtil::substitute(
                common::lang(u"1400340"), rt::Value(formation->getSkill_require_value(static_cast<std::int32_t>(slot->slot)))));
        }
    }
}

void FormationTab::selectChange(const rt::Ref<FormationSimpleVO>& value) {
    // Nulling the selection in the model therefore leaves the board as it is; the callers that
    // want it empty clear it themselves.
    if (!value) return;
    initDestionArray();
    if (_formationList->data()) {
        // The flag is up only for this call. An ITEM_SELECTED event from here would run
        // formationSelectedHandler, which restarts the working copy from startData and may save.
        _formationList->noEvent = true;
        _formationList->setSelectedItem(rt::Value(value));
        _formationList->noEvent = false;
    }
    changeSlot(value);
}

// Moves the ships of the working copy into the open slots of another formation. Ships are taken by
// rising slot number and each gets the first open slot still free. With ships on 2, 5 and 8 and
// open slots 1 and 4, the ship on 2 goes to 1, the one on 5 goes to 4, and the one on 8 finds no
// room and joins the list. The new slot is written into the ship record, and _slotsArr, _hashData
// and the board views are rebuilt from nothing.
void FormationTab::changeSlot(const rt::Ref<FormationSimpleVO>& formation) {
    clear();
    _shown = formation;
    _slotsArr = rt::make<rt::Array>();
    initDestionArray();
    for (const auto& clip : _slots) clip->setVisible(false);
    initSlots(formation);
    _hashData = rt::make<utils::HashMap>();
    _formationShipArray.clear();
    // Without a working copy the slots are still drawn, but no ships are placed and the list is
    // not refilled.
    const auto& temp = tempData();
    if (!temp) return;
    temp->sortOn(rt::Value(u"slot"), rt::Value(double(rt::Array::NUMERIC)));
    for (int i = 0; i < temp->length(); ++i) {
        const rt::Value v = temp->getValueByIndex(i);
        auto ship = v.as<ShipSimpleVO>();
        if (!ship) continue;
        bool placed = false;
        if (ship->slot != 0) {
            for (std::size_t j = 0; j < _destionArry.size(); ++j) {
                const std::uint32_t n = _destionArry[j];
                if (!_slots[n - 1]->visible()) break;
                // _slotsArr grows as ships are placed, so this test skips slots taken by earlier
                // ships in the same pass.
                if (getSlotsIndexBySlot(n) != -1) continue;
                _slotsArr->push(rt::Value(rt::make<SlotSetVO>(n, ship->role_ship_id)));
                ship->slot = n;
                setFormationShip(ship, j);
                placed = true;
                break;
            }
        }
        // Takes both ships with slot 0 and those left over; a leftover keeps its old nonzero slot
        // in its record.
        if (!placed) _hashData->add(v);
    }
    _page->setCurrentPage(1);
    _page->setPageNum(pageCount(_hashData->length()));
    // Sorting must come before the page is cut, and initShipEvent after the list has its data,
    // since it walks the views the list then holds.
    sortList();
    _list->setData(utils::PagesUtil::getCurrentPageData(_hashData, eachNum, _page->currentPage()));
    initShipEvent();
    displayAttackSort();
    glowFormationItems();
}

// Offers only formations with at least one open slot and then selects one: the formation whose id
// the model holds, or the first in the list if nothing ended up selected. An empty map clears the
// selection and leaves all slots hidden.
void FormationTab::setFormationList(const rt::Ref<utils::HashMap>& value) {
    clear();
    if (!value || value->length() == 0) {
        _vo->selectedFormation(nullptr);
        return;
    }
    _currentFormation_id = _vo->formation_id;
    auto shown = rt::make<utils::HashMap>();
    for (int i = 0; i < value->length(); ++i) {
        const rt::Value v = value->getValueByIndex(i);
        auto f = v.as<FormationSimpleVO>();
        if (!f || !f->slots) continue;
        bool open = false;
        for (const rt::Value& s : f->slots->items())
            if (auto slot = s.as<SlotConfigVO>(); slot && slot->isOpen()) open = true;
        if (open) shown->add(v);
    }
    _formationList->setData(shown);
    for (int i = 0; i < shown->length(); ++i) {
        auto f = shown->getValueByIndex(i).as<FormationSimpleVO>();
        // Needs no null test for f, because only entries that were formations with slots were
        // added to shown.
        if (f->formation_id != _vo->formation_id) continue;
        formationInfoText->setText(f->title);
        formationIntroText->setText(f->introduction);
        selectChange(f);
        break;
    }
    glowFormationItems();
    if (_formationList->selectedItem().isNull() && shown->length() > 0) {
        // Before the fallback selection, list views that may have been dragged are set back to the
        // positions initShipEvent recorded for them.
        for (std::size_t i = 0; i < _dragArry.size(); ++i) {
            if (auto it = _homeByName.find(_dragArry[i]->name()); it != _homeByName.end()) {
                _dragArry[i]->setX(it->second.first);
                _dragArry[i]->setY(it->second.second);
            }
        }
        if (_formationList->numChildren() > 0) _formationList->getChildAt(0)->setFilters(nullptr);
        selectChange(shown->getValueByIndex(0).as<FormationSimpleVO>());
    }
}

// Splits a ship map between board and list using the slot in each record: 0 goes to the list,
// another number to initSlotArray. It runs when the main model's ships change, after a drop with
// the working copy, and from reset with null. Unlike changeSlot it keeps ships on their own slots
// and does not move them to free ones.
void FormationTab::setList(const rt::Ref<utils::HashMap>& value) {
    initDestionArray();
    if (!value || value->length() == 0) {
        _vo->selectedFormation(nullptr);
        _list->setData(nullptr);
        _dragArry.clear();
        _formationShipArray.clear();
        return;
    }
    const auto& temp = tempData();
    // Before the first fetched formation there is no working copy; the old board views are gone by
    // now, and nothing new is drawn.
    if (!temp) return;
    _hashData = rt::make<utils::HashMap>();
    _slotsArr = rt::make<rt::Array>();
    _formationShipArray.clear();
    if (!_formationList->data() || _formationList->data()->length() == 0) {
        // With no formations to choose from, the whole working copy goes into the list. It is
        // cloned because sortList reorders _hashData in place.
        _hashData = rt::as<utils::HashMap>(temp->clone());
    } else {
        for (int i = 0; i < value->length(); ++i) {
            const rt::Value v = value->getValueByIndex(i);
            auto ship = v.as<ShipSimpleVO>();
            if (!ship) continue;
            if (ship->slot == 0)
                _hashData->add(v);
            else
                initSlotArray(v);
        }
    }
    sortList();
    // The page count is set before the current page is checked against it. If the last ship of
    // page 3 moved to the board, the count falls to 2 and the page is pulled back to 2.
    _page->setPageNum(pageCount(_hashData->length()));
    if (_page->currentPage() <= 0) _page->setCurrentPage(1);
    if (_page->currentPage() > _page->pageNum()) _page->setCurrentPage(_page->pageNum());
    _list->setData(utils::PagesUtil::getCurrentPageData(_hashData, eachNum, _page->currentPage()));
    initShipEvent();
    _currentFormation_id = _vo->formation_id;
    displayAttackSort();
    guide::GuideFleetManager::getInstance()->guideFleet();
}

// Puts a ship on the board only if its slot is among the open ones and the clip is visible.
// Otherwise it falls through to the list, still with its nonzero slot. The index j, not the slot
// number, goes on to setFormationShip to name the view.
void FormationTab::initSlotArray(const rt::Value& v) {
    auto ship = v.as<ShipSimpleVO>();
    for (std::size_t j = 0; j < _destionArry.size(); ++j) {
        if (_destionArry[j] != ship->slot) continue;
        if (!_slots[ship->slot - 1]->visible()) break;
        _slotsArr->push(rt::Value(rt::make<SlotSetVO>(ship->slot, ship->role_ship_id)));
        setFormationShip(ship, j);
        return;
    }
    _hashData->add(v);
}

void FormationTab::sortList() { ShipSimpleVO::sortList(*_hashData); }

// Needs a ship whose slot is from 1 to 9, since it indexes _slots directly. The caller has already
// added the matching pair to _slotsArr; this method adds only the view.
void FormationTab::setFormationShip(const rt::Ref<ShipSimpleVO>& ship, std::size_t j) {
    const rt::String name = u"tempShip" + num(static_cast<double>(j));
    // Names follow the index among the open slots, tempShip0 onward, so an older view for the same
    // place is replaced and initDestionArray can find them all by name.
    if (auto old = getChildByName(name)) removeChild(old);
    const auto& clip = _slots[ship->slot - 1];
    auto view = rt::make<ShipItem>();
    view->setData(rt::Value(ship));
    view->setName(name);
    const auto config = _layout.entry(u"config");
    // The layout's initX and initY are the offset from the slot clip to the ship view; putBack
    // uses the same sum, so a returned view lands exactly here.
    view->setX(clip->x() - config.integer(u"initX"));
    view->setY(clip->y() - config.integer(u"initY"));
    addChild(view);
    listenOn(*view);
    view->clear();
    // The board shows a reduced cell. displayAttackSort later makes sortText visible again with
    // the ship's number.
    for (const rt::Ref<rt::DisplayObject>& part : std::initializer_list<rt::Ref<rt::DisplayObject>>{
             view->bg2, view->enhanceMovie, view->bg1, view->nameText, view->sortText, view->levelText, view->statusText})
        hidePart(part);
    _formationShipArray.push_back(view);
}

// Removes views only. Despite the name it leaves _destionArry alone, and it does not empty
// _formationShipArray either, so callers that rebuild the board clear that themselves.
void FormationTab::initDestionArray() {
    // Every board view goes, whatever the shown formation's open slots are now.
    for (int i = 0; i < 9; ++i)
        if (auto old = getChildByName(u"tempShip" + num(i))) removeChild(old);
}

// Returns a position in _slotsArr, not a slot number, and -1 when no ship stands on the slot. The
// position is valid only until the array next changes.
std::int32_t FormationTab::getSlotsIndexBySlot(std::uint32_t slot) const {
    for (std::size_t i = 0; i < _slotsArr->length(); ++i)
        if (auto s = _slotsArr->get(i).as<SlotSetVO>(); s && s->slot == slot) return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t FormationTab::getSlotsIndexById(const rt::String& id) const {
    for (std::size_t i = 0; i < _slotsArr->length(); ++i)
        if (auto s = _slotsArr->get(i).as<SlotSetVO>(); s && s->role_ship_id == id) return static_cast<std::int32_t>(i);
    return -1;
}

// Changes only the pairs in _slotsArr; the ship records keep their old slots until applyAndSave
// copies the result. With A on 2 and B on 5, dragging A to 5 swaps them, so B gets 2. Dragging C
// from the list to 5 removes B's pair, and B returns to the list.
void FormationTab::shipDrag(const rt::String& shipId, std::uint32_t d) {
    const std::int32_t own = getSlotsIndexById(shipId);
    const std::int32_t occupant = getSlotsIndexBySlot(d);
    auto& items = _slotsArr->items();
    if (own == -1) {
        if (occupant != -1) items.erase(items.begin() + occupant);
        _slotsArr->push(rt::Value(rt::make<SlotSetVO>(d, shipId)));
        return;
    }
    auto mine = items[static_cast<std::size_t>(own)].as<SlotSetVO>();
    const std::uint32_t old = mine->slot;
    // A drop on the ship's own slot changes nothing, and mouseReleased relies on this to put the
    // view back without saving.
    if (old == d) return;
    if (occupant != -1) {
        mine->slot = d;
        items[static_cast<std::size_t>(occupant)].as<SlotSetVO>()->slot = old;
        return;
    }
    // Reached only when the target is empty, so there is no second position that the erase could
    // shift.
    items.erase(items.begin() + own);
    _slotsArr->push(rt::Value(rt::make<SlotSetVO>(d, shipId)));
}

// Looks through the open slots only, so a closed slot gives null even though its clip exists.
rt::Ref<rt::MovieClip> FormationTab::getSlotMcById(std::uint32_t id) const {
    for (std::uint32_t n : _destionArry)
        if (n == id) return _slots[n - 1];
    return nullptr;
}

// ---- the list page ----

void FormationTab::initShipEvent() {
    // Must run after every setData on the list, because it collects the views of the current page
    // and records where each belongs. Only these views have an entry in _homeByName.
    _dragArry.clear();
    _homeByName.clear();
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        auto view = rt::as<ShipItem>(_list->getChildAt(i));
        if (!view) continue;
        // Homes are kept by name and not by child index, because mouseDown moves the pressed view
        // to the top and so changes the indexes.
        view->setName(u"ship" + num(i));
        view->clear();
        hidePart(view->bg2);
        hidePart(view->enhanceMovie);
        _homeByName[view->name()] = {view->x(), view->y()};
        _dragArry.push_back(view);
        listenOn(*view);
    }
    // A listed ship can still carry a nonzero slot when that slot is not open in this formation;
    // its status text is blanked.
    for (const auto& view : _dragArry)
        if (auto ship = view->data().as<ShipSimpleVO>(); ship && ship->slot != 0 && view->statusText)
            view->statusText->setText(u"");
}

// Each handler is taken off before it is added, so a view that comes through here again does not
// run a handler twice for one event.
void FormationTab::listenOn(ShipItem& view) {
    _viewListeners.off(view, rt::MouseEvent::MOUSE_DOWN, this, &FormationTab::mouseDown);
    _viewListeners.off(view, rt::MouseEvent::CLICK, this, &FormationTab::mouseClick);
    _viewListeners.off(view, rt::MouseEvent::MOUSE_OVER, this, &FormationTab::mouseOverHandler);
    _viewListeners.off(view, rt::MouseEvent::MOUSE_OUT, this, &FormationTab::mouseOutHandler);
    _viewListeners.on(view, rt::MouseEvent::MOUSE_DOWN, this, &FormationTab::mouseDown);
    _viewListeners.on(view, rt::MouseEvent::CLICK, this, &FormationTab::mouseClick);
    _viewListeners.on(view, rt::MouseEvent::MOUSE_OVER, this, &FormationTab::mouseOverHandler);
    _viewListeners.on(view, rt::MouseEvent::MOUSE_OUT, this, &FormationTab::mouseOutHandler);
}

void FormationTab::pageChange(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    // _hashData is already sorted, so turning the page only cuts out another part of it. The new
    // views then need their names, homes and listeners.
    _list->setData(utils::PagesUtil::getCurrentPageData(_hashData, eachNum, _page->currentPage()));
    initShipEvent();
}

// ---- attack order and saving ----

void FormationTab::displayAttackSort() {
    // Collects the occupied slots to number the ships by rising slot. With ships on 2, 5 and 8,
    // the one on 5 is at index 1 and shows 1 + 1 = 2. attackOrder gives the same number for a
    // single slot.
    std::vector<std::uint32_t> sorted;
    for (const rt::Value& v : _slotsArr->items())
        if (auto s = v.as<SlotSetVO>()) sorted.push_back(s->slot);
    // Redrawing the slots brings their alpha back to 1 and refills _destionArry, which
    // getSlotMcById reads below. Slots vacated by the last change become visible again this way.
    if (_shown) initSlots(_shown);
    auto selected = rt::as<FormationItem>(_formationList->selectedRender());
    if (selected) {
        for (std::int32_t i = 0; i < _formationList->numChildren(); ++i) {
            auto item = rt::as<FormationItem>(_formationList->getChildAt(i));
            if (!item) continue;
            // Each diagram is reset first, then its listed slots get frame 2, gray when closed.
            // Without a selected cell no diagram is touched.
            for (std::uint32_t n = 1; n <= 9; ++n)
                if (auto clip = diagramSlot(*item, n)) {
                    clip->gotoAndStop(rt::Value(1));
                    clip->setFilters(nullptr);
                }
            auto f = item->data().as<FormationSimpleVO>();
            if (!f || !f->slots) continue;
            for (const rt::Value& v : f->slots->items()) {
                auto slot = v.as<SlotConfigVO>();
                if (!slot) continue;
                if (auto clip = diagramSlot(*item, slot->slot)) {
                    clip->gotoAndStop(rt::Value(2));
                    clip->setFilters(slot->open == u"false" ? filtersOf(effects::ASStyle::GRAY_FILTER()) : nullptr);
                }
            }
        }
    }
    std::stable_sort(sorted.begin(), sorted.end());
    for (const auto& view : _formationShipArray) {
        auto ship = view->data().as<ShipSimpleVO>();
        if (!ship) continue;
        const auto at = std::find(sorted.begin(), sorted.end(), ship->slot);
        if (at == sorted.end()) continue;
        view->sortText->setText(num(static_cast<double>(at - sorted.begin() + 1)));
        view->sortText->setVisible(true);
        // Alpha 0 hides the clip under its ship while visible stays true. The placing code tests
        // visible, so the slot still counts as usable, and clearMouseEvent reads the alpha to
        // leave it without a glow.
        if (auto clip = getSlotMcById(ship->slot)) clip->setAlpha(0);
        if (selected)
            if (auto clip = diagramSlot(*selected, ship->slot)) {
                clip->gotoAndStop(rt::Value(2));
                clip->setAlpha(1);
            }
    }
}

// Returns 0 for a slot without a ship, otherwise 1 plus the number of occupied slots with a lower
// number.
std::int32_t FormationTab::attackOrder(std::uint32_t slot) const {
    if (getSlotsIndexBySlot(slot) == -1) return 0;
    std::int32_t order = 1;
    for (const rt::Value& v : _slotsArr->items())
        if (auto s = v.as<SlotSetVO>(); s && s->slot < slot) ++order;
    return order;
}

void FormationTab::glowFormationItems() {
    for (std::int32_t i = 0; i < _formationList->numChildren(); ++i) {
        auto item = rt::as<FormationItem>(_formationList->getChildAt(i));
        if (!item) continue;
        auto f = item->data().as<FormationSimpleVO>();
        // Every cell gets a filter on each run, so the mark leaves the former formation's cell as
        // it reaches the one whose id the model holds.
        item->setFilters(glow(f && f->formation_id == _vo->formation_id ? 1 : 0));
    }
}

void FormationTab::save() {
    // The list's selected formation wins over the one shown on the board; the id is 0 only when
    // there is neither.
    std::uint32_t id = _shown ? _shown->formation_id : 0;
    if (auto f = _formationList->selectedItem().as<FormationSimpleVO>()) id = f->formation_id;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_FLEET,
                                                    rt::make<events::fleet::SetFormationEvent>(id, _slotsArr));
}

void FormationTab::acceptHandler() {
    // An empty board is not sent; the player gets message 390011 instead.
    if (_slotsArr->length() == 0) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"390011")), u"");
        return;
    }
    save();
}

void FormationTab::onAccept(rt::MouseEvent&) { acceptHandler(); }

void FormationTab::cancelHandler(rt::MouseEvent&) {
    // Closes the windows without reverting anything; drops have already been saved one by one.
    common::Common::ui()->closeAllWindow();
}

void FormationTab::formationSelectedHandler(ListEvent& e) {
    auto render = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    auto formation = render ? render->data().as<FormationSimpleVO>() : nullptr;
    if (!formation) return;
    const auto& start = startData();
    // Every choice starts again from a clone of the start map, so arrangements tried in one
    // formation do not change which ships the next one begins with. It must come before
    // selectedFormation is set, because that binding leads to changeSlot, which reads the working
    // copy.
    tempData() = start ? rt::as<utils::HashMap>(start->clone()) : nullptr;
    // Read before the model is overwritten, since the last line of this method needs the old id.
    const std::uint32_t previous = _vo->selectedFormation() ? _vo->selectedFormation()->formation_id : 0;
    _vo->selectedFormation(formation);
    _vo->formation_id = formation->formation_id;
    rt::Ref<vo::skills::SkillVO> skill;
    if (const auto& skills = _main->selectSkillsList())
        for (const rt::Value& v : skills->items())
            if (auto s = v.as<vo::skills::SkillVO>(); s && s->skill_id == formation->skill_id) {
                skill = s;
                break;
            }
    // Without the role's formation skill the link shows the title alone.
    const rt::String title = com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(formation->title);
    formationInfoText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(
        skill ? title + u" Lv." + num(skill->level) : title, u"#"));
    formationIntroText->setText(formation->introduction);
    // Saves only on a real change with ships on the board. Going from formation 3 to 7 saves;
    // choosing 7 again, or choosing 7 when nothing was selected before, does not.
    if (formation->formation_id != previous && previous != 0 && _slotsArr->length() > 0) save();
}

void FormationTab::formationInfoClickHandler(rt::MouseEvent&) {
    auto f = _vo->selectedFormation();
    if (!f) return;
    rt::Ref<vo::skills::SkillVO> skill;
    // Searches the static skill table and not the role's own skills, so the link also works for a
    // formation skill the role lacks. If no entry matches, the window is opened with a null skill.
    if (auto table = common::StaticData::getInstance()->skillsStaticData())
        for (int i = 0; i < table->length(); ++i)
            if (auto s = table->getValueByIndex(i).as<vo::skills::SkillVO>(); s && s->skill_id == f->skill_id) {
                skill = s;
                break;
            }
    skills::showSkills(common::WindowName::SKILLS_FORMATION_TAB, skill);
}

// ---- the selected ship ----

void FormationTab::selectShipChange(const rt::Ref<ShipSimpleVO>& ship) {
    // A null selection leaves the details of the last ship on screen; reset blanks the texts
    // itself.
    if (!ship) return;
    using common::lang;
    shipInfoText->setHtmlText(lang(u"710069"));
    star->setData(ship->rare);
    skillText->setText(ship->magic);
    skillText->setToolTip(ship->magic + u"\n" + ship->magic_intro);
    using vo::item::ItemStuffVO;
    if (ship->shipBase) {
        // The label shows the base value followed by the category text, while the tip shows one
        // sum: a base of 100 and a stuff value of 20 give 120.
        const double attack = ship->shipBase->attack, defence = ship->shipBase->defence;
        attText->setHtmlText(num(attack) + ship->getValueByCategory(ItemStuffVO::CANNON, u"0b7200"));
        attText->setToolTip(lang(u"390007") + num(attack + ship->getValueByStuffCategory(ItemStuffVO::CANNON)));
        defText->setHtmlText(num(defence) + ship->getValueByCategory(ItemStuffVO::DECK, u"0b7200"));
        defText->setToolTip(lang(u"390008") + num(defence + ship->getValueByStuffCategory(ItemStuffVO::DECK)));
    }
    if (ship->shipAttribute) {
        const rt::String supplies = num(ship->shipAttribute->supplies), sailors = num(ship->shipAttribute->sailors);
        supText->setText(supplies);
        supText->setToolTip(lang(u"380010") + supplies);
        sailorText->setText(sailors);
        sailorText->setToolTip(lang(u"380009") + sailors);
    }
    nameText->setText(ship->title);
    nameText->setTextColor(vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(ship->rare)));
    // Kept for getShipDetailHandler, which does nothing until a ship has been selected.
    _selectShip = ship;
    guide::GuideFleetManager::getInstance()->guideFleet();
}

void FormationTab::getShipDetailHandler(rt::MouseEvent&) {
    if (!_selectShip) return;
    shipyard::ShipDetail::show(rt::Value(_selectShip));
    auto detail = shipyard::ShipDetail::instance();
    // Hands over the bindings for ships, selectedFormation, selectShip and formationList, in that
    // order, before setParentBind is called on the detail window.
    for (std::size_t i : {0, 2, 3, 1}) detail->parentBindArray.push_back(_binds[i]);
    detail->setParentBind(false);
}

// ---- the pointer ----

bool FormationTab::inList(const rt::DisplayObject& view) const { return _list->contains(&view); }

void FormationTab::mouseDown(rt::MouseEvent& e) {
    auto view = viewOf(e);
    if (!view) return;
    options().removeEvent();
    if (!common::AppConfig::isApp()) closeShipTip();
    // Puts back the click handler that applyAndSave takes off a dropped view; removing it first
    // keeps it from being added twice.
    _viewListeners.off(*view, rt::MouseEvent::CLICK, this, &FormationTab::mouseClick);
    _viewListeners.on(*view, rt::MouseEvent::CLICK, this, &FormationTab::mouseClick);
    // While the button is held the other listed views ignore the mouse; mouseReleased enables them
    // all again.
    if (e.buttonDown)
        for (const auto& other : _dragArry)
            if (other != view) other->setMouseEnabled(false);
    // Brings the pressed view to the front. A listed view can rise only within its list, so the
    // list itself is raised in the tab first.
    if (inList(*view)) {
        setChildIndex(_list, numChildren() - 1);
        _list->setChildIndex(view, _list->numChildren() - 1);
    } else {
        setChildIndex(view, numChildren() - 1);
    }
    hidePart(view->bg2);
    hidePart(view->enhanceMovie);
    _drag.press(view);
    _dragListeners.clear();
    rt::Ref<rt::EventDispatcher> upOn = view;
    // The release is awaited on the stage, because the pointer may be off the view when the button
    // comes up. The view itself serves only when there is no stage.
    if (auto stage = common::Common::ui()->stage()) upOn = stage;
    _dragListeners.on(*upOn, rt::MouseEvent::MOUSE_UP, this, &FormationTab::mouseReleased);
    if (auto ship = view->data().as<ShipSimpleVO>()) guideFormation(ship);
    // Must be set before clearMouseEvent, which reads the ship from it to decide whether slots
    // glow.
    _moveObj = view;
    clearMouseEvent(true);
}

void FormationTab::guideFormation(const rt::Ref<ShipSimpleVO>& ship) {
    auto& guide = *guide::GuideManager::getInstance();
    const auto& target = guide.currentGuideTarget();
    if (!target) {
        common::Common::ui()->hideGuide();
        return;
    }
    const rt::String tab = common::WindowName::FLEET_FORMATION_TAB;
    // The guide is moved only if its target and the current panel are both this tab.
    if (_main->nowWindow().isNullish() || target->tab.isEmpty() || target->tab != tab || _main->nowPanelName() != tab) return;
    const auto free = getDesc();
    auto global = [this](double x, double y) { return rt::make<rt::Point>(localToGlobal(rt::Point(x, y))); };
    // A board ship with a slot still free points the guide at the list, and a listed ship at the
    // free slot. When no slot is free, or the list has no views for a board ship, the accept
    // button is next.
    if (ship->slot != 0 && free && _list->numChildren() > 0) {
        guide.guideOperate(global(_list->x() + 30, _list->y() - 5), u"040236", 3, 2);
    } else if (ship->slot == 0 && free) {
        // Points at the middle of the slot's top edge: a clip at x 100 with a width of 40 gives
        // 120, which is then turned into stage coordinates.
        guide.guideOperate(global(free->x() + free->width() / 2, free->y()), u"040204", 3, 2);
    } else if (acceptBtn && acceptBtn->visible()) {
        guide.guideOperate(global(acceptBtn->x(), acceptBtn->y() + 20), u"040201", 3, 2);
    }
}

// True starts a drag: hover handlers come off and possible targets glow. False ends it and undoes
// both. Calls must alternate, as mouseDown and mouseReleased do, because the false branch adds
// handlers without removing them first.
void FormationTab::clearMouseEvent(bool flag) {
    std::vector<rt::Ref<ShipItem>> views = _dragArry;
    views.insert(views.end(), _formationShipArray.begin(), _formationShipArray.end());
    for (const auto& view : views) {
        if (flag) {
            _viewListeners.off(*view, rt::MouseEvent::MOUSE_OVER, this, &FormationTab::mouseOverHandler);
            _viewListeners.off(*view, rt::MouseEvent::MOUSE_OUT, this, &FormationTab::mouseOutHandler);
        } else {
            _viewListeners.on(*view, rt::MouseEvent::MOUSE_OVER, this, &FormationTab::mouseOverHandler);
            _viewListeners.on(*view, rt::MouseEvent::MOUSE_OUT, this, &FormationTab::mouseOutHandler);
        }
    }
    auto ship = _moveObj ? _moveObj->data().as<ShipSimpleVO>() : nullptr;
    for (std::uint32_t n : _destionArry) {
        const auto& clip = _slots[n - 1];
        if (!flag)
            clip->setFilters(glow(0));
        else if (ship && ship->route_id == 0 && clip->alpha() != 0)
            clip->setFilters(glow(1));
    }
}

void FormationTab::putBack(ShipItem& view, std::uint32_t slot) {
    // The slot must be from 1 to 9; a ship with slot 0 has no place on the board to return to.
    const auto& clip = _slots[slot - 1];
    const auto config = _layout.entry(u"config");
    view.setX(clip->x() - config.integer(u"initX"));
    view.setY(clip->y() - config.integer(u"initY"));
}

void FormationTab::mouseReleased(rt::MouseEvent&) {
    auto view = _moveObj;
    // Ignores a release that does not belong to the view pressed in mouseDown.
    if (!view || _drag.cell() != view) return;
    _dragListeners.clear();
    std::vector<rt::Ref<rt::DisplayObject>> targets;
    // Targets are listed in the order of _destionArry, so r.target indexes both; a negative value
    // means the drop hit no open slot.
    for (std::uint32_t n : _destionArry) targets.push_back(_slots[n - 1]);
    const auto r = _drag.release(*this, targets);
    // Has to happen before a redraw, because setList replaces the view lists this call walks
    // through.
    clearMouseEvent(false);
    for (const auto& v : _dragArry) v->setMouseEnabled(true);
    auto ship = view->data().as<ShipSimpleVO>();
    if (!ship) return;
    // Counts the open slots up to and including the target, or all of them without one. With open
    // slots 1, 4 and 5 and a drop on 4, walked is 2, so ownSeen holds for a ship from 1 but not
    // for one from 5.
    const std::size_t walked = r.target >= 0 ? static_cast<std::size_t>(r.target) + 1 : _destionArry.size();
    const bool ownSeen =
        ship->slot != 0 && std::find(_destionArry.begin(), _destionArry.begin() + static_cast<std::ptrdiff_t>(walked),
                                     ship->slot) != _destionArry.begin() + static_cast<std::ptrdiff_t>(walked);
    auto goHome = [&] {
        // Only views of the current list page have a home; for a board view this does nothing.
        const auto it = _homeByName.find(view->name());
        if (it == _homeByName.end()) return;
        utils::CellDrag::returnHome(view, static_cast<std::int32_t>(it->second.first),
                                    static_cast<std::int32_t>(it->second.second), rt::weakly(this, &FormationTab::onReturned));
    };
    if (r.target >= 0) {
        const std::uint32_t d = _destionArry[static_cast<std::size_t>(r.target)];
        const auto& clip = _slots[d - 1];
        // A hidden target changes no pair; the board is rebuilt from the assignments as they
        // stand.
        if (!clip->visible()) {
            applyAndSave(*view);
        } else if (ship->route_id != 0) {
            if (inList(*view))
                goHome();
            else if (ownSeen)
                putBack(*view, ship->slot);
            net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"390012")), u"");
        } else {
            shipDrag(ship->role_ship_id, d);
            // shipDrag does not touch the record, so ship->slot is still the slot before the drag.
            // Equality means the ship came down where it stood, and no save is needed.
            if (ship->slot == d)
                putBack(*view, d);
            else
                applyAndSave(*view);
        }
        return;
    }
    if (ship->slot == 0) {
        goHome();
    } else if (_slotsArr->length() > 1) {
        if (const auto& temp = tempData())
            for (int i = 0; i < temp->length(); ++i) {
                auto s = temp->getValueByIndex(i).as<ShipSimpleVO>();
                if (!s || s->slot == 0 || s->role_ship_id != ship->role_ship_id) continue;
                const std::int32_t at = getSlotsIndexById(s->role_ship_id);
                if (at >= 0) _slotsArr->items().erase(_slotsArr->items().begin() + at);
                s->slot = 0;
                break;
            }
        applyAndSave(*view);
    } else {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"390011")), u"");
        if (ownSeen) putBack(*view, ship->slot);
    }
}

// Makes the result of a drop final. The view may be one that setList removes from the board, so
// the caller must hold its own reference during the call, as mouseReleased does.
void FormationTab::applyAndSave(ShipItem& view) {
    if (const auto& temp = tempData()) {
        for (int i = 0; i < temp->length(); ++i) {
            auto s = temp->getValueByIndex(i).as<ShipSimpleVO>();
            if (!s) continue;
            // Every ship starts at 0 and gets a slot back only if _slotsArr has a pair for it,
            // which is how a replaced ship leaves the board. This must precede setList, because
            // setList rebuilds _slotsArr from these records and would otherwise lose the drop.
            s->slot = 0;
            const std::int32_t at = getSlotsIndexById(s->role_ship_id);
            if (at >= 0) s->slot = _slotsArr->get(static_cast<std::size_t>(at)).as<SlotSetVO>()->slot;
        }
    }
    setList(tempData());
    if (_slotsArr->length() == 0) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"390011")), u"");
        return;
    }
    options().removeEvent();
    // Keeps the click that follows the mouse release from counting as a selection of the dropped
    // ship.
    _viewListeners.off(view, rt::MouseEvent::CLICK, this, &FormationTab::mouseClick);
    displayAttackSort();
    save();
}

void FormationTab::onReturned() {
    auto& panel = options();
    // Runs when a view has glided home; if the option panel is open it is moved to the view's
    // final position.
    if (!panel.visible() || !_moveObj) return;
    const auto& ui = common::Common::ui();
    auto stage = ui->stage();
    if (!stage) return;
    const bool listed = inList(*_moveObj);
    // Stage mouse minus local mouse gives the tab's origin on the stage: 500 - 200 = 300. With the
    // list at 20, the view at 50 and gameStageX at 0, x is 300 + 20 + 50 + 406 = 776.
    const double x = stage->mouseX() - mouseX() + (listed ? _list->x() : 0) + _moveObj->x() + 406 - common::CommonNew::gameStageX();
    const double y = stage->mouseY() - mouseY() + (listed ? _list->y() : 0) + _moveObj->y() + 326 - common::CommonNew::gameStageY();
    panel.setOptionToPosition(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
    panel.initDisplayShipOptionTipPanel(rt::Value(_moveObj->data()));
}

void FormationTab::mouseClick(rt::MouseEvent& e) {
    // A press held longer than CLICK_MS counts as a drag and selects nothing.
    if (_drag.upTime() - _drag.downTime() > utils::CellDrag::CLICK_MS) return;
    auto view = viewOf(e);
    auto ship = view ? view->data().as<ShipSimpleVO>() : nullptr;
    if (!ship) return;
    const auto& before = _main->selectShip();
    // Worked out before the selection is overwritten in the next step. The first click on a ship
    // selects it, and a second click on the same ship opens the option panel. Ids are compared
    // because a new reply can bring another object for the same ship.
    const bool again = before && before->role_ship_id == ship->role_ship_id;
    _main->selectShip(ship);
    if (!again) {
        options().removeEvent();
        return;
    }
    const auto& ui = common::Common::ui();
    auto stage = ui->stage();
    const bool listed = inList(*view);
    const double sx = stage ? stage->mouseX() : 0, sy = stage ? stage->mouseY() : 0;
    const double x = sx - mouseX() + (listed ? _list->x() : 0) + view->x() + 50 - common::CommonNew::gameStageX();
    const double y = sy - mouseY() + (listed ? _list->y() : 0) + view->y() + 40 - common::CommonNew::gameStageY();
    options().setOptionToPosition(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
    options().initDisplayShipOptionTipPanel(rt::Value(ship));
}

void FormationTab::mouseOverHandler(rt::MouseEvent& e) {
    // In the app there is no hover tip, so neither hover handler does anything there.
    if (common::AppConfig::isApp()) return;
    auto view = viewOf(e);
    if (auto ship = view ? view->data().as<ShipSimpleVO>() : nullptr) gameUI::ShipInfoToolTip::getInstance()->setData(ship);
}

void FormationTab::mouseOutHandler(rt::MouseEvent&) {
    if (common::AppConfig::isApp()) return;
    closeShipTip();
}

void FormationTab::removeChatUserOptionHandler(rt::MouseEvent& e) {
    // A click on a ship view (or inside one) keeps the panel its click opened.
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    // Only the target and its direct parent are tested; a click on something nested deeper in a
    // view closes the panel.
    if (target && (dynamic_cast<ShipItem*>(target) || rt::as<ShipItem>(target->parent()))) return;
    options().removeEvent();
}

// ---- the guide's points ----

rt::Ref<rt::MovieClip> FormationTab::getDesc() const {
    // Returns the first open slot, in the formation's order, on which no board view stands, and
    // null when all are taken or none is open.
    for (std::uint32_t n : _destionArry) {
        bool taken = false;
        for (const auto& view : _formationShipArray)
            if (auto ship = view->data().as<ShipSimpleVO>(); ship && ship->slot == n) taken = true;
        if (!taken) return _slots[n - 1];
    }
    return nullptr;
}

rt::Ref<rt::Point> FormationTab::getFirstShipPoint() {
    // There is something to drag only if a slot is free and the list shows a ship; otherwise null
    // tells the caller there is no point to show.
    if (!getDesc() || _list->numChildren() == 0) return nullptr;
    return rt::make<rt::Point>(localToGlobal(rt::Point(_list->x() + 30, _list->y() - 5)));
}

rt::Ref<rt::Point> FormationTab::getFormationAcceptBtnPoint() {
    // The counterpart of getFirstShipPoint: a point is given only once no free slot is left and
    // the button can be seen.
    if (getDesc() || !acceptBtn || !acceptBtn->visible()) return nullptr;
    return rt::make<rt::Point>(localToGlobal(rt::Point(acceptBtn->x(), acceptBtn->y() + 20)));
}

}  // namespace game::module::fleet::formation
