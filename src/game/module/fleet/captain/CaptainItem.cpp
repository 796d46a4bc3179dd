/*
 * Draws one partner's cell and turns pointer input on it into item events for its owner. The
 * constructor builds the fixed parts and listeners once, and dataChanged then swaps the portrait,
 * status text and plus button for whatever partner the cell is given. Stacking depends on the
 * order of adding: portrait first, then text, then button. An owner that wants to handle clicks
 * itself calls clear() and adds its own listener.
 */
#include "game/module/fleet/captain/CaptainItem.h"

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
#include "game/vo/partners/PartnerSimpleVO.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"

namespace game::module::fleet::captain {

using P = CaptainItem;
// List is handed only this class's info, so the type has to be constructible for cells to be made
// from it.
RT_DEFINE_CLASS(CaptainItem, "game.module.fleet.captain.CaptainItem") {
    c.var(u"exclamation", &P::exclamation)
        .var(u"ask", &P::ask)
        .var(u"postIcon", &P::postIcon)
        .var(u"statusText", &P::statusText)
        .var(u"increaseBtn", &P::increaseBtn)
        .constructible();
}

using components::velmarComponents::events::ItemRendererEvent;

CaptainItem::CaptainItem() {
    setItemWidth(52);
    setItemHeight(52);
    // The whole cell takes the pointer, with or without its portrait.
    graphics()->beginFill(0, 0);
    // The fill has alpha 0: it is not seen, yet its area counts for hit testing, so an empty cell
    // can still be pressed.
    graphics()->drawRect(0, 0, 52, 52);
    graphics()->endFill();
    ui::Layout::of(common::Constants::UIC_FLEET(), u"captainTab/captainItem")
        .build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &CaptainItem::clickHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &CaptainItem::mouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &CaptainItem::mouseOutHandler);
    setButtonMode(true);
    // The button is the cell's own child: its handler goes with the cell.
    increaseBtn = common::AppManager::getInstance()->addIncreaseBtnHandler(
        *this, 36, 3, [this](rt::Event& e) { increaseBtnClickHandler(e); }, 16, 16);
}

void CaptainItem::dataChanged() {
    const auto partner = data().as<vo::partners::PartnerSimpleVO>();
    // A partner without a header image counts as an empty cell.
    if (!partner || partner->header.isEmpty()) {
        if (_gameLoader && _gameLoader->parent()) _gameLoader->parent()->removeChild(_gameLoader);
        if (increaseBtn) increaseBtn->setVisible(false);  // only in the app
        return;
    }
    // Each update makes a new loader, so the old portrait has to leave first or the two would lie
    // on top of each other.
    if (_gameLoader && _gameLoader->parent()) _gameLoader->parent()->removeChild(_gameLoader);
    _gameLoader = rt::make<components::GameLoader>(utils::ImgUrlUtil::getImage(partner->header, u"png"), 50, 50, true, false);
    _gameLoader->setName(u"_gameLoader");
    // The portrait is the cell's picture: the cell itself takes the taps and double taps.
    _gameLoader->setMouseEnabled(false);
    addChild(_gameLoader);
    // The post is tested second so that it overwrites the route: with route_id 3 and job_id 2 the
    // text is set to "710068" and then to "7100681".
    if (partner->route_id != 0) statusText->setText(common::lang(u"710068"));
    if (partner->job_id != 0) statusText->setHtmlText(common::lang(u"7100681"));
    // Adding a child again moves it to the front, which lifts the text above the portrait just
    // added.
    addChild(statusText);
    // Goes last, so the button lies above both portrait and text. A button that is missing or not
    // on display is passed over.
    if (increaseBtn && increaseBtn->parent()) {
        increaseBtn->setVisible(true);
        increaseBtn->parent()->addChild(increaseBtn);
    }
}

void CaptainItem::increaseBtnClickHandler(rt::Event&) {
    // The partner is read at the click, so a cell that has since been given another partner opens
    // the panel for the current one.
    partners::PatnerTipPanel::getInstance()->selectChangeApp(data().as<vo::partners::PartnerSimpleVO>());
}

void CaptainItem::clickHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void CaptainItem::mouseOverHandler(rt::MouseEvent&) {
    if (common::AppConfig::isApp()) return;
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void CaptainItem::mouseOutHandler(rt::MouseEvent&) {
    if (common::AppConfig::isApp()) return;
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

// Only the click report ends; the roll events and the plus button keep working.
void CaptainItem::clear() { _listeners.off(*this, rt::MouseEvent::CLICK, this, &CaptainItem::clickHandler); }

}  // namespace game::module::fleet::captain
