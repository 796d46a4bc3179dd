#pragma once
// The automatic-trade model: the trade state and the harbour selected in its window.
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class AutoTradeModelLocator : public rt::Object, public rt::Singleton<AutoTradeModelLocator> {
    RT_CLASS(AutoTradeModelLocator, rt::Object)
public:
    explicit AutoTradeModelLocator(Token);

    rt::Ref<vo::autotrade::AutoTradeVO> autoTrade;
    rt::Ref<vo::harbor::HarborSimpleVO> selectHaboar;

private:
    // Creates the value objects (once, from the constructor).
    void init();
};

}  // namespace game::model
