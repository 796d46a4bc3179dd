/*
 * Keeps the ship half of a fleet tab in step with the shared main model. Bindings feed the ship
 * map to setList, which pages it into the list, and the chosen ship to selectChange, which the
 * derived tab implements with showShip and clearShip. A click writes the selection to the model
 * and the binding brings it back to be drawn. The derived constructor has to call buildShipParts,
 * create _list, _shipPage and star, and call bindShips before a visit starts, because the code
 * here uses those members without testing them.
 */
#include "game/module/fleet/FleetShipTab.h"

#include <algorithm>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"

namespace game::module::fleet {

using components::velmarComponents::List;
using components::velmarComponents::abstract::ItemRendererBase;
using components::velmarComponents::events::ListEvent;
using vo::shipyard::ShipSimpleVO;

RT_DEFINE_CLASS(FleetShipTab, "game.module.fleet.FleetShipTab") {
    c.var(u"cancelBtn", &FleetShipTab::cancelBtn)
        .var(u"skillIcon", &FleetShipTab::skillIcon)
        .var(u"nameText", &FleetShipTab::nameText)
        .var(u"tejiText", &FleetShipTab::tejiText)
        .var(u"shipInfoText", &FleetShipTab::shipInfoText);
}

FleetShipTab::FleetShipTab() { _main = model::MainModelLocator::getInstance()->main; }

void FleetShipTab::buildShipParts(const char16_t* entry) {
    _layout = ui::Layout::of(common::Constants::UIC_FLEET(), entry);
    shipImg = _layout.place(rt::make<rt::Sprite>(), u"shipImg", *this);
    // An entry whose nameBg names no view leaves nameTitleBg null, and listenToShips then adds no
    // click for the ship detail.
    if (!_layout.entry(u"nameBg").key(u"view").isEmpty()) nameTitleBg = _layout.view(u"nameBg", *this, u"nameTitleBg");
    _layout.build(*this, *this);
    // The ship's name lies on its plate: a tap there is the plate's.
    nameText->setMouseEnabled(false);
}

FleetShipTab::~FleetShipTab() {
    // An open ship detail gives back no binding of a tab that is gone.
    if (auto detail = shipyard::ShipDetail::existing()) {
        auto& held = detail->parentBindArray;
        // Matches by handle, so only this tab's own three bindings leave the array and those of
        // other owners stay.
        for (const auto& b : _binds) std::erase(held, b);
    }
}

// ---- helpers ----

gameUI::chatnew::ChatUserOptionTipPanel& FleetShipTab::options() {
    return *gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
}

void FleetShipTab::closeShipTip() {
    if (auto tip = gameUI::ShipInfoToolTip::existing()) tip->removeEvent();
}

// Rounds up: 13 ships at 6 a page give 2 plus 1 for the remainder, so 3 pages, while 12 give
// exactly 2 and 0 give 0. The page size must not be zero.
std::int32_t FleetShipTab::pages(std::int32_t n, std::int32_t each) { return n / each + (n % each ? 1 : 0); }

void FleetShipTab::showPart(const rt::Ref<rt::InteractiveObject>& b, bool v) { b->setVisible(v); }

rt::Value FleetShipTab::cellData(const ListEvent& e) {
    // Event data that is not an item renderer yields null, so callers test the result of their
    // cast before using it.
    auto render = e.data.as<ItemRendererBase>();
    return render ? render->data() : rt::null;
}

void FleetShipTab::send(const rt::Ref<mvc::control::MvcEvent>& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_FLEET, e);
}

// Names follow the child order at the time of the call. CaptainTab later moves a pressed cell to
// the end of the children, after which a name no longer tells the child index.
void FleetShipTab::nameCells(List& list) {
    for (int i = 0; i < list.numChildren(); ++i) list.getChildAt(i)->setName(rt::numberToString(i));
}

rt::Ref<rt::Array> FleetShipTab::glow(double alpha) { return utils::glow::filters(alpha); }

// ---- bindings and listeners ----

void FleetShipTab::bindShips(const rt::Ref<rt::EventDispatcher>& host, const rt::String& key,
                             utils::bind::Bindings::Setter third) {
    _binds[0] = _bindings.setter(_main, u"ships", [this](const rt::Value& v) { setList(v.as<utils::HashMap>()); });
    _binds[1] =
        _bindings.setter(_main, u"selectShip", [this](const rt::Value& v) { selectChange(v.as<ShipSimpleVO>()); });
    _binds[2] = _bindings.setter(host, key, std::move(third));
    // The setters are made while the derived tab is being constructed; model changes are kept away
    // from it until startup calls bindAll.
    _bindings.unbind();
}

void FleetShipTab::bindAll() { _bindings.bind(); }

void FleetShipTab::unbindAll() { _bindings.unbind(); }

void FleetShipTab::listenToShips(rt::Connections& visit) {
    visit.on(*_list, ListEvent::ITEM_SELECTED, this, &FleetShipTab::shipItemSelectedHandler);
    // The roll listeners live in the tab's own connections, so clearing the visit's connections
    // leaves them in place. The flag keeps a second visit from adding them twice.
    if (!_shipRollOn) {
        _shipRollOn = true;
        _shipRollListeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &FleetShipTab::shipItemMouseOverHandler);
        _shipRollListeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &FleetShipTab::shipItemMouseOutHandler);
    }
    visit.on(*_shipPage, events::core::PageEvent::FLIP, this, &FleetShipTab::shipPageChange);
    visit.on(*cancelBtn, rt::MouseEvent::CLICK, this, &FleetShipTab::cancelHandler);
    if (auto bg = rt::as<rt::EventDispatcher>(nameTitleBg))
        visit.on(*bg, rt::MouseEvent::CLICK, this, &FleetShipTab::getShipDetailHandler);
}

// ---- the ships ----

void FleetShipTab::setList(const rt::Ref<utils::HashMap>& value) {
    _shipData = value;
    // A null or empty map empties the list and returns before the pager or the model's selection
    // is touched.
    if (!value || value->length() == 0) {
        _list->setData(nullptr);
        return;
    }
    _shipPage->setPageNum(pages(value->length(), shipEachNum));
    // Pages count from 1 and 0 means that none has been chosen yet, so a page the player has
    // already turned to survives a refresh of the ships.
    if (_shipPage->currentPage() == 0) _shipPage->setCurrentPage(1);
    _list->setData(utils::PagesUtil::getCurrentPageData(_shipData, shipEachNum, _shipPage->currentPage()));
    shipPageShown();
    // A ship already selected in the model wins over the first of the page. It is drawn by a
    // direct call, because the selection itself has not changed here.
    if (auto selected = _main->selectShip()) {
        selectChange(selected);
        return;
    }
    const auto& data = _list->data();
    // With no selection, the first ship of the page shown is taken, or null when the page holds
    // none.
    auto first = data && data->length() > 0 ? data->getValueByIndex(0).as<ShipSimpleVO>() : nullptr;
    _main->selectShip(first);
    selectChange(first);
}

void FleetShipTab::shipPageChange(events::core::PageEvent& e) {
    _shipPage->setCurrentPage(e.currentPage);
    if (!_shipData) return;  // no ships yet: nothing to page
    _list->setData(utils::PagesUtil::getCurrentPageData(_shipData, shipEachNum, _shipPage->currentPage()));
    shipPageShown();
    // The index counts within the page, so it goes back to the first cell instead of keeping the
    // old page's position.
    _list->setSelectedIndex(0);
}

// The value must not be null, and clearShip has to run first: the picture is added here without
// removing an earlier one, so two calls in a row would stack them.
void FleetShipTab::showShip(const rt::Ref<ShipSimpleVO>& value) {
    nameText->setText(value->title);
    nameText->setTextColor(vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(value->rare)));
    star->setData(value->rare, true);
    tejiText->setText(value->magic);
    tejiText->setToolTip(value->magic + u"\n" + value->magic_intro);
    shipInfoText->setHtmlText(u"<a href='event:showShip'>" + common::lang(u"380016") + u"</a>");
    shipImg->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getShipImg(value->name), 200, 200, true, false));
    shipyard::ShipItem::markShown(*_list, *value);
}

void FleetShipTab::clearShip() {
    for (const auto& t : {nameText, tejiText, shipInfoText}) t->setText(u"");
    star->setData(0, true);
    // Removing one child empties the holder as long as each showShip is preceded by a clear.
    if (shipImg->numChildren() > 0) shipImg->removeChildAt(0);
}

void FleetShipTab::shipItemSelectedHandler(ListEvent& e) {
    auto chosen = cellData(e).as<ShipSimpleVO>();
    // Worked out before the model is written, since the binding's selectChange replaces
    // _selectShip and a first click would then look like a second one. With ship "7" shown, a
    // click on "7" opens the options, while a click on "9" selects it and closes them. Ids are
    // compared, so a new object for the same ship still matches.
    const bool same = _selectShip && chosen && _selectShip->role_ship_id == chosen->role_ship_id;
    _main->selectShip(chosen);
    if (same)
        options().initDisplayShipOptionTipPanel(rt::Value(chosen));
    else
        options().removeEvent();
}

void FleetShipTab::shipItemMouseOverHandler(ListEvent& e) {
    if (_drag.cell()) return;
    if (auto ship = cellData(e).as<ShipSimpleVO>()) gameUI::ShipInfoToolTip::getInstance()->setData(ship);
}
void FleetShipTab::shipItemMouseOutHandler(ListEvent&) { closeShipTip(); }

void FleetShipTab::cancelHandler(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

void FleetShipTab::getShipDetailHandler(rt::MouseEvent&) {
    if (!_selectShip) return;
    shipyard::ShipDetail::show(rt::Value(_selectShip));
    auto detail = shipyard::ShipDetail::instance();
    // All three handles go into the array before setParentBind(false), so that call finds them
    // there. The destructor takes them out again.
    for (const auto& b : _binds) detail->parentBindArray.push_back(b);
    detail->setParentBind(false);
}

}  // namespace game::module::fleet
