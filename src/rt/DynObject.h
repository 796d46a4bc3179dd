#pragma once
// A plain dynamic object: insertion-ordered named members (JSON objects, attribute and
// parameter objects). An absent member reads as undefined.
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rt/Value.h"

namespace rt {

class DynObject : public Object {
public:
    DynObject() = default;
    DynObject(std::initializer_list<std::pair<String, Value>> members);

    const ClassInfo& classInfo() const override;
    using Self = DynObject;
    using Super = Object;
    static void describeClass(ClassBuilder<DynObject>& c);
    static const ClassInfo& staticClassInfo();
    // "[object Object]", as plain objects print.
    String toString() const override;

    DynObject* dynamicMembers() override { return this; }
    const DynObject* dynamicMembers() const override { return this; }

    Value get(const String& name) const;          // undefined when absent
    // The member's value in place, or nullptr when absent: a lookup by a literal name that
    // makes no text and copies no value (readers of decoded documents).
    const Value* peek(std::u16string_view name) const;
    void set(const String& name, const Value& v);  // a new member goes last
    void set(String&& name, Value&& v);
    // Appends a member the caller knows this object does not have yet (a decoder that has
    // checked its names), without looking it up.
    void appendNew(String&& name, Value&& v);
    bool hasOwn(const String& name) const;
    bool remove(const String& name);               // "delete"; false when absent
    std::size_t size() const { return members_.size(); }
    void reserve(std::size_t n) { members_.reserve(n); }
    bool empty() const { return members_.empty(); }
    void clear();

    // Typed reads: getString keeps null/undefined as a null text.
    String getString(const String& name) const { return toStringOrNull(get(name)); }
    double getNumber(const String& name) const { return toNumber(get(name)); }
    std::int32_t getInt(const String& name) const { return toInt32(get(name)); }
    std::uint32_t getUint(const String& name) const { return toUint32(get(name)); }
    bool getBoolean(const String& name) const { return toBoolean(get(name)); }
    template <class T>
    Ref<T> getAs(const String& name) const { return get(name).as<T>(); }

    // Members in their order.
    const std::vector<std::pair<String, Value>>& members() const { return members_; }
    std::vector<String> keys() const;

private:
    // Small objects are searched linearly; above kLinearMax members, index_ maps each name to
    // its place. The index is built on the first lookup that needs it (not while an object is
    // being filled), and kept in step from then on; most objects never need one, so it costs
    // them a pointer.
    static constexpr std::size_t kLinearMax = 16;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t find(const String& name) const;
    void dropIndex() const;

    std::vector<std::pair<String, Value>> members_;
    mutable std::unique_ptr<std::unordered_map<String, std::size_t>> index_;
};

}  // namespace rt
