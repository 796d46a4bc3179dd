/*
 * Keeps a process-wide list of live slots, which each SlotBase joins when constructed and leaves
 * when destroyed, and one process-wide hook. slotsWithin picks a table's slots out of that list by
 * address, and uninstalledCall writes the log line and then runs the hook.
 */
#include "rt/Slot.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "rt/Array.h"

namespace rt {

namespace {

// Never destroyed: slots held by objects that live until the program's exit handlers (a
// singleton made before the first slot) still leave this list when they go.
std::vector<SlotBase*>& liveSlots() {
    static auto* slots = new std::vector<SlotBase*>;
    return *slots;
}

UninstalledSlotHook& hook() {
    static UninstalledSlotHook h;
    return h;
}

std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

}  // namespace

SlotBase::SlotBase(std::string_view name, std::string_view waitingFor) : name_(name), waitingFor_(waitingFor) {
    liveSlots().push_back(this);
}

SlotBase::~SlotBase() {
    auto& slots = liveSlots();
    slots.erase(std::remove(slots.begin(), slots.end(), this), slots.end());
}

void SlotBase::uninstalledCall() const {
    if (reported_) return;
    // Set before the hook runs, so a hook that calls this slot again does not report it twice;
    // rearm() clears it.
    reported_ = true;
    std::string line = "slot " + std::string(name_) + " called with nothing installed";
    if (!waitingFor_.empty()) line += " (waiting for " + std::string(waitingFor_) + ")";
    line += ": doing its default";
    std::fprintf(stderr, "%s\n", line.c_str());
    if (const UninstalledSlotHook& h = hook()) h(*this);
}

void setUninstalledSlotHook(UninstalledSlotHook h) { hook() = std::move(h); }

std::vector<SlotBase*> slotsWithin(const void* object, std::size_t size) {
    // Addresses are compared as integers, because ordering pointers to unrelated objects with < is
    // unspecified. end is exclusive.
    const std::uintptr_t begin = address(object), end = begin + size;
    std::vector<SlotBase*> out;
    for (SlotBase* s : liveSlots())
        if (address(s) >= begin && address(s) < end) out.push_back(s);
    // The list is in construction order over all tables, so address order has to be made here.
    std::sort(out.begin(), out.end(), [](const SlotBase* a, const SlotBase* b) { return address(a) < address(b); });
    return out;
}

namespace slot_detail {

Value listValue(const std::vector<String>& texts) {
    auto list = make<Array>();
    for (const String& t : texts) list->push(Value(t));
    return Value(list);
}

}  // namespace slot_detail

}  // namespace rt
