#pragma once
// The Mobage bank's debit transactions (see Mobage.h): the SDK's purchase dialog for billing
// items; one of the three functions gets the outcome.
#include <functional>
#include <vector>

#include "app/ane/mobage/BillingItem.h"
#include "app/ane/mobage/ErrorCode.h"
#include "rt/Value.h"

namespace app::ane::mobage {

class Debit {
public:
    // A transaction created: its id and items.
    struct Transaction {
        rt::String id;
        rt::Value items;
    };
    static void createTransaction(const std::vector<BillingItem>& items, const rt::String& comment,
                                  std::function<void(const Transaction&)> success, std::function<void()> cancel,
                                  std::function<void(const ErrorCode&)> error);
};

}  // namespace app::ane::mobage
