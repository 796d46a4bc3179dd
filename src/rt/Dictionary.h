#pragma once
// A map keyed by the text form of primitives (1001, 1001.0 and "1001" are one key) and by
// identity for objects; insertion-ordered.
#include <unordered_map>
#include <vector>

#include "rt/Value.h"

namespace rt {

class DictKey {
public:
    static DictKey from(const Value& v);
    bool isObject() const { return obj_ != nullptr; }
    const String& text() const { return text_; }
    const Object* object() const { return obj_; }
    friend bool operator==(const DictKey& a, const DictKey& b) {
        return a.obj_ == b.obj_ && (a.obj_ || a.text_ == b.text_);
    }
    std::size_t hash() const;

private:
    String text_;
    const Object* obj_ = nullptr;
};

struct DictKeyHash {
    std::size_t operator()(const DictKey& k) const { return k.hash(); }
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
    void clear();
    // The keys as stored: the object itself for object keys, the original primitive otherwise
    // (the first one that created the entry). Insertion order.
    std::vector<Value> keys() const;
    std::vector<Value> values() const;

private:
    struct Entry {
        Value key;     // keeps object keys alive
        Value value;
        bool live = true;
    };
    std::vector<Entry> entries_;
    std::unordered_map<DictKey, std::size_t, DictKeyHash> index_;
    std::size_t live_ = 0;
    void compact();
};

}  // namespace rt
