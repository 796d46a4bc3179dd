/*
 * Fetches one item by its id; success gets the answer's value unconverted, an error arrives as an
 * ErrorCode, and a cancel answer runs nothing.
 */
#include "app/ane/mobage/Inventory.h"

#include "app/ane/mobage/Mobage.h"

namespace app::ane::mobage {

void Inventory::getItem(const rt::String& itemId, std::function<void(const rt::Value&)> success,
                        std::function<void(const ErrorCode&)> error) {
    Mobage::getInstance()->sdk(u"Inventory.getItem", {rt::Value(itemId)}, {std::move(success), Mobage::asError(std::move(error)), {}});
}

}  // namespace app::ane::mobage
