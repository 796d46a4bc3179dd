#pragma once
// A map keyed by the text form of primitives (1001, 1001.0 and "1001" are one key) and by
// identity for objects; insertion-ordered.
#include <cstdint>
#include <vector>

#include "rt/Value.h"

namespace rt {

// A key as the dictionary compares it. Whole numbers below 10^15 in magnitude, and the texts that
// are exactly such a number's text form ("1001", "-7"; not "01", "+1" or "-0"), are held as
// that integer, so an id never becomes a text; other primitives as their text form, objects by
// identity.
class DictKey {
public:
    DictKey() : int_(0) {}
    static DictKey from(const Value& v);
    bool isObject() const { return form_ == Form::Object; }
    const Object* object() const { return form_ == Form::Object ? obj_ : nullptr; }
    friend bool operator==(const DictKey& a, const DictKey& b) {
        if (a.form_ != b.form_) return false;
        switch (a.form_) {
            case Form::Integer: return a.int_ == b.int_;
            case Form::Object: return a.obj_ == b.obj_;
            case Form::Text: break;
        }
        return a.text_ == b.text_;
    }
    std::size_t hash() const;

private:
    enum class Form : std::uint8_t { Text, Integer, Object };
    String text_;
    union {
        std::int64_t int_;
        const Object* obj_;
    };
    Form form_ = Form::Text;
};

class Dictionary : public Object {
public:
    const ClassInfo& classInfo() const override;
    using Self = Dictionary;
    using Super = Object;
    static void describeClass(ClassBuilder<Dictionary>& c);
    static const ClassInfo& staticClassInfo();

    Value get(const Value& key) const;          // undefined when absent
    void set(const Value& key, const Value& v);
    bool has(const Value& key) const;
    bool remove(const Value& key);
    std::size_t size() const;
    // Room for n entries in all, so that adding up to that many new keys moves no entry and
    // rebuilds no index (a table about to be filled from a list of known length).
    void reserve(std::size_t n);
    void clear();
    // The keys as stored: the object itself for object keys, the original primitive otherwise
    // (the first one that created the entry). Insertion order.
    std::vector<Value> keys() const;
    std::vector<Value> values() const;

private:
    struct Entry {
        Value key;  // as first given: the object itself (kept alive) or the primitive
        Value value;
        std::uint32_t hash = 0;  // DictKey::from(key).hash(), its low 32 bits
        bool live = true;
    };
    // The index: none while the table holds at most kLinearMax entries (live or not), which
    // are searched in order; above that, open addressing with linear probing over a
    // power-of-two table. A slot holds the key's hash and its entry's place + 1 (0: the slot
    // is free). A small table (most of a model's maps: a ship's cabins, its worn items) thus
    // costs its entries alone.
    static constexpr std::size_t kLinearMax = 8;
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t entry = 0;
    };
    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    std::size_t live_ = 0;
    bool holds(const Entry& e, const DictKey& k, std::uint32_t hash) const {
        return e.live && e.hash == hash && DictKey::from(e.key) == k;
    }
    // The place of k's entry, or npos.
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t entryOf(const DictKey& k, std::uint32_t hash) const;
    // The slot holding k, or the free slot where it would go; the index must be there.
    std::size_t findSlot(const DictKey& k, std::uint32_t hash) const;
    const Entry* find(const Value& key) const;
    void rebuildIndex(std::size_t capacity);
    // Room for one more entry: a small table takes it as it is; an index stays at most half
    // full (every entry, live or not, counts), the dead entries dropped first when they
    // outnumber the live ones.
    void makeRoom();
    void compact();
};

}  // namespace rt
