#pragma once
// The shop: its shelf, the featured entries, the purchase log and the refresh price.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::exchange {

class ShopInfoVO : public rt::Object {
    RT_CLASS(ShopInfoVO, rt::Object)
public:
    ShopInfoVO();

    // ShopShelfItemVOs.
    rt::Ref<rt::Array> shelf;
    rt::Ref<rt::Array> best_shelf;
    // The log entries as they came (each shows its "message").
    rt::Ref<rt::Array> logs;
    std::uint32_t refresh_golds = 0;

    // From a shop reply. Without "best_shelf" or "logs" the new state takes the very lists of the
    // shop state held in the main model (empty when none is held).
    static rt::Ref<ShopInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::exchange
