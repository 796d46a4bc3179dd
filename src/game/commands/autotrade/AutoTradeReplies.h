#pragma once
// The two partial auto-trade replies as the commands store them in AutoTradeVO, and the reply
// to a change of the running trade (set, set automatically, cancelled).
#include "rt/Forward.h"
#include "rt/Object.h"

namespace game::commands::autotrade {

struct AutoTradeReplies {
    // profit, runtime, discount, gold_profit through the setters in this order; an absent key sets 0.
    static void storePreview(const rt::Ref<rt::DynObject>& data);
    // routes replaced by a new map when the reply has its own key "routes"; nothing otherwise.
    static void storeRoutes(const rt::Ref<rt::DynObject>& data);
    // The reply (to action) to MainModelLocator::updataAutoTradeData, then the route window
    // forgets its remembered ship and captain.
    static void storeTradeChange(const rt::Ref<rt::DynObject>& data, const rt::String& action);
};

}  // namespace game::commands::autotrade
