#pragma once
// One item of a Mobage debit transaction (see Debit.h).
#include <cstdint>

#include "rt/Value.h"

namespace app::ane::mobage {

class BillingItem {
public:
    BillingItem(const rt::Value& item, std::uint32_t quantity) : item(item), quantity(quantity) {}
    rt::Value item;
    std::uint32_t quantity;
};

}  // namespace app::ane::mobage
