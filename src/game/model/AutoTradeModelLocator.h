#pragma once
// The automatic-trade model: the trade state and the harbour selected in its window.
#include "rt/Reflection.h"

namespace game::vo::autotrade {
class AutoTradeVO;
}
namespace game::vo::harbor {
class HarborSimpleVO;
}

namespace game::model {

class AutoTradeModelLocator : public rt::Object {
    RT_CLASS(AutoTradeModelLocator, rt::Object)
    class Private;

public:
    static AutoTradeModelLocator& getInstance();
    // Fails with "Singleton Class" without the token that only getInstance makes.
    explicit AutoTradeModelLocator(const Private* access);
    ~AutoTradeModelLocator() override;

    rt::Ref<vo::autotrade::AutoTradeVO> autoTrade;
    rt::Ref<vo::harbor::HarborSimpleVO> selectHaboar;

private:
    // Creates the value objects (once, from the constructor).
    void init();
};

}  // namespace game::model
