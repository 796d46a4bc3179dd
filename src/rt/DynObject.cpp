/*
 * Stores a plain object's members as an insertion-ordered list of name and value pairs, with a
 * hash index added only for larger objects. Lookups scan up to 32 members in place; beyond that
 * they use the index, which the first such lookup builds. Appending keeps an existing index in
 * step, while remove and clear discard it. The list either owns its heap block or borrows storage,
 * marked by the top bit of capacity_, and moves to a block of its own when it first grows.
 */
#include "rt/DynObject.h"

#include <algorithm>
#include <stdexcept>

#include "rt/Reflection.h"

namespace rt {

// ---- MemberList ----------------------------------------------------------------------------

MemberList::~MemberList() { release(); }

void MemberList::release() noexcept {
    for (std::uint32_t i = 0; i < size_; ++i) data_[i].~value_type();
    if (!(capacity_ & kBorrowed)) ::operator delete(data_);
    data_ = nullptr;
    size_ = capacity_ = 0;
}

// At least doubles the capacity, with a floor of 4 and a ceiling that keeps bit 31 free for the
// flag: a full list of 4 asked for 5 gets 8, while reserve(100) on it gets exactly 100.
void MemberList::grow(std::size_t atLeast) {
    constexpr std::size_t kMax = kBorrowed - 1;
    if (atLeast > kMax) throw std::length_error("too many members");
    const std::size_t n = std::min(kMax, std::max<std::size_t>({atLeast, std::size_t(capacity()) * 2, 4}));
    auto* fresh = static_cast<value_type*>(::operator new(n * sizeof(value_type)));
    for (std::uint32_t i = 0; i < size_; ++i) {
        new (fresh + i) value_type(std::move(data_[i]));
        data_[i].~value_type();
    }
    if (!(capacity_ & kBorrowed)) ::operator delete(data_);
    data_ = fresh;
    // Storing n without kBorrowed marks the new block as owned, so release will free it.
    capacity_ = static_cast<std::uint32_t>(n);
}

void MemberList::reserve(std::size_t n) {
    if (n > capacity()) grow(n);
}

void MemberList::erase(std::size_t i) {
    // Shifting keeps the insertion order. The last slot is moved from but still a live object, so
    // it must be destroyed; i must be below size().
    std::move(data_ + i + 1, data_ + size_, data_ + i);
    data_[--size_].~value_type();
}

// Keeps the block and its flag, so refilling reuses the storage.
void MemberList::clear() {
    for (std::uint32_t i = 0; i < size_; ++i) data_[i].~value_type();
    size_ = 0;
}

// ---- DynObject -----------------------------------------------------------------------------

// A plain object is the platform's "Object": its class is Object's (which is dynamic and makes
// a DynObject when created by name).
const ClassInfo& DynObject::staticClassInfo() { return Object::staticClassInfo(); }

const ClassInfo& DynObject::classInfo() const { return staticClassInfo(); }

String DynObject::toString() const { return u"[object Object]"; }

DynObject::DynObject(std::initializer_list<std::pair<String, Value>> members) {
    members_.reserve(members.size());
    for (const auto& [name, value] : members) set(name, value);
}

namespace {
inline bool sameName(const String& a, const String& b) {
    // A null name and an empty one have the same length but count as different names.
    if (a.length() != b.length() || a.isNull() != b.isNull()) return false;
    // Names decoded from one reply share their buffers: the same buffer is the same name.
    return a.data() == b.data() || a.view() == b.view();
}
}  // namespace

std::size_t DynObject::find(const String& name) const {
    if (members_.size() <= kLinearMax) {
        for (std::size_t i = 0; i < members_.size(); ++i)
            if (sameName(members_[i].first, name)) return i;
        return npos;
    }
    if (!index_) {
        index_ = std::make_unique<std::unordered_map<String, std::size_t>>();
        index_->reserve(members_.size() * 2);
        for (std::size_t i = 0; i < members_.size(); ++i) (*index_)[members_[i].first] = i;
    }
    auto it = index_->find(name);
    return it == index_->end() ? npos : it->second;
}

const Value* DynObject::peek(std::u16string_view name) const {
    if (members_.size() <= kLinearMax) {
        for (const auto& member : members_)
            if (!member.first.isNull() && member.first.view() == name) return &member.second;
        return nullptr;
    }
    const std::size_t i = find(String(name.data(), name.size()));
    return i == npos ? nullptr : &members_[i].second;
}

void DynObject::dropIndex() const {
    index_.reset();
}

Value DynObject::get(const String& name) const {
    std::size_t i = find(name);
    return i == npos ? Value() : members_[i].second;
}

Value DynObject::get(const char16_t* name) const {
    if (!name) return get(String());
    const Value* v = peek(name);
    return v ? *v : Value();
}

void DynObject::set(const String& name, const Value& v) {
    std::size_t i = find(name);
    if (i != npos) {
        members_[i].second = v;
        return;
    }
    members_.emplace_back(name, v);
    // For a 34th name, find has just indexed places 0 to 32, and this adds place 33.
    if (index_) index_->emplace(name, members_.size() - 1);
}

void DynObject::set(String&& name, Value&& v) {
    std::size_t i = find(name);
    if (i != npos) {
        members_[i].second = std::move(v);
        return;
    }
    appendNew(std::move(name), std::move(v));
}

void DynObject::appendNew(String&& name, Value&& v) {
    members_.emplace_back(std::move(name), std::move(v));
    // The name has been moved into the list by now, so the key is read back from there.
    if (index_) index_->emplace(members_.back().first, members_.size() - 1);
}

bool DynObject::hasOwn(const String& name) const { return find(name) != npos; }

bool DynObject::hasOwn(const char16_t* name) const { return name ? peek(name) != nullptr : hasOwn(String()); }

bool DynObject::remove(const String& name) {
    std::size_t i = find(name);
    if (i == npos) return false;
    members_.erase(i);
    dropIndex();  // the members after i moved one place forward
    return true;
}

void DynObject::clear() {
    members_.clear();
    dropIndex();
}

std::vector<String> DynObject::keys() const {
    std::vector<String> out;
    out.reserve(members_.size());
    for (const auto& m : members_) out.push_back(m.first);
    return out;
}

}  // namespace rt
