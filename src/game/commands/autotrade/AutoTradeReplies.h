#pragma once
// The two partial auto-trade replies as the commands store them in AutoTradeVO, and the reply
// to a change of the running trade (set, set automatically, cancelled).
#include "rt/Forward.h"
#include "rt/Object.h"

namespace game::commands::autotrade {

struct AutoTradeReplies {
    // profit, runtime, discount, gold_profit through the setters in this order; an absent key sets 0.
    static void storePreview(const rt::Ref<rt::DynObject>& data);
    // routes replaced by a new map when the reply (to action) has its own key "routes", read as a
    // list of route records: one that is none, or holds a row that is none, is refused (logged
    // under owner) and the routes held stay; nothing without the key.
    static void storeRoutes(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data);
    // The reply (to action) to MainModelLocator::updataAutoTradeData, then the route window
    // forgets its remembered ship and captain.
    static void storeTradeChange(const rt::Ref<rt::DynObject>& data, const rt::String& action);
};

}  // namespace game::commands::autotrade
