/*
 * Lets the player pick one advanced effect for a ship and pay for it in gold. show opens the
 * window with the ship; setValue fills the list, finds the effect to preselect and gives the base
 * panel a request that holds the price and the confirm function. A click on a row changes the
 * choice, the price and the remembered efficiency. Confirming sends whatever effect is chosen at
 * that moment. The radio group is shared with the rows through group(), so it has to be renewed
 * before the list gets its data.
 */
#include "game/module/fleet/enhance/EffectsWindow.h"

#include <cmath>
#include <exception>

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/events/fleet/enhance/EnhanceChangeEvent.h"
#include "game/module/fleet/enhance/EffectRaido.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/kit/GBox.h"

namespace game::module::fleet::enhance {

using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::fleet::EnhanceSimpleVO;

RT_DEFINE_CLASS(EffectsWindow, "game.module.fleet.enhance.EffectsWindow") {}

namespace {
// Keeps the radio group in the singleton registry instead of in the window, so that rows can reach
// it through the static group() without a window pointer.
struct Shared : rt::Object {
    RT_CLASS(Shared, rt::Object)
public:
    rt::Ref<components::RadioButtonGroup> group = rt::make<components::RadioButtonGroup>();
};
RT_DEFINE_CLASS(Shared, "game.module.fleet.enhance.EffectsWindowShared") {}
Shared& shared() {
    return *rt::Singletons::instance<Shared>([] { return rt::make<Shared>(); });
}

const char16_t* const STORE_MODULE = u"enhance";
const char16_t* const STORE_KEY = u"enhanceEffect";

// Whatever the store holds comes out as a usable number: 12 stays 12, while -5, text that is no
// number or an infinite value gives 0, which then simply has to match an effect like any other
// efficiency.
std::uint32_t storedEfficiency() {
    try {
        const double n = rt::toNumber(utils::SharedObjectManager::read(common::Common::sharedObjectKey(),
                                                                      common::Common::uid(), STORE_MODULE, STORE_KEY));
        return std::isfinite(n) && n >= 0 ? rt::toUint32(n) : 0;
    } catch (const std::exception&) {
        return 0;  // no usable store: nothing remembered
    }
}

void storeEfficiency(std::uint32_t efficiency) {
    try {
        utils::SharedObjectManager::write(common::Common::sharedObjectKey(), common::Common::uid(), STORE_MODULE,
                                          STORE_KEY, rt::Value(double(efficiency)));
    } catch (const std::exception&) {
        // no usable store: the choice holds for this run only
    }
}
}  // namespace

rt::Ref<components::RadioButtonGroup>& EffectsWindow::group() { return shared().group; }

void EffectsWindow::show(const rt::Ref<vo::shipyard::ShipSimpleVO>& ship) { open<EffectsWindow>(rt::Value(ship)); }

EffectsWindow::EffectsWindow(Token)
    : BuyBasicSinglePanel(common::lang(u"420004"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, u"010301", u"010605") {
    setName(u"EffectsWindow");
}

void EffectsWindow::onCreated(Token) {
    const auto layout = ui::Layout::of(common::Constants::UIC_FLEET(), u"enhance/effectsWindow");
    enhancesList = layout.place(rt::make<List>(6, 1, &EffectRaido::staticClassInfo(), 0, 0), u"enhancelist", *body,
                                u"enhancesList");
    review();
}

void EffectsWindow::setValue(const rt::Value& value) {
    // Must come before enhancesList->setData, because each row joins the current group while it
    // takes its data. Radios of the former list stay behind in the old group and can't disturb the
    // new selection.
    group() = rt::make<components::RadioButtonGroup>();
    selectShip = value.as<vo::shipyard::ShipSimpleVO>();
    const auto& state = selectShip ? selectShip->shipEnhance : nullptr;
    if (state && state->advances && state->advances->length() > 0) {
        const auto& advances = state->advances;
        enhancesList->setData(advances);
        _selectEnhance = rt::make<EnhanceSimpleVO>();
        _selectEnhance->efficiency = storedEfficiency();
        bool matched = false;
        // The first effect with the remembered efficiency wins. The index serves both the data and
        // the list's children, so the rows must stand in the order of the advances. The effect is
        // chosen even if its row can't be found.
        for (int i = 0; i < advances->length(); ++i) {
            auto effect = advances->getValueByIndex(i).as<EnhanceSimpleVO>();
            if (!effect || effect->efficiency != _selectEnhance->efficiency) continue;
            _selectEnhance = effect;
            if (auto cell = rt::as<EffectRaido>(enhancesList->getChildAt(i)); cell && cell->_local3)
                cell->_local3->setSelected(true);
            matched = true;
            break;
        }
        // With 10, 20 and 30 on offer and 15 remembered, nothing matches and the row of 30 is
        // selected. The stored value is left alone, so 15 can still match on another ship.
        if (!matched && enhancesList->numChildren() > 0) {
            auto last = rt::as<EffectRaido>(enhancesList->getChildAt(enhancesList->numChildren() - 1));
            if (last) {
                if (last->_local3) last->_local3->setSelected(true);
                _selectEnhance = last->data().as<EnhanceSimpleVO>();
            }
        }
    }
    review();
    // Null until a ship with effects has been shown; there is no price to ask for then.
    if (!_selectEnhance) return;
    auto request = rt::make<rt::DynObject>();
    request->set(u"gold", static_cast<double>(_selectEnhance->golds));
    // confirmFunction reads _selectEnhance when it runs, so a row clicked after this request was
    // made still counts.
    request->set(u"confirmFun", rt::makeFunction([this](const std::vector<rt::Value>&) { confirmFunction(); }));
    request->set(u"key", rt::String(u""));
    request->set(u"type", rt::String(u""));
    BuyBasicSinglePanel::setValue(rt::Value(request));
    // The price line shows with the request: the foot makes room for it below the whole list.
    const double foot = std::ceil(body->y() + body->height() + bottomBox->height() + 40);
    // The left margin is repeated on the right: a box 300 wide at x 15 gives 330.
    const double width = bottomBox->boxWidth + 2 * bottomBox->x();
    // height() is scaled and foot is not, so they are compared unscaled: a height of 450 at scale
    // 1.5 is 300, and a foot of 320 enlarges the window. It is not shrunk here, and the first test
    // keeps a zero scale out of the division.
    if (scaleY() > 0 && foot > height() / scaleY()) setSize(width, foot);
}

void EffectsWindow::startup() {
    BuyBasicSinglePanel::startup();
    if (auto stage = common::Common::ui()->stage()) stage->setFocus(self<rt::InteractiveObject>());
    _listListeners.on(*enhancesList, ListEvent::ITEM_SELECTED, this, &EffectsWindow::enhancesItemClick);
}

// startup adds the list listener at each opening, so it has to go here or one click would be
// handled several times.
void EffectsWindow::reset() {
    BuyBasicSinglePanel::reset();
    _listListeners.clear();
}

void EffectsWindow::enhancesItemClick(ListEvent& e) {
    // The event carries the row, not the effect; the effect is the row's data.
    auto cell = e.data.as<EffectRaido>();
    auto effect = cell ? cell->data().as<EnhanceSimpleVO>() : nullptr;
    if (!effect) return;
    _selectEnhance = effect;
    setPay(effect->golds, GOLD_TYPE);
    storeEfficiency(effect->efficiency);
}

void EffectsWindow::confirmFunction() {
    if (!selectShip || !_selectEnhance) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_FLEET,
        rt::make<events::fleet::enhance::EnhanceChangeEvent>(selectShip->role_ship_id, _selectEnhance->enhance_id));
}

}  // namespace game::module::fleet::enhance
