#pragma once
// A growable list of values with holes (holes read as undefined), shared by reference.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "rt/Value.h"

namespace rt {

namespace detail {
class DocumentArena;
}

// The items of a list in their order: a growable run of values with the vector's operations. The
// storage of a decoded list is cut from its document's block (rt/JSONArena.h): it is not freed
// here, and the first growth moves the items to a heap block of their own. A move takes the other
// list's heap block, but only the items of a document's storage (which stays with its list).
class ItemList {
public:
    using value_type = Value;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = Value&;
    using const_reference = const Value&;
    using pointer = Value*;
    using const_pointer = const Value*;
    using iterator = Value*;
    using const_iterator = const Value*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    ItemList() = default;
    ItemList(std::initializer_list<Value> items) { assign(items.begin(), items.end()); }
    ItemList(const std::vector<Value>& items) { assign(items.begin(), items.end()); }
    ItemList(std::vector<Value>&& items) { assignMoved(items.data(), items.size()); }
    ItemList(const ItemList& o) { copyFrom(o.data_, o.size_); }
    ItemList(ItemList&& o) noexcept(false) { take(o); }
    ItemList& operator=(const ItemList& o);
    ItemList& operator=(ItemList&& o) noexcept(false);
    ItemList& operator=(std::vector<Value>&& items);
    ItemList& operator=(const std::vector<Value>& items);
    ItemList& operator=(std::initializer_list<Value> items);
    ~ItemList() { release(); }

    // A copy of the items as a vector.
    operator std::vector<Value>() const { return std::vector<Value>(begin(), end()); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return capacity_ & ~kBorrowed; }
    Value* data() { return data_; }
    const Value* data() const { return data_; }
    iterator begin() { return data_; }
    iterator end() { return data_ + size_; }
    const_iterator begin() const { return data_; }
    const_iterator end() const { return data_ + size_; }
    const_iterator cbegin() const { return data_; }
    const_iterator cend() const { return data_ + size_; }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    Value& operator[](std::size_t i) { return data_[i]; }
    const Value& operator[](std::size_t i) const { return data_[i]; }
    Value& at(std::size_t i);  // std::out_of_range past the end
    const Value& at(std::size_t i) const;
    Value& front() { return data_[0]; }
    const Value& front() const { return data_[0]; }
    Value& back() { return data_[size_ - 1]; }
    const Value& back() const { return data_[size_ - 1]; }

    // Room for n items: exactly n for an empty list (a list about to be filled from one of known
    // length), else as a growth would make it.
    void reserve(std::size_t n) {
        if (n > capacity()) grow(n, capacity() == 0);
    }
    void resize(std::size_t n) { resize(n, Value()); }
    void resize(std::size_t n, const Value& fill);
    void push_back(const Value& v) { emplace_back(v); }
    void push_back(Value&& v) { emplace_back(std::move(v)); }
    template <class... Args>
    Value& emplace_back(Args&&... args) {
        if (size_ == capacity()) {
            Value v(std::forward<Args>(args)...);  // it may come from these items
            grow(std::size_t(size_) + 1);
            return *new (data_ + size_++) Value(std::move(v));
        }
        return *new (data_ + size_++) Value(std::forward<Args>(args)...);
    }
    void pop_back() { data_[--size_].~Value(); }
    void clear() noexcept;
    iterator erase(const_iterator at) { return erase(at, at + 1); }
    iterator erase(const_iterator first, const_iterator last);
    iterator insert(const_iterator at, const Value& v) { return insertMoved(at, std::vector<Value>{v}); }
    iterator insert(const_iterator at, Value&& v);
    // The range is copied first, so it may come from these items.
    template <class It>
    iterator insert(const_iterator at, It first, It last) {
        return insertMoved(at, std::vector<Value>(first, last));
    }
    template <class It>
    void assign(It first, It last) {
        std::vector<Value> fresh(first, last);
        *this = std::move(fresh);
    }
    void swap(ItemList& o) noexcept(false);

private:
    friend class detail::DocumentArena;
    static constexpr std::uint32_t kBorrowed = std::uint32_t(1) << 31;  // in capacity_: a document's storage
    // Room for atLeast items: exactly that many, or as a growth makes it (at least double).
    void grow(std::size_t atLeast, bool exactly = false);
    void release() noexcept;
    void take(ItemList& o);
    void copyFrom(const Value* items, std::size_t n);  // into an empty list
    void assignMoved(Value* items, std::size_t n);
    iterator insertMoved(const_iterator at, std::vector<Value>&& items);

    Value* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;  // with kBorrowed when the storage is never freed here
};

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
    explicit Array(ItemList items) : items_(std::move(items)) {}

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
    ItemList& items() { return items_; }
    const ItemList& items() const { return items_; }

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
    friend class detail::DocumentArena;
    ItemList items_;
};

}  // namespace rt
