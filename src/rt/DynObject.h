#pragma once
// A plain dynamic object: insertion-ordered named members (JSON objects, attribute and
// parameter objects). An absent member reads as undefined.
#include <cstdint>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rt/Value.h"

namespace rt {

namespace detail {
class DocumentArena;
}

// The members of a dynamic object in their order: a growable list of (name, value) pairs. The
// storage of a decoded object is cut from its document's block (rt/JSONArena.h): it is not
// freed here, and the first growth moves the members to a heap block of their own.
class MemberList {
public:
    using value_type = std::pair<String, Value>;
    using iterator = value_type*;
    using const_iterator = const value_type*;

    MemberList() = default;
    MemberList(const MemberList&) = delete;
    MemberList& operator=(const MemberList&) = delete;
    ~MemberList();

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    value_type* begin() { return data_; }
    value_type* end() { return data_ + size_; }
    const value_type* begin() const { return data_; }
    const value_type* end() const { return data_ + size_; }
    value_type& operator[](std::size_t i) { return data_[i]; }
    const value_type& operator[](std::size_t i) const { return data_[i]; }
    const value_type& front() const { return data_[0]; }
    const value_type& back() const { return data_[size_ - 1]; }
    value_type& back() { return data_[size_ - 1]; }

    void reserve(std::size_t n);
    template <class... Args>
    value_type& emplace_back(Args&&... args) {
        if (size_ == capacity()) grow(std::size_t(size_) + 1);
        value_type* p = new (data_ + size_) value_type(std::forward<Args>(args)...);
        ++size_;
        return *p;
    }
    void erase(std::size_t i);
    void clear();

private:
    friend class detail::DocumentArena;
    static constexpr std::uint32_t kBorrowed = std::uint32_t(1) << 31;  // in capacity_: a document's storage
    std::uint32_t capacity() const { return capacity_ & ~kBorrowed; }
    void grow(std::size_t atLeast);
    void release() noexcept;

    value_type* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;  // with kBorrowed when the storage is never freed here
};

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
    // The same by a literal name (o->get(u"level")), looked up in place: no text is made.
    Value get(const char16_t* name) const;
    // The member's value in place, or nullptr when absent: a lookup by a literal name that
    // makes no text and copies no value (readers of decoded documents).
    const Value* peek(std::u16string_view name) const;
    void set(const String& name, const Value& v);  // a new member goes last
    void set(String&& name, Value&& v);
    // Appends a member the caller knows this object does not have yet (a decoder that has
    // checked its names), without looking it up.
    void appendNew(String&& name, Value&& v);
    bool hasOwn(const String& name) const;
    bool hasOwn(const char16_t* name) const;      // by a literal name, as get
    bool remove(const String& name);               // "delete"; false when absent
    std::size_t size() const { return members_.size(); }
    void reserve(std::size_t n) { members_.reserve(n); }
    bool empty() const { return members_.empty(); }
    void clear();

    // Typed reads, by a text or a literal name as get: getString keeps null/undefined as a null
    // text.
    template <class Name>
    String getString(const Name& name) const { return toStringOrNull(get(name)); }
    template <class Name>
    double getNumber(const Name& name) const { return toNumber(get(name)); }
    template <class Name>
    std::int32_t getInt(const Name& name) const { return toInt32(get(name)); }
    template <class Name>
    std::uint32_t getUint(const Name& name) const { return toUint32(get(name)); }
    template <class Name>
    bool getBoolean(const Name& name) const { return toBoolean(get(name)); }
    template <class T, class Name>
    Ref<T> getAs(const Name& name) const { return get(name).template as<T>(); }

    // Members in their order.
    const MemberList& members() const { return members_; }
    std::vector<String> keys() const;

private:
    // Small objects are searched linearly; above kLinearMax members, index_ maps each name to
    // its place. The index is built on the first lookup that needs it (not while an object is
    // being filled), and kept in step from then on; most objects never need one, so it costs
    // them a pointer. The bound lies above the width of the widest rows of the game's tables
    // (a row is read a few times when it becomes a value object, and then dropped: an index
    // would cost it more than it saves), and a linear search compares the names' buffers first.
    static constexpr std::size_t kLinearMax = 32;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t find(const String& name) const;
    void dropIndex() const;

    friend class detail::DocumentArena;
    MemberList members_;
    mutable std::unique_ptr<std::unordered_map<String, std::size_t>> index_;
};

}  // namespace rt
