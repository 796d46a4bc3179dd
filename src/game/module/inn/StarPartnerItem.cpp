/*
 * Shows one recruitable partner as a bare portrait and reports a click on it as the selection of
 * the item. The constructor builds the fixed parts and the listeners once; setData may then run
 * many times, swapping the portrait inside posticon for that of the new entry.
 */
#include "game/module/inn/StarPartnerItem.h"

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/module/inn/PartnerEntryTip.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::inn {

using P = StarPartnerItem;
RT_DEFINE_CLASS(StarPartnerItem, "game.module.inn.StarPartnerItem") {
    c.var(u"cross", &P::cross).var(u"exclamation", &P::exclamation).constructible();
}

using components::velmarComponents::events::ItemRendererEvent;

StarPartnerItem::StarPartnerItem() {
    const auto config = ui::Layout::of(common::Constants::UIC_INN(), u"starPartnerItem");
    setItemWidth(config.integer(u"width", 56));
    setItemHeight(config.integer(u"height", 56));
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    posticon = config.place(rt::make<rt::Sprite>(), u"posticon", *this);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &StarPartnerItem::clickHandler);
    increaseBtn = listenForPartnerTip(*this, _listeners);
}

void StarPartnerItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto entry = data().as<vo::inn::RecruitPartnerSimpleVO>();
    // Data of another kind, null included, leaves the previous portrait standing.
    if (!entry) return;
    // The old loader is taken out first, or portraits would pile up in posticon with each new
    // entry.
    if (_gameLoader && _gameLoader->parent()) _gameLoader->parent()->removeChild(_gameLoader);
    _gameLoader = rt::make<components::GameLoader>(utils::ImgUrlUtil::getImage(entry->header, u"png"), 50, 50, true);
    _gameLoader->setName(u"gameLoader");
    posticon->addChild(_gameLoader);
}

void StarPartnerItem::clickHandler(rt::MouseEvent&) {
    // Choosing the partner is left to the listeners of this event.
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::inn
