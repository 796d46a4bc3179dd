#include "game/model/AutoTradeModelLocator.h"

#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "rt/Singletons.h"

namespace game::model {

class AutoTradeModelLocator::Private {};

RT_DEFINE_CLASS(AutoTradeModelLocator, "game.model.AutoTradeModelLocator") {
    c.var(u"autoTrade", &AutoTradeModelLocator::autoTrade)
        .var(u"selectHaboar", &AutoTradeModelLocator::selectHaboar);
}

AutoTradeModelLocator& AutoTradeModelLocator::getInstance() {
    return *rt::Singletons::instance<AutoTradeModelLocator>([] {
        Private token;
        return rt::make<AutoTradeModelLocator>(&token);
    });
}

AutoTradeModelLocator::AutoTradeModelLocator(const Private* access) {
    if (!access) throw rt::Error(u"Singleton Class");
    init();
}
AutoTradeModelLocator::~AutoTradeModelLocator() = default;

void AutoTradeModelLocator::init() {
    autoTrade = rt::make<vo::autotrade::AutoTradeVO>();
}

}  // namespace game::model
