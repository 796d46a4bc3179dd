/*
 * Lets the player pick a category for one cabin and sends the request for it. The caller stores
 * ship and cabin in the main model and then calls show; setValue reads them, prepares the icons
 * and hands the base panel a price and confirmFunction as the action for OK. In between, touches
 * on the icons run spacesSelectedHandler, which moves _selectSpace and the remembered category
 * while _currentSpace stays the cabin being worked on. confirmFunction compares the two, checks
 * the ship's cabin counts and dispatches the event.
 */
#include "game/module/shipyard/reform/SpacesWindow.h"

#include <cmath>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/shipyard/reform/ReformAddEvent.h"
#include "game/events/shipyard/reform/ReformUpdateEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/shipyard/ShipSpace.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/Stage.h"

namespace game::module::shipyard::reform {

RT_DEFINE_CLASS(SpacesWindow, "game.module.shipyard.reform.SpacesWindow") {
    c.var(u"imgList", &SpacesWindow::imgList)
        .var(u"shipSpaceName", &SpacesWindow::shipSpaceName)
        .var(u"shipSpaceInfo", &SpacesWindow::shipSpaceInfo)
        .var(u"warningText", &SpacesWindow::warningText)
        .var(u"priceInfoText", &SpacesWindow::priceInfoText);
}

using common::Constants;
using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::shipyard::ShipSpaceVO;

namespace {

// Both fields are language keys, not texts. The text of key is what a cabin's category is compared
// with, the text of name is what the player reads. The order of the table is the order of the
// icons, and its first row is the default for "add".
struct Choice {
    const char16_t* key;
    const char16_t* name;
};
// Sailor, gun deck, supply, cargo: the key text and the name text of each.
constexpr Choice kChoices[] = {{u"380212", u"380208"}, {u"380215", u"380211"}, {u"380213", u"380209"}, {u"380214", u"380210"}};

void tip(const rt::String& text) { net::ResultManager::getInstance()->addSingleData(rt::Value(text)); }

}  // namespace

rt::String& SpacesWindow::addCategory() {
    // One value for the whole program, returned by reference so that callers assign to it. It
    // outlives a closing of the window.
    static rt::String value = rt::String::empty();
    return value;
}

void SpacesWindow::show(const rt::Value& value) { open<SpacesWindow>(value); }

SpacesWindow::SpacesWindow(Token)
    : BuyBasicSinglePanel(lang(u"380202"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, u"010301", u"010605") {}

void SpacesWindow::onCreated(Token) {
    using ui::Layout;
    const auto layout = Layout::of(Constants::UIC_SHIPYARD(), u"spacesWindow");
    // Only these four kinds are built from the layout, into body but stored by name on the window;
    // the icon list is placed by hand below.
    layout.build(*body, *this, {Layout::Kind::StaticText, Layout::Kind::Button, Layout::Kind::Text, Layout::Kind::Pic});
    imgList = layout.place(rt::make<List>(1, 4, &ShipSpace::staticClassInfo(), 5, 5), u"imgList", *body, u"imgList");
    review();
}

void SpacesWindow::startup() {
    BuyBasicSinglePanel::startup();
    if (auto s = stage()) s->setFocus(self<SpacesWindow>());
    _listeners.on(*imgList, ListEvent::ITEM_SELECTED, this, &SpacesWindow::spacesSelectedHandler);
}

void SpacesWindow::reset() {
    BuyBasicSinglePanel::reset();
    // "update" opens with a warning and a disabled OK button. The "add" branch of setValue sets
    // neither, so it relies on this reset to start with a clear text and a working button.
    warningText->setText(rt::String::empty());
    okBtn->setEnabled(true);
    _listeners.clear();
}

void SpacesWindow::setValue(const rt::Value& value) {
    // Runs on the first opening only; later ones reuse the same four entries and icons.
    if (!_json) {
        _json = rt::make<utils::HashMap>();
        std::uint32_t id = 0;
        for (const Choice& c : kChoices) {
            auto space = rt::make<ShipSpaceVO>();
            // Runs from 1 to 4 and tells the entries apart in the map. It is no cabin's id, so a
            // request must take the id from _currentSpace and not from the touched icon.
            space->space_id = ++id;  // the choices' own keys in the list
            space->category = lang(c.key);
            _json->add(rt::Value(space));
        }
        imgList->setData(_json);
    }
    // A value that is not a string gives an empty mode, which matches neither branch below, and
    // the method returns before the base panel gets a request.
    _spaceStyle = value.isString() ? value.asString() : rt::String::empty();
    const auto& main = model::MainModelLocator::getInstance()->main;
    _currentSpace = main->selectedSpaces();
    // The choice starts as the cabin itself, so in "update" mode nothing counts as changed until
    // an icon is touched.
    _selectSpace = _currentSpace;
    _selectShip = main->selectShip();
    priceInfoText->setText(lang(u"140502"));
    // Without both a cabin and a ship there is nothing to price or confirm, so the base panel gets
    // no request.
    if (!_currentSpace || !_selectShip) return;
    auto request = rt::make<rt::DynObject>();
    request->set(u"info", rt::String::empty());
    request->set(u"confirmFun", rt::makeFunction([this](const std::vector<rt::Value>&) { confirmFunction(); }));
    if (_spaceStyle == UPDATE) {
        initSpace(_currentSpace->category);
        warningText->setText(lang(u"380026"));
        // The present category is preselected, so there is nothing to buy yet: OK is off and the
        // price starts at 0. spacesSelectedHandler sets the real price once another category is
        // touched.
        okBtn->setEnabled(false);
        request->set(u"gold", 0u);
        request->set(u"key", rt::String::empty());
        request->set(u"type", rt::String::empty());
        request->set(u"payType", BuyBasicSinglePanel::COINS_TYPE);
    } else if (_spaceStyle == ADD) {
        // The first "add" has no earlier choice and falls back to the sailor category; later ones
        // open on the category touched last.
        if (addCategory().isEmpty()) addCategory() = lang(kChoices[0].key);
        initSpace(addCategory());
        // A new object is needed, because _selectSpace still points at the cabin from the model,
        // and writing the category into it would change that cabin.
        _selectSpace = rt::make<ShipSpaceVO>();
        _selectSpace->category = addCategory();
        shipSpaceInfo->setHtmlText(getSpaceInfo(addCategory()));
        request->set(u"gold", _currentSpace->golds);
    } else {
        return;
    }
    BuyBasicSinglePanel::setValue(rt::Value(request));
}

std::int32_t SpacesWindow::getNumByCategory(const rt::String& value) const {
    if (!_selectShip || !_selectShip->spaces) return 0;
    // Any other text, such as the category of an empty cabin, counts as 0 cabins.
    if (value != ShipSpaceVO::SAILOR && value != ShipSpaceVO::ARTILLERY && value != ShipSpaceVO::SUPPLY &&
        value != ShipSpaceVO::CARGO)
        return 0;
    std::int32_t n = 0;
    for (std::int32_t i = 0; i < _selectShip->spaces->length(); ++i) {
        const auto space = _selectShip->spaces->getValueByIndex(i).as<ShipSpaceVO>();
        if (space && space->category == value) ++n;
    }
    return n;
}

void SpacesWindow::confirmFunction() {
    if (!_selectShip || !_selectSpace || !_currentSpace) return;
    const bool update = _spaceStyle == UPDATE;
    if (update && _selectSpace->category == _currentSpace->category) return;  // the base panel closes
    const auto& chosen = _selectSpace->category;
    // Equality, as the server counts: a count already above the maximum is the server's to refuse.
    const auto count = static_cast<std::int64_t>(getNumByCategory(chosen));
    // With a maximum of 3, two gun decks let the request go on and three show the message. A
    // maximum of 0 with no such cabin is equal too, so a category the ship cannot hold is turned
    // down. In "update" mode the changed cabin is not in this count, as its category differs from
    // the chosen one.
    if (chosen == ShipSpaceVO::ARTILLERY && count == _selectShip->max_artilleries) return tip(lang(u"380028"));
    if (chosen == ShipSpaceVO::SAILOR && count == _selectShip->max_sailor_room) return tip(lang(u"380029"));
    if (chosen == ShipSpaceVO::SUPPLY && count == _selectShip->max_supply_space) return tip(lang(u"380032"));
    if (chosen == ShipSpaceVO::CARGO && count == _selectShip->max_cargo_space) return tip(lang(u"380033"));
    const auto dispatcher = Constants::MN_SHIPYARD;
    if (update) {
        // The cabin being changed is itself in this count, so 1 means it is the last of its
        // category, while 2 leaves one behind.
        if (getNumByCategory(_currentSpace->category) < 2)
            return tip(utils::StringUtil::substitute(lang(u"380027"), getSpaceName(_currentSpace->category)));
        mvc::control::MvcEventDispatcher::dispatchEvent(
            dispatcher, rt::make<events::shipyard::reform::ReformUpdateEvent>(_selectShip->role_ship_id,
                                                                              _currentSpace->space_id, chosen));
    } else if (_spaceStyle == ADD) {
        // Carries no cabin id, only the ship and the category. addCategory() equals the category
        // checked above, because setValue and spacesSelectedHandler set both together.
        mvc::control::MvcEventDispatcher::dispatchEvent(
            dispatcher, rt::make<events::shipyard::reform::ReformAddEvent>(_selectShip->role_ship_id, addCategory()));
    }
}

void SpacesWindow::initSpace(const rt::String& category) {
    if (!imgList) return;
    for (std::int32_t i = 0; i < imgList->numChildren(); ++i) {
        auto icon = rt::as<ShipSpace>(imgList->getChildAt(i));
        if (!icon) continue;
        const auto space = icon->data().as<ShipSpaceVO>();
        auto filters = rt::make<rt::Array>();
        // The filter list is set on the chosen icon as well, empty, since that is what takes off
        // the grey from an earlier choice.
        if (!space || space->category != category) filters->push(rt::Ref<rt::Object>(effects::ASStyle::GRAY_FILTER()));
        icon->setFilters(filters);
    }
    shipSpaceName->setText(getSpaceName(category));
    shipSpaceInfo->setHtmlText(getSpaceInfo(category));
}

void SpacesWindow::spacesSelectedHandler(ListEvent& e) {
    auto space = e.data.as<ShipSpaceVO>();
    if (!space) {
        if (auto icon = e.data.as<ShipSpace>()) space = icon->data().as<ShipSpaceVO>();
    }
    if (!space) return;
    _selectSpace = space;
    initSpace(space->category);
    // Remembered in both modes, so a category touched while changing a cabin is also the one the
    // next "add" opens on.
    addCategory() = space->category;
    // In "add" mode the price belongs to the cabin and not to the category, so neither it nor the
    // OK button changes.
    if (_spaceStyle != UPDATE || !_currentSpace) return;
    if (space->category == _currentSpace->category) {
        // Back on the cabin's own category the change is free and pointless. For a sailor cabin
        // with coins 500, touching supply asks 500 and enables OK; touching sailor again returns
        // to 0 and disables it.
        setPay(0, COINS_TYPE);
        okBtn->setEnabled(false);
        warningText->setText(lang(u"380026"));
    } else {
        setPay(static_cast<std::int32_t>(_currentSpace->coins), COINS_TYPE);
        utils::ToolTipUtil::clear(okBtn);
        okBtn->setEnabled(true);
        warningText->setText(rt::String::empty());
    }
}

rt::String SpacesWindow::getSpaceName(const rt::String& category) const {
    // Compares texts, not keys, because a cabin carries its category as text. One outside the
    // table gives an empty name.
    for (const Choice& c : kChoices)
        if (lang(c.key) == category) return lang(c.name);
    return rt::String::empty();
}

rt::String SpacesWindow::getSpaceInfo(const rt::String& category) const {
    // Per cabin of the category; a ship without one of them shows 0, not a division by 0.
    const auto perCabin = [&](double total) -> std::int64_t {
        const auto n = getNumByCategory(category);
        // Rounded down: 100 sailors over 3 cabins show 33.
        return n > 0 ? static_cast<std::int64_t>(std::floor(total / n)) : 0;
    };
    if (category == lang(u"380212"))
        return utils::StringUtil::substitute(lang(u"380035"), perCabin(_selectShip ? _selectShip->getSailors() : 0));
    // Gun deck and cargo have a fixed description; only sailors and supplies fill in a number per
    // cabin.
    if (category == lang(u"380215")) return lang(u"380036");
    if (category == lang(u"380213"))
        return utils::StringUtil::substitute(
            lang(u"380037"), perCabin(_selectShip && _selectShip->shipAttribute ? _selectShip->shipAttribute->supplies : 0));
    if (category == lang(u"380214")) return lang(u"380038");
    return rt::String::empty();
}

}  // namespace game::module::shipyard::reform
