#include "support/SlotStandIns.h"

#include <algorithm>
#include <memory>

#include "rt/Array.h"
#include "rt/Error.h"
#include "rt/JSON.h"

namespace testsupport {

bool notInstalled(const rt::SlotBase& slot) { return !slot.installed(); }
bool withoutResult(const rt::SlotBase& slot) { return !slot.hasResult(); }
bool withResult(const rt::SlotBase& slot) { return slot.hasResult(); }

SlotPick slotsNamed(std::initializer_list<std::string_view> names) {
    // The names are copied because the returned function outlives the initializer list and perhaps
    // the texts it views.
    std::vector<std::string> wanted(names.begin(), names.end());
    return [wanted](const rt::SlotBase& slot) {
        return std::find(wanted.begin(), wanted.end(), slot.name()) != wanted.end();
    };
}

std::string describeSlotArgument(const rt::Value& v, const DescribeValue& describe) {
    // The fixture's own text wins, for list entries too; without a value from it the general rules
    // below apply.
    if (describe)
        if (auto own = describe(v)) return *own;
    if (v.isUndefined()) return "";
    if (v.isString()) return v.asString().isNull() ? "null" : v.asString().toUtf8();
    if (auto list = v.as<rt::Array>()) {
        std::string out;
        // Nested lists come out flat: [1, [2, 3]] reads "1,2,3".
        for (std::size_t i = 0; i < list->length(); ++i)
            out += (i ? "," : "") + describeSlotArgument(list->get(i), describe);
        return out;
    }
    if (!v.isObject()) return rt::toString(v).toUtf8();
    // An object that JSON cannot express falls back to its plain text, so recording a call does
    // not fail on it.
    try {
        return rt::JSON::stringifyUtf8(v);
    } catch (const rt::Error&) {
        return rt::toString(v).toUtf8();
    }
}

void recordSlots(const std::vector<rt::SlotBase*>& slots, LineSink sink, SlotPick pick, DescribeValue describe) {
    auto shared = std::make_shared<std::pair<LineSink, DescribeValue>>(std::move(sink), std::move(describe));
    for (rt::SlotBase* slot : slots) {
        if (pick && !pick(*slot)) continue;
        slot->installStandIn([shared](const rt::SlotBase& s, const std::vector<rt::Value>& args) {
            std::string line = std::string(s.name()) + ":";
            for (std::size_t i = 0; i < args.size(); ++i)
                line += (i ? "|" : "") + describeSlotArgument(args[i], shared->second);
            if (shared->first) shared->first(line);
        });
    }
}

void defaultSlots(const std::vector<rt::SlotBase*>& slots, SlotPick pick) {
    for (rt::SlotBase* slot : slots)
        if (!pick || pick(*slot)) slot->installStandIn(nullptr);
}

}  // namespace testsupport
