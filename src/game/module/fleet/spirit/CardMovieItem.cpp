/*
 * Builds the two sides of one turnable card from the fleet layout and discards the previous pair
 * whenever a new name is set.
 */
#include "game/module/fleet/spirit/CardMovieItem.h"

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"

namespace game::module::fleet::spirit {

RT_DEFINE_CLASS(CardMovieItem, "game.module.fleet.spirit.CardMovieItem") {}

CardMovieItem::CardMovieItem() = default;

void CardMovieItem::setData(const rt::String& name) {
    removeChildren();
    open_card_name = name;
    const auto layout = ui::Layout::of(common::Constants::UIC_FLEET(), u"divinationPanel/openCardMovie/cardMovieItem");
    // Both sides start out as new objects, so visibility that a caller set on the old pair is lost
    // and must be set again.
    openCard = layout.place(rt::make<components::GameLoader>(utils::ImgUrlUtil::getCardImg(name), 0, 0, true, false),
                            u"openCard", *this, u"openCard");
    closeCard = layout.view(u"closeCard", *this, u"closeCard");
}

}  // namespace game::module::fleet::spirit
