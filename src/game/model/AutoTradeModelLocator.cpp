/*
 * Creates the trade state in the constructor, so autoTrade is set from the start, while
 * selectHaboar is left at its default; both are registered by name for reflection.
 */
#include "game/model/AutoTradeModelLocator.h"

#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"

namespace game::model {

RT_DEFINE_CLASS(AutoTradeModelLocator, "game.model.AutoTradeModelLocator") {
    c.var(u"autoTrade", &AutoTradeModelLocator::autoTrade)
        .var(u"selectHaboar", &AutoTradeModelLocator::selectHaboar);
}

AutoTradeModelLocator::AutoTradeModelLocator(Token) {
    init();
}

void AutoTradeModelLocator::init() {
    autoTrade = rt::make<vo::autotrade::AutoTradeVO>();
}

}  // namespace game::model
