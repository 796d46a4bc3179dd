/*
 * Shows one partner as a cell with portrait, name and status, and reports pointer actions to its
 * owner as item events instead of acting on them. The constructor builds the fixed parts and
 * attaches the listeners; dataChanged then fills them whenever the cell gets a partner. The
 * increase button is the exception: it opens the shared PatnerTipPanel directly with the cell's
 * current data.
 */
#include "game/module/partners/PostItem.h"

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "rt/ApplicationDomain.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"

namespace game::module::partners {

using P = PostItem;
// The layout build fills the text and icon fields through these names, so a name changed here must
// change in the "postItem" layout as well.
RT_DEFINE_CLASS(PostItem, "game.module.partners.PostItem") {
    c.var(u"nameText", &P::nameText)
        .var(u"statusText", &P::statusText)
        .var(u"postIcon", &P::postIcon)
        .var(u"cross", &P::cross)
        .var(u"exclamation", &P::exclamation)
        .var(u"ask", &P::ask)
        .var(u"increaseBtn", &P::increaseBtn)
        .constructible();
}

using components::velmarComponents::events::ItemRendererEvent;

PostItem::PostItem() {
    setItemWidth(WIDTH);
    setItemHeight(HEIGHT);
    // The whole cell takes the pointer, with or without its portrait.
    graphics()->beginFill(0, 0);
    // Alpha 0 keeps the rectangle invisible while it still counts as drawn area for the pointer.
    graphics()->drawRect(0, 0, WIDTH, HEIGHT);
    graphics()->endFill();
    // The icon's symbol comes with the partner library: a cell made before it has loaded (the
    // auto-trade window's partner list) goes without the icon and asks for nothing.
    const auto layout = ui::Layout::of(common::Constants::UIC_PARTNERS(), u"postItem");
    const auto iconSymbol = layout.entry(u"displayObject").key(u"view");
    if (!iconSymbol.isEmpty() && rt::ApplicationDomain::currentDomain()->hasDefinition(iconSymbol))
        layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    else
        layout.build(*this, *this, {ui::Layout::Kind::Text});
    // Click and hover are attached separately so that clear can take off the click alone.
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &PostItem::clickHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &PostItem::mouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &PostItem::mouseOutHandler);
    setButtonMode(true);
    // The button is the cell's own child: its handler goes with the cell.
    increaseBtn = common::AppManager::getInstance()->addIncreaseBtnHandler(
        *this, 36, 3, [this](rt::Event& e) { increaseBtnClickHandler(e); }, 16, 16);
}

void PostItem::dataChanged() {
    const auto partner = data().as<vo::partners::PartnerSimpleVO>();
    // Anything but a partner keeps what the cell shows.
    if (!partner) return;
    nameText->setText(partner->title);
    // The colour follows the partner's quality, so it is set again with each new partner.
    nameText->setTextColor(vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(partner->rare)));
    // A cell can be given one partner after another, so the old portrait leaves before the next is
    // added; otherwise portraits would pile up, and a partner without one would show the last.
    if (_gameLoader && _gameLoader->parent()) _gameLoader->parent()->removeChild(_gameLoader);
    _gameLoader = nullptr;
    // A partner without a portrait is drawn without one.
    if (!partner->header.isNull() && !partner->header.isEmpty()) {
        _gameLoader = rt::make<components::GameLoader>(utils::ImgUrlUtil::getImage(partner->header, u"png"), 50, 50, true, false);
        _gameLoader->setName(u"_gameLoader");
        addChild(_gameLoader);
    }
    // The order sets the priority, as each later match overwrites the text: a partner with both a
    // route and a post shows the post, and one with a ship shows the ship text over both. A
    // role_ship_id of "0" counts as no ship, like an empty one.
    if (partner->route_id != 0) statusText->setHtmlText(common::lang(u"710068"));
    if (partner->job_id != 0) statusText->setHtmlText(partner->getStatusStringByJobId());
    if (!partner->role_ship_id.isEmpty() && partner->role_ship_id != u"0") statusText->setHtmlText(common::lang(u"610093"));
    // Adding a child again moves it to the top, so the status text lies over the portrait just
    // added.
    addChild(statusText);
    // Raised after the text for the same reason, so the portrait cannot cover the button.
    if (increaseBtn && increaseBtn->parent()) increaseBtn->parent()->addChild(increaseBtn);
}

void PostItem::increaseBtnClickHandler(rt::Event&) {
    // Data that is no partner arrives as null, and selectChangeApp then leaves the card alone.
    PatnerTipPanel::getInstance()->selectChangeApp(data().as<vo::partners::PartnerSimpleVO>());
}

void PostItem::clickHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void PostItem::mouseOverHandler(rt::MouseEvent&) {
    // The app build reports no hover; there the card is reached through the increase button.
    if (common::AppConfig::isApp()) return;
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void PostItem::mouseOutHandler(rt::MouseEvent&) {
    if (common::AppConfig::isApp()) return;
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

// Ends only the reporting of clicks: roll-over and roll-out events and the increase button go on
// working.
void PostItem::clear() { _listeners.off(*this, rt::MouseEvent::CLICK, this, &PostItem::clickHandler); }

}  // namespace game::module::partners
