/*
 * Draws one card cell whose size and fixed parts come from the layout, while the picture is made
 * anew for each card it is given. setData stores the card in vo and the hover handlers read that
 * field later, so a cell without a card still glows but brings up no tip. The listeners are
 * attached once, in the constructor, and serve the cell through every change of data.
 */
#include "game/module/fleet/spirit/SpiritCardItem.h"

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/SpiritCardToolTip.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Log.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "rt/MouseEvent.h"

namespace game::module::fleet::spirit {

RT_DEFINE_CLASS(SpiritCardItem, "game.module.fleet.spirit.SpiritCardItem") {
    c.var(u"cardBg", &SpiritCardItem::cardBg).var(u"cardtext", &SpiritCardItem::cardtext).constructible();
}

namespace {

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_FLEET(), u"divinationPanel/spiritCardItem"); }

}  // namespace

SpiritCardItem::SpiritCardItem() {
    const auto config = layout();
    setItemWidth(config.entry(u"config").integer(u"width"));
    setItemHeight(config.entry(u"config").integer(u"height"));
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &SpiritCardItem::mouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &SpiritCardItem::mouseOutHandler);
}

void SpiritCardItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    vo = value.as<vo::shipyard::SpiritCardVO>();
    // A value of another type ends here with vo null, so the picture and the caption are left as
    // they were.
    if (!vo) return;
    if (vo->name.isEmpty()) utils::Log::print(this, u"spirit card " + rt::numberToString(vo->card_id) + u" has no name: no picture");
    // A card without a name is logged but not skipped; getCardImg is called only for a name that
    // is not empty.
    icon = layout().place(rt::make<components::GameLoader>(vo->name.isEmpty() ? rt::String::empty() : utils::ImgUrlUtil::getCardImg(vo->name),
                                                           0, 0, true, false),
                          u"icon", *this, u"icon");
    cardtext->setHtmlText(rt::String::empty());
}

void SpiritCardItem::mouseOverHandler(rt::MouseEvent& e) {
    if (vo) gameUI::SpiritCardToolTip::getInstance()->setData(vo);
    // The glow goes to the object that raised the event, which may be a child of the cell and not
    // the cell itself.
    if (auto target = (e.target() ? rt::as<rt::DisplayObject>(e.target()->self<rt::Object>()) : nullptr)) utils::glow::hover(target, 1);
}

void SpiritCardItem::mouseOutHandler(rt::MouseEvent& e) {
    // Asking exists() first keeps a pointer that merely leaves the cell from creating the tip just
    // to dismiss it.
    if (gameUI::SpiritCardToolTip::exists()) gameUI::SpiritCardToolTip::getInstance()->removeEvent(rt::Value(true));
    if (auto target = (e.target() ? rt::as<rt::DisplayObject>(e.target()->self<rt::Object>()) : nullptr)) utils::glow::hover(target, 0);
}

}  // namespace game::module::fleet::spirit
