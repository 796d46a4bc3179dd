/*
 * Keeps the single recorder hook and reduces the three open overloads to one call on the current
 * UI manager, packing a field list into a record first.
 */
#include "game/common/OpenerCall.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "rt/DynObject.h"

namespace game::common::opener {

std::function<void(const std::string&)>& recorder() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

bool recording() { return recorder() && Common::hasUi(); }

rt::Ref<rt::DynObject> args(Fields fields) {
    auto r = rt::make<rt::DynObject>();
    for (const auto& [name, value] : fields) r->set(name, value);
    return r;
}

void open(const char16_t* key, const rt::Ref<rt::DynObject>& args) {
    Common::ui()->open(key, args);
}

void open(const char16_t* key, Fields fields) { open(key, args(fields)); }

// The typed null selects the overload that takes a record.
void open(const char16_t* key) { open(key, rt::Ref<rt::DynObject>()); }

}  // namespace game::common::opener
