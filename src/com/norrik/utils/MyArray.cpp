/*
 * Builds new arrays and objects from the ones passed in and leaves the sources alone, except for
 * addArray, which grows its first argument in place. Objects held as elements stay shared with the
 * source unless clone is asked to recurse. The filters compare by linear scan with loose equality,
 * so their cost grows with the product of the two lengths.
 */
#include "com/norrik/utils/MyArray.h"

#include <cmath>

#include "rt/Array.h"
#include "rt/DynObject.h"

namespace com::norrik::utils {

rt::Ref<rt::Array> MyArray::splitArray(const rt::Ref<rt::Array>& srcArray, std::uint32_t length) {
    const double n = static_cast<double>(srcArray->length());
    // Six elements by 4 leave remainder 2 and give null; an empty source leaves 0 and gives an
    // empty outer array. The even division also keeps each chunk's end iterator inside the source.
    if (length == 0 || std::fmod(n, length) != 0) return nullptr;
    auto out = rt::make<rt::Array>();
    const auto& items = srcArray->items();
    for (std::size_t i = 0; i < items.size(); i += length)
        out->push(rt::make<rt::Array>(std::vector<rt::Value>(items.begin() + i, items.begin() + i + length)));
    return out;
}

rt::Value MyArray::clone(const rt::Value& oArray, bool bRecursive) {
    if (auto list = oArray.as<rt::Array>()) {
        auto out = rt::make<rt::Array>(list->items());
        // The inner call drops the flag: in [[[1]]] the middle array is new, while the innermost
        // one is still shared.
        if (bRecursive)
            for (auto& item : out->items())
                if (item.isObject()) item = clone(item, false);
        return rt::Value(out);
    }
    auto out = rt::make<rt::DynObject>();
    if (oArray.isObject()) {
        if (const rt::DynObject* members = oArray.asObject()->dynamicMembers()) {
            for (const auto& [key, value] : members->members())
                out->set(key, bRecursive && value.isObject() ? clone(value, true) : value);
        }
    }
    return rt::Value(out);
}

double MyArray::countNumberArray(const rt::Ref<rt::Array>& arr) {
    double sum = 0;
    for (const auto& item : arr->items())
        if (item.isNumber()) sum += item.asNumber();
    return sum;
}

rt::Ref<rt::Array> MyArray::uniquArray(const rt::Ref<rt::Array>& a_ary, const rt::Ref<rt::Array>& b_ary) {
    auto out = rt::make<rt::Array>();
    for (const auto& a : a_ary->items()) {
        bool found = false;
        for (const auto& b : b_ary->items())
            if (rt::looseEquals(a, b)) { found = true; break; }
        if (!found) out->push(a);
    }
    return out;
}

rt::Ref<rt::Array> MyArray::noRepeatArray(const rt::Ref<rt::Array>& ary) {
    auto out = rt::make<rt::Array>();
    for (const auto& a : ary->items()) {
        bool found = false;
        // Scans what has been kept so far, so the first of several equal elements survives, in
        // source order.
        for (const auto& b : out->items())
            if (rt::looseEquals(a, b)) { found = true; break; }
        if (!found) out->push(a);
    }
    return out;
}

rt::Ref<rt::Array> MyArray::addArray(const rt::Ref<rt::Array>& ary01, const rt::Ref<rt::Array>& ary02) {
    if (ary02->length() == 0) return ary01;
    std::vector<rt::Value> more = ary02->items();  // ary01 and ary02 may be one array
    for (const auto& v : more) ary01->push(v);
    return ary01;
}

rt::Ref<rt::Array> MyArray::createBetweenTwoNumbersArray(std::uint32_t first, std::uint32_t last) {
    auto out = rt::make<rt::Array>();
    // The counter is 64 bits wide because a 32-bit one would wrap to 0 when last is 4294967295 and
    // the loop would not end.
    for (std::uint64_t i = first; i <= last; ++i) out->push(static_cast<double>(i));
    return out;
}

}  // namespace com::norrik::utils
