#pragma once
// The market trends of all harbours: goods whose demand soared, categories whose demand slumped.
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::exchange {

class MarketMainVO : public rt::Object {
    RT_CLASS(MarketMainVO, rt::Object)
public:
    MarketMainVO();

    // SoaredsItemVOs and SlumpsItemVOs, in reply order.
    rt::Ref<rt::Array> soareds;
    rt::Ref<rt::Array> slumps;

    // From a reply's "markets" object.
    static rt::Ref<MarketMainVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::exchange
