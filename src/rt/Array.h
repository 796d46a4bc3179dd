#pragma once
// A growable list of values with holes (holes read as undefined), shared by reference.
#include <functional>
#include <initializer_list>
#include <vector>

#include "rt/Value.h"

namespace rt {

class Array : public Object {
public:
    // sortOn / sort option flags
    static constexpr unsigned CASEINSENSITIVE = 1;
    static constexpr unsigned DESCENDING = 2;
    static constexpr unsigned UNIQUESORT = 4;
    static constexpr unsigned RETURNINDEXEDARRAY = 8;
    static constexpr unsigned NUMERIC = 16;

    Array() = default;
    Array(std::initializer_list<Value> items) : items_(items) {}
    explicit Array(std::vector<Value> items) : items_(std::move(items)) {}

    const ClassInfo& classInfo() const override;
    using Self = Array;
    using Super = Object;
    static void describeClass(ClassBuilder<Array>& c);
    static const ClassInfo& staticClassInfo();
    // The elements joined with "," (null and undefined as "").
    String toString() const override;

    // The list is dense (every hole takes a place), so a write past the end or a length beyond
    // this limit throws RangeError instead of exhausting memory.
    static constexpr std::size_t kMaxLength = std::size_t(1) << 24;

    std::size_t length() const { return items_.size(); }
    void setLength(std::size_t n);
    // Reading past the end gives undefined; writing past the end lengthens the list.
    Value get(std::size_t i) const { return i < items_.size() ? items_[i] : Value(); }
    void set(std::size_t i, const Value& v);
    std::vector<Value>& items() { return items_; }
    const std::vector<Value>& items() const { return items_; }

    std::size_t push(const Value& v);
    Value pop();
    Value shift();
    std::size_t unshift(const Value& v);
    // Removes deleteCount elements from start (negative counts from the end) and inserts items.
    Ref<Array> splice(double start, double deleteCount, const std::vector<Value>& insert = {});
    Ref<Array> splice(double start);  // to the end
    // A new array: this one's elements then each argument's (arrays are flattened one level).
    Ref<Array> concat(const std::vector<Value>& more = {}) const;
    Ref<Array> slice(double start = 0, double end = 0x7fffffff) const;
    int indexOf(const Value& v, double fromIndex = 0) const;        // strict equality
    int lastIndexOf(const Value& v, double fromIndex = 0x7fffffff) const;
    String join(const String& separator = u",") const;
    void reverse();

    // sort(): text order of the elements by code units (undefined last), or by the flags
    // CASEINSENSITIVE, DESCENDING, NUMERIC; stable.
    void sort(unsigned flags = 0);
    // sort(compare): compare returns <0, 0, >0; stable. Safe with an inconsistent compare
    // (every element is kept); when compare throws, the array is left unchanged.
    void sort(const std::function<double(const Value&, const Value&)>& compare);
    // sortOn(one field name or an Array of names, flags or an Array of flags, one per field).
    // Fields are read from dynamic objects by name and from typed objects by reflection.
    void sortOn(const Value& fieldNames, const Value& options = Value(0));

private:
    std::vector<Value> items_;
};

}  // namespace rt
