#include "rt/Array.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

#include "rt/Error.h"
#include "rt/Reflection.h"

namespace rt {

// ---- ItemList ------------------------------------------------------------------------------

ItemList& ItemList::operator=(const ItemList& o) {
    if (this != &o) assign(o.begin(), o.end());
    return *this;
}

ItemList& ItemList::operator=(ItemList&& o) noexcept(false) {
    if (this != &o) {
        release();
        take(o);
    }
    return *this;
}

ItemList& ItemList::operator=(std::vector<Value>&& items) {
    assignMoved(items.data(), items.size());
    return *this;
}

ItemList& ItemList::operator=(const std::vector<Value>& items) {
    assign(items.begin(), items.end());
    return *this;
}

ItemList& ItemList::operator=(std::initializer_list<Value> items) {
    assign(items.begin(), items.end());
    return *this;
}

Value& ItemList::at(std::size_t i) {
    if (i >= size_) throw std::out_of_range("list index out of range");
    return data_[i];
}

const Value& ItemList::at(std::size_t i) const {
    if (i >= size_) throw std::out_of_range("list index out of range");
    return data_[i];
}

void ItemList::release() noexcept {
    for (std::uint32_t i = 0; i < size_; ++i) data_[i].~Value();
    if (!(capacity_ & kBorrowed)) ::operator delete(data_);
    data_ = nullptr;
    size_ = capacity_ = 0;
}

void ItemList::take(ItemList& o) {
    if (o.capacity_ & kBorrowed) {
        // A document's storage stays where it is: its items move to a block of this list's own.
        assignMoved(o.data_, o.size_);
        o.clear();
        return;
    }
    data_ = o.data_;
    size_ = o.size_;
    capacity_ = o.capacity_;
    o.data_ = nullptr;
    o.size_ = o.capacity_ = 0;
}

void ItemList::copyFrom(const Value* items, std::size_t n) {
    if (n == 0) return;
    reserve(n);
    for (std::size_t i = 0; i < n; ++i) new (data_ + size_++) Value(items[i]);
}

void ItemList::assignMoved(Value* items, std::size_t n) {
    // The items may be this list's own; they are moved to a fresh block before the old one goes.
    constexpr std::size_t kMax = kBorrowed - 1;
    if (n > kMax) throw std::length_error("too many items");
    Value* fresh = n ? static_cast<Value*>(::operator new(n * sizeof(Value))) : nullptr;
    for (std::size_t i = 0; i < n; ++i) new (fresh + i) Value(std::move(items[i]));
    release();
    data_ = fresh;
    size_ = capacity_ = static_cast<std::uint32_t>(n);
}

void ItemList::grow(std::size_t atLeast, bool exactly) {
    constexpr std::size_t kMax = kBorrowed - 1;
    if (atLeast > kMax) throw std::length_error("too many items");
    const std::size_t n =
        exactly ? atLeast : std::min(kMax, std::max<std::size_t>({atLeast, std::size_t(capacity()) * 2, 4}));
    auto* fresh = static_cast<Value*>(::operator new(n * sizeof(Value)));
    for (std::uint32_t i = 0; i < size_; ++i) {
        new (fresh + i) Value(std::move(data_[i]));
        data_[i].~Value();
    }
    if (!(capacity_ & kBorrowed)) ::operator delete(data_);
    data_ = fresh;
    capacity_ = static_cast<std::uint32_t>(n);
}

void ItemList::resize(std::size_t n, const Value& fill) {
    if (n <= size_) {
        while (size_ > n) pop_back();
        return;
    }
    const Value v(fill);  // it may be one of these items
    reserve(n);
    while (size_ < n) new (data_ + size_++) Value(v);
}

void ItemList::clear() noexcept {
    for (std::uint32_t i = 0; i < size_; ++i) data_[i].~Value();
    size_ = 0;
}

ItemList::iterator ItemList::erase(const_iterator first, const_iterator last) {
    const std::size_t from = static_cast<std::size_t>(first - data_), to = static_cast<std::size_t>(last - data_);
    if (from == to) return data_ + from;
    std::move(data_ + to, data_ + size_, data_ + from);
    const std::size_t n = size_ - (to - from);
    while (size_ > n) pop_back();
    return data_ + from;
}

ItemList::iterator ItemList::insert(const_iterator at, Value&& v) {
    std::vector<Value> one;
    one.push_back(std::move(v));
    return insertMoved(at, std::move(one));
}

ItemList::iterator ItemList::insertMoved(const_iterator at, std::vector<Value>&& items) {
    const std::size_t from = static_cast<std::size_t>(at - data_), n = items.size();
    if (n == 0) return data_ + from;
    reserve(std::size_t(size_) + n);
    // The tail moves up by n: the new places past the end are made from the last items.
    const std::size_t oldSize = size_;
    for (std::size_t i = oldSize; i-- > from;) {
        if (i + n >= oldSize) new (data_ + i + n) Value(std::move(data_[i]));
        else data_[i + n] = std::move(data_[i]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (from + i >= oldSize) new (data_ + from + i) Value(std::move(items[i]));
        else data_[from + i] = std::move(items[i]);
    }
    size_ = static_cast<std::uint32_t>(oldSize + n);
    return data_ + from;
}

void ItemList::swap(ItemList& o) noexcept(false) {
    ItemList t(std::move(o));
    o = std::move(*this);
    *this = std::move(t);
}

// ---- Array ---------------------------------------------------------------------------------

RT_DEFINE_CLASS(Array, "Array") { c.constructible(); }

const ClassInfo& Array::classInfo() const { return staticClassInfo(); }

namespace {

[[noreturn]] void throwTooLong(double n) {
    throw RangeError(String(u"The index ") + numberToString(n) + String(u" is out of range."));
}

// ToInteger of a relative position: negative counts from the end; clamped to 0..len.
std::size_t relativeIndex(double d, std::size_t len) {
    if (std::isnan(d)) return 0;
    d = std::trunc(d);
    double n = static_cast<double>(len);
    if (d < 0) return d + n <= 0 ? 0 : static_cast<std::size_t>(d + n);
    return d >= n ? len : static_cast<std::size_t>(d);
}

// A stable merge sort of positions. It only ever moves positions between two buffers, so a
// comparison that is inconsistent (random, or not a strict weak ordering) or that throws can
// neither lose an element nor read outside the list.
template <class Less>
void stableSortPositions(std::vector<std::uint32_t>& a, Less less) {
    const std::size_t n = a.size();
    if (n < 2) return;
    constexpr std::size_t kRun = 16;
    for (std::size_t lo = 0; lo < n; lo += kRun) {
        std::size_t hi = std::min(n, lo + kRun);
        for (std::size_t i = lo + 1; i < hi; ++i) {
            std::uint32_t x = a[i];
            std::size_t j = i;
            while (j > lo && less(x, a[j - 1])) {
                a[j] = a[j - 1];
                --j;
            }
            a[j] = x;
        }
    }
    std::vector<std::uint32_t> buf(n);
    for (std::size_t width = kRun; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            std::size_t mid = std::min(n, lo + width), hi = std::min(n, lo + 2 * width);
            std::size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) buf[k++] = less(a[j], a[i]) ? a[j++] : a[i++];
            while (i < mid) buf[k++] = a[i++];
            while (j < hi) buf[k++] = a[j++];
        }
        a.swap(buf);
    }
}

std::vector<std::uint32_t> positions(std::size_t n) {
    std::vector<std::uint32_t> p(n);
    for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<std::uint32_t>(i);
    return p;
}

// Numbers in ascending order, NaN after every number.
int compareNumbers(double a, double b) {
    bool na = std::isnan(a), nb = std::isnan(b);
    if (na || nb) return na == nb ? 0 : (na ? 1 : -1);
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareTexts(const String& a, const String& b) {
    int c = a.view().compare(b.view());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The sort key of one value under the flags.
struct Key {
    double number = 0;
    String text;
};

Key makeKey(const Value& v, unsigned flags) {
    Key k;
    if (flags & Array::NUMERIC) {
        k.number = toNumber(v);
    } else {
        k.text = toString(v);
        if (flags & Array::CASEINSENSITIVE) k.text = k.text.toLowerCase();
    }
    return k;
}

// DESCENDING reverses the order, except that NaN stays after the numbers.
int compareKeys(const Key& a, const Key& b, unsigned flags) {
    int c;
    if (flags & Array::NUMERIC) {
        c = compareNumbers(a.number, b.number);
        if (std::isnan(a.number) != std::isnan(b.number)) return c;
    } else {
        c = compareTexts(a.text, b.text);
    }
    return (flags & Array::DESCENDING) ? -c : c;
}

// Arrays being joined on this thread: a list that contains itself joins the inner
// occurrence as "" instead of recursing without end.
thread_local std::vector<const Array*> joining;

struct JoinGuard {
    explicit JoinGuard(const Array* a) { joining.push_back(a); }
    ~JoinGuard() { joining.pop_back(); }
    JoinGuard(const JoinGuard&) = delete;
    JoinGuard& operator=(const JoinGuard&) = delete;
};

}  // namespace

void Array::setLength(std::size_t n) {
    if (n > kMaxLength) throwTooLong(static_cast<double>(n));
    items_.resize(n);
}

void Array::set(std::size_t i, const Value& v) {
    if (i >= items_.size()) {
        if (i >= kMaxLength) throwTooLong(static_cast<double>(i));
        items_.resize(i + 1);
    }
    items_[i] = v;
}

String Array::toString() const { return join(u","); }

std::size_t Array::push(const Value& v) {
    items_.push_back(v);
    return items_.size();
}

Value Array::pop() {
    if (items_.empty()) return Value();
    Value v = std::move(items_.back());
    items_.pop_back();
    return v;
}

Value Array::shift() {
    if (items_.empty()) return Value();
    Value v = std::move(items_.front());
    items_.erase(items_.begin());
    return v;
}

std::size_t Array::unshift(const Value& v) {
    items_.insert(items_.begin(), v);
    return items_.size();
}

Ref<Array> Array::splice(double start, double deleteCount, const std::vector<Value>& insert) {
    const std::size_t len = items_.size();
    std::size_t from = relativeIndex(start, len);
    std::size_t count = 0;
    if (!std::isnan(deleteCount) && deleteCount > 0) {
        double d = std::trunc(deleteCount);
        count = d >= static_cast<double>(len - from) ? len - from : static_cast<std::size_t>(d);
    }
    auto first = items_.begin() + static_cast<std::ptrdiff_t>(from);
    auto last = first + static_cast<std::ptrdiff_t>(count);
    auto removed = make<Array>(std::vector<Value>(std::make_move_iterator(first), std::make_move_iterator(last)));
    first = items_.erase(first, last);
    items_.insert(first, insert.begin(), insert.end());
    return removed;
}

Ref<Array> Array::splice(double start) {
    return splice(start, static_cast<double>(items_.size()));
}

Ref<Array> Array::concat(const std::vector<Value>& more) const {
    std::vector<Value> out(items_);
    for (const Value& v : more) {
        if (auto a = v.as<Array>()) {
            const auto& src = a->items();
            out.insert(out.end(), src.begin(), src.end());
        } else {
            out.push_back(v);
        }
    }
    return make<Array>(std::move(out));
}

Ref<Array> Array::slice(double start, double end) const {
    const std::size_t len = items_.size();
    std::size_t from = relativeIndex(start, len), to = relativeIndex(end, len);
    if (to < from) to = from;
    return make<Array>(std::vector<Value>(items_.begin() + static_cast<std::ptrdiff_t>(from),
                                          items_.begin() + static_cast<std::ptrdiff_t>(to)));
}

int Array::indexOf(const Value& v, double fromIndex) const {
    for (std::size_t i = relativeIndex(fromIndex, items_.size()); i < items_.size(); ++i)
        if (strictEquals(items_[i], v)) return static_cast<int>(i);
    return -1;
}

int Array::lastIndexOf(const Value& v, double fromIndex) const {
    const std::size_t len = items_.size();
    if (len == 0) return -1;
    double from = std::isnan(fromIndex) ? 0 : std::trunc(fromIndex);
    if (from < 0) from += static_cast<double>(len);
    if (from < 0) return -1;
    std::size_t i = from >= static_cast<double>(len - 1) ? len - 1 : static_cast<std::size_t>(from);
    for (;; --i) {
        if (strictEquals(items_[i], v)) return static_cast<int>(i);
        if (i == 0) return -1;
    }
}

String Array::join(const String& separator) const {
    if (std::find(joining.begin(), joining.end(), this) != joining.end()) return String::empty();
    JoinGuard guard(this);
    std::u16string out;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i) out.append(separator.view());
        const Value& v = items_[i];
        if (v.isNullish()) continue;
        if (v.isString())
            out.append(v.asString().view());
        else
            out.append(rt::toString(v).view());
    }
    return String(std::move(out));
}

void Array::reverse() { std::reverse(items_.begin(), items_.end()); }

// The flags UNIQUESORT and RETURNINDEXEDARRAY are not honoured: sort always sorts in place.
void Array::sort(unsigned flags) {
    const std::size_t n = items_.size();
    std::vector<Key> keys(n);
    std::vector<bool> undef(n);
    for (std::size_t i = 0; i < n; ++i) {
        undef[i] = items_[i].isUndefined();
        if (!undef[i]) keys[i] = makeKey(items_[i], flags);
    }
    auto order = positions(n);
    stableSortPositions(order, [&](std::uint32_t a, std::uint32_t b) {
        if (undef[a] || undef[b]) return !undef[a] && undef[b];  // undefined always last
        return compareKeys(keys[a], keys[b], flags) < 0;
    });
    std::vector<Value> sorted;
    sorted.reserve(n);
    for (std::uint32_t i : order) sorted.push_back(std::move(items_[i]));
    items_ = std::move(sorted);
}

void Array::sort(const std::function<double(const Value&, const Value&)>& compare) {
    // Sorted from a snapshot: the compare function may change this array meanwhile, or throw.
    const std::vector<Value> snapshot(items_);
    auto order = positions(snapshot.size());
    stableSortPositions(order, [&](std::uint32_t a, std::uint32_t b) {
        return compare(snapshot[a], snapshot[b]) < 0;
    });
    std::vector<Value> sorted;
    sorted.reserve(snapshot.size());
    for (std::uint32_t i : order) sorted.push_back(snapshot[i]);
    items_ = std::move(sorted);
}

void Array::sortOn(const Value& fieldNames, const Value& options) {
    std::vector<String> fields;
    if (auto names = fieldNames.as<Array>()) {
        for (const Value& f : names->items()) fields.push_back(rt::toString(f));
    } else if (!fieldNames.isNullish()) {
        fields.push_back(rt::toString(fieldNames));
    }
    if (fields.empty()) return;

    std::vector<unsigned> flags(fields.size(), 0);
    if (auto list = options.as<Array>()) {
        for (std::size_t f = 0; f < fields.size(); ++f) flags[f] = toUint32(list->get(f));
    } else {
        std::fill(flags.begin(), flags.end(), toUint32(options));
    }

    // The keys are read once, before anything moves: a failing read leaves the array as it was.
    const std::size_t n = items_.size(), nf = fields.size();
    std::vector<Key> keys(n * nf);
    for (std::size_t i = 0; i < n; ++i) {
        const Value& e = items_[i];
        for (std::size_t f = 0; f < nf; ++f) {
            Value v;
            if (e.isObject()) {
                try {
                    v = getProperty(e, fields[f]);
                } catch (const ReferenceError&) {
                    // a sealed object without the field reads as undefined
                }
            }
            keys[i * nf + f] = makeKey(v, flags[f]);
        }
    }
    auto order = positions(n);
    stableSortPositions(order, [&](std::uint32_t a, std::uint32_t b) {
        for (std::size_t f = 0; f < nf; ++f) {
            int c = compareKeys(keys[a * nf + f], keys[b * nf + f], flags[f]);
            if (c) return c < 0;
        }
        return false;
    });
    std::vector<Value> sorted;
    sorted.reserve(n);
    for (std::uint32_t i : order) sorted.push_back(std::move(items_[i]));
    items_ = std::move(sorted);
}

}  // namespace rt
