/*
 * A map that keeps its entries in insertion order in one vector and adds a hash index of slots
 * once there are too many to scan. A key is first reduced to a DictKey, whose 32-bit hash is
 * stored with the entry. Removal marks an entry dead and leaves it in place; compact() later drops
 * the dead ones, which renumbers the rest, so the index is rebuilt or dropped with it. A pointer
 * from find() leads into the vector and must not be kept across a change.
 */
#include "rt/Dictionary.h"

#include <algorithm>
#include <cmath>

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(Dictionary, "flash.utils.Dictionary") { c.constructible(); }

const ClassInfo& Dictionary::classInfo() const { return staticClassInfo(); }

namespace {

// Below this magnitude a whole number's text form is its plain digits (at most 15 of them).
constexpr double kIntegerKeyBound = 1e15;
// Matches kIntegerKeyBound, so the number 5 and the text "5" become the same key; 15 digits also
// fit an int64 with no overflow check.
constexpr std::size_t kIntegerKeyDigits = 15;

// The integer a text is the text form of: "0", or an optional '-' and digits without a leading
// zero, at most kIntegerKeyDigits of them.
bool integerText(std::u16string_view s, std::int64_t& out) {
    std::size_t i = 0;
    const bool negative = !s.empty() && s[0] == u'-';
    if (negative) i = 1;
    const std::size_t digits = s.size() - i;
    if (digits == 0 || digits > kIntegerKeyDigits) return false;
    if (s[i] == u'0' && (digits > 1 || negative)) return false;  // "01", "-0"
    std::int64_t n = 0;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (c < u'0' || c > u'9') return false;
        n = n * 10 + (c - u'0');
    }
    // Written on success only; a caller's value survives a failed parse.
    out = negative ? -n : n;
    return true;
}

// Spreads the input over all bits, as the slot is picked from the low ones, where aligned
// addresses hardly differ.
std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
}

}  // namespace

DictKey DictKey::from(const Value& v) {
    DictKey k;
    if (v.isObject()) {
        k.form_ = Form::Object;
        // Objects are told apart by address, not by content.
        k.obj_ = v.asObject().get();
        return k;
    }
    if (v.isNumber()) {
        const double d = v.asNumber();
        // NaN fails the first test and infinity the second, so both are keyed by their text.
        if (d == std::trunc(d) && std::fabs(d) < kIntegerKeyBound) {  // -0 is 0, as its text "0"
            k.form_ = Form::Integer;
            k.int_ = static_cast<std::int64_t>(d);
            return k;
        }
    } else if (v.isString() && integerText(v.asString().view(), k.int_)) {
        k.form_ = Form::Integer;
        return k;
    }
    k.text_ = rt::toString(v);  // 0.1 -> "0.1"; null -> "null"
    return k;
}

std::size_t DictKey::hash() const {
    switch (form_) {
        case Form::Integer: return mix(static_cast<std::uint64_t>(int_));
        case Form::Object: return mix(reinterpret_cast<std::uintptr_t>(obj_));
        case Form::Text: break;
    }
    return text_.hash();
}

// Linear probing: gives the slot holding the key, or the free slot where it would go. Needs a
// non-empty index whose size is a power of two, for the mask, and with a free slot, or the loop
// would not end.
std::size_t Dictionary::findSlot(const DictKey& k, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        // Slots store the entry's position plus one, so that 0 can mean free.
        if (s.entry == 0) return i;
        if (s.hash == hash && holds(entries_[s.entry - 1], k, hash)) return i;
    }
}

std::size_t Dictionary::entryOf(const DictKey& k, std::uint32_t hash) const {
    if (slots_.empty()) {
        for (std::size_t e = 0; e < entries_.size(); ++e)
            if (holds(entries_[e], k, hash)) return e;
        return npos;
    }
    const Slot& s = slots_[findSlot(k, hash)];
    return s.entry ? s.entry - 1 : npos;
}

const Dictionary::Entry* Dictionary::find(const Value& key) const {
    if (live_ == 0) return nullptr;
    DictKey k = DictKey::from(key);
    const std::size_t e = entryOf(k, static_cast<std::uint32_t>(k.hash()));
    return e == npos ? nullptr : &entries_[e];
}

Value Dictionary::get(const Value& key) const {
    const Entry* e = find(key);
    return e ? e->value : Value();
}

void Dictionary::makeRoom() {
    const auto fits = [&] {
        // Counts the entry about to be added, and dead entries too, as they still take up places
        // in the vector.
        const std::size_t n = entries_.size() + 1;
        return slots_.empty() ? n <= kLinearMax : n * 2 <= slots_.size();
    };
    if (fits()) return;
    // When the dead outnumber the live, dropping them may make room without growing the index.
    if (entries_.size() - live_ > live_) {
        compact();
        if (fits()) return;
    }
    // With 16 slots and 8 entries, 9 * 2 = 18 no longer fits, so the index grows to 32.
    std::size_t capacity = std::max<std::size_t>(8, slots_.size() * 2);
    while ((entries_.size() + 1) * 2 > capacity) capacity *= 2;
    rebuildIndex(capacity);
}

void Dictionary::set(const Value& key, const Value& v) {
    DictKey k = DictKey::from(key);
    const auto hash = static_cast<std::uint32_t>(k.hash());
    if (live_ > 0)
        if (const std::size_t e = entryOf(k, hash); e != npos) {
            // An existing key keeps its place and the form it was first given: after 5, setting
            // "5" changes the value but keys() still reports the number.
            entries_[e].value = v;
            return;
        }
    // Must come before the entry is added: it may renumber the entries or replace the index, and
    // it leaves findSlot a free slot to return.
    makeRoom();
    entries_.push_back(Entry{key, v, hash, true});
    if (!slots_.empty()) slots_[findSlot(k, hash)] = Slot{hash, static_cast<std::uint32_t>(entries_.size())};
    ++live_;
}

bool Dictionary::has(const Value& key) const { return find(key) != nullptr; }

bool Dictionary::remove(const Value& key) {
    if (live_ == 0) return false;
    DictKey k = DictKey::from(key);
    const auto hash = static_cast<std::uint32_t>(k.hash());
    std::size_t at = npos;
    if (slots_.empty()) {
        at = entryOf(k, hash);
        if (at == npos) return false;
    } else {
        std::size_t i = findSlot(k, hash);
        if (slots_[i].entry == 0) return false;
        at = slots_[i].entry - 1;
        // The slot goes first; the slots after it in its run move back so that no lookup
        // stops short at the hole.
        const std::size_t mask = slots_.size() - 1;
        slots_[i] = Slot{};
        for (std::size_t j = (i + 1) & mask; slots_[j].entry != 0; j = (j + 1) & mask) {
            const std::size_t home = slots_[j].hash & mask;
            // A slot may stay if its home lies after the hole and no later than the slot itself,
            // counted round the end. With 8 slots and the hole at 6, an item in slot 0 with home 7
            // stays, while one with home 6 moves into the hole.
            const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (stays) continue;
            slots_[i] = slots_[j];
            slots_[j] = Slot{};
            // The slot just emptied is the new hole, and the scan goes on from there to the end of
            // the run.
            i = j;
        }
    }
    // The entry stays as a dead one so that the positions held in other slots remain right; its
    // key and value are cleared to let go of what they hold.
    Entry& e = entries_[at];
    e.live = false;
    e.key = Value();
    e.value = Value();
    --live_;
    std::size_t dead = entries_.size() - live_;
    // Spreads the cost of compacting over many removals: 17 dead and 3 live entries trigger it, 16
    // dead do not.
    if (dead > 16 && dead > live_) compact();
    return true;
}

std::size_t Dictionary::size() const { return live_; }

void Dictionary::reserve(std::size_t n) {
    if (n <= entries_.size()) return;
    entries_.reserve(n);
    if (slots_.empty() && n <= kLinearMax) return;
    // The index's rule: at most half of the slots taken, counting every entry.
    std::size_t capacity = std::max<std::size_t>(8, slots_.size());
    while ((n + 1) * 2 > capacity) capacity *= 2;
    // Grows the index but does not shrink it.
    if (capacity > slots_.size()) rebuildIndex(capacity);
}

// Without slots the dictionary is back to scanning its entries.
void Dictionary::clear() {
    entries_.clear();
    slots_.clear();
    live_ = 0;
}

void Dictionary::rebuildIndex(std::size_t capacity) {
    // Capacity must be a power of two and larger than the number of live entries. The stored
    // hashes are reused, so no key is converted again.
    slots_.assign(capacity, Slot{});
    const std::size_t mask = capacity - 1;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        if (!entries_[e].live) continue;
        const std::uint32_t hash = entries_[e].hash;
        std::size_t i = hash & mask;
        while (slots_[i].entry != 0) i = (i + 1) & mask;
        slots_[i] = Slot{hash, static_cast<std::uint32_t>(e + 1)};
    }
}

void Dictionary::compact() {
    std::vector<Entry> kept;
    kept.reserve(live_);
    // Moves the live entries in order, so iteration order survives; live_ does not change.
    for (Entry& e : entries_)
        if (e.live) kept.push_back(std::move(e));
    entries_ = std::move(kept);
    if (entries_.size() <= kLinearMax) {
        // The swap frees the slots' memory, which clear() would keep, and an empty index switches
        // lookups back to scanning.
        std::vector<Slot>().swap(slots_);
        return;
    }
    std::size_t capacity = 8;
    while (capacity < entries_.size() * 2) capacity *= 2;
    rebuildIndex(capacity);
}

// A copy in insertion order, so the dictionary may be changed while the result is walked.
std::vector<Value> Dictionary::keys() const {
    std::vector<Value> out;
    out.reserve(live_);
    for (const Entry& e : entries_)
        if (e.live) out.push_back(e.key);
    return out;
}

// Same order as keys(), so equal positions belong together if nothing changed between the two
// calls.
std::vector<Value> Dictionary::values() const {
    std::vector<Value> out;
    out.reserve(live_);
    for (const Entry& e : entries_)
        if (e.live) out.push_back(e.value);
    return out;
}

}  // namespace rt
