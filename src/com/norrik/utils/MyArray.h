#pragma once
// Copying, splitting, merging, filtering and summing of arrays. Static operations only.
// A null array where one is needed is the null-reference error.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Value.h"

namespace com::norrik::utils {

class MyArray {
public:
    // Chunks of `length` elements when the length divides evenly; null otherwise (and for 0).
    static rt::Ref<rt::Array> splitArray(const rt::Ref<rt::Array>& srcArray, std::uint32_t length);
    // Without bRecursive: an array gives a shallow copy, any other value a new plain object
    // with its enumerable members (an empty one for a number, null or a sealed object).
    // With bRecursive: an array's object elements are copied one level (clone without
    // bRecursive); a plain object's object members are copied at every level.
    static rt::Value clone(const rt::Value& oArray, bool bRecursive = false);
    // The sum of the elements that are numbers.
    static double countNumberArray(const rt::Ref<rt::Array>& arr);
    // The elements of a_ary (in order, repetitions kept) not loosely equal to any of b_ary.
    static rt::Ref<rt::Array> uniquArray(const rt::Ref<rt::Array>& a_ary, const rt::Ref<rt::Array>& b_ary);
    // The elements of ary, each dropped when loosely equal to one already taken.
    static rt::Ref<rt::Array> noRepeatArray(const rt::Ref<rt::Array>& ary);
    // Appends ary02's elements to ary01 and returns ary01.
    static rt::Ref<rt::Array> addArray(const rt::Ref<rt::Array>& ary01, const rt::Ref<rt::Array>& ary02);
    // first, first + 1, …, last; empty when last < first.
    static rt::Ref<rt::Array> createBetweenTwoNumbersArray(std::uint32_t first, std::uint32_t last);
};

}  // namespace com::norrik::utils
