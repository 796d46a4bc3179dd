/*
 * Shows one cargo line as a picture with its amount and unit cost, and turns the mouse events on
 * it into item renderer events.
 */
#include "game/module/exchange/ShipGoodListItem.h"

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "rt/MouseEvent.h"

namespace game::module::exchange {

using P = ShipGoodListItem;
RT_DEFINE_CLASS(ShipGoodListItem, "game.module.exchange.ShipGoodListItem") {
    c.var(u"cargoeName", &P::cargoeName).var(u"cargoeOut", &P::cargoeOut).var(u"goodImg", &P::goodImg).constructible();
}

using components::velmarComponents::events::ItemRendererEvent;

ShipGoodListItem::ShipGoodListItem() {
    const auto layout = ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"shipCargoes");
    // The loader is added before the layout is built, so the layout's elements lie over the
    // picture.
    _goodImgLoad = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    _goodImgLoad->setName(u"goodImgLoad");
    _goodImgLoad->setX(1);
    _goodImgLoad->setY(1);
    addChild(_goodImgLoad);
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    for (const char16_t* type : {rt::MouseEvent::MOUSE_OVER, rt::MouseEvent::MOUSE_OUT, rt::MouseEvent::MOUSE_DOWN})
        _listeners.on(*this, type, this, &ShipGoodListItem::onPointer);
    setButtonMode(true);
}

void ShipGoodListItem::dataChanged() {
    // The line is stored even when it is null; in that case the elements are left untouched.
    _cargolItemVO = data().as<vo::exchange::CargolItemVO>();
    if (!_cargolItemVO) return;
    _goodImgLoad->loadElement(utils::ImgUrlUtil::getGoodPic(_cargolItemVO->name));
    // cargoeName takes the amount, not the name: the name serves only to find the picture.
    cargoeName->setText(rt::numberToString(_cargolItemVO->amount));
    cargoeOut->setText(rt::numberToString(_cargolItemVO->cost));
}

void ShipGoodListItem::onPointer(rt::MouseEvent& e) {
    // Whatever is neither over nor out counts as selected. That is right only because the
    // constructor registers exactly three types; a fourth one would need its own case here.
    // Selection thus happens on the press, not on the click.
    const rt::String type = e.type() == rt::MouseEvent::MOUSE_OVER  ? ItemRendererEvent::ITEMRENDERER_ROLL_OVER
                            : e.type() == rt::MouseEvent::MOUSE_OUT ? ItemRendererEvent::ITEMRENDERER_ROLL_OUT
                                                                    : ItemRendererEvent::ITEMRENDER_SELECTED;
    dispatchItemEvent(type);
}

}  // namespace game::module::exchange
