/*
 * Registers the inn model's fields for reflection and creates its two value objects and its price
 * array at construction.
 */
#include "game/model/InnModelLocator.h"

#include "game/vo/inn/InnGambleVO.h"
#include "game/vo/inn/InnInfoVO.h"
#include "rt/Array.h"

namespace game::model {

RT_DEFINE_CLASS(InnModelLocator, "game.model.InnModelLocator") {
    c.var(u"tab", &InnModelLocator::tab)
        .var(u"force_price", &InnModelLocator::force_price)
        .var(u"certain_price", &InnModelLocator::certain_price)
        .var(u"is_show_certain", &InnModelLocator::is_show_certain)
        .var(u"innInfo", &InnModelLocator::innInfo)
        .var(u"innGambleVO", &InnModelLocator::innGambleVO)
        .var(u"icertain_price", &InnModelLocator::icertain_price);
}

// icertain_price starts as an empty array, not null, so its length can be read at once; the tab,
// prices and flag take their zero or false from the declarations.
InnModelLocator::InnModelLocator(Token)
    : innInfo(rt::make<vo::inn::InnInfoVO>()),
      innGambleVO(rt::make<vo::inn::InnGambleVO>()),
      icertain_price(rt::make<rt::Array>()) {}

}  // namespace game::model
