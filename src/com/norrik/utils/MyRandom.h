#pragma once
// Random choices for presentation: positions, delays, a background sound, shuffles. Every
// operation draws from one uniform source R in [0, 1) (random()), afresh at every use.
// Static operations only; a null array where one is needed is the null-reference error.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Value.h"

namespace com::norrik::utils {

class MyRandom {
public:
    // The source: a uniform double in [0, 1). Seeded from the system at first use.
    static double random();
    // Makes the source repeatable (tests); the sequence restarts from this seed.
    static void seed(std::uint64_t value);

    // The characters of str in a random order.
    static rt::String randomString(const rt::String& str);
    // lo + R * (hi - lo + nRoundToInterval), cut down to nRoundToInterval decimals.
    static double randomBetweenTwoNumbers(double nMinimum = 0, double nMaximum = 0, double nRoundToInterval = 1);
    // A whole number from param1 to param2, each equally likely.
    static double randBetweenNaturalNumber(double param1, double param2);
    // From param1 (included) towards param2 (excluded).
    static double randBetween(double param1, double param2);
    // first … last in random order; empty when last < first.
    static rt::Ref<rt::Array> randomBetweenTwoNumbersArray(std::int32_t first, std::int32_t last);
    // A random element; undefined for an empty array.
    static rt::Value randomExtract(const rt::Ref<rt::Array>& ary);
    // A shuffled shallow copy (Fisher–Yates: every order equally likely); the input is kept.
    static rt::Ref<rt::Array> randomArray(const rt::Ref<rt::Array>& inputArray);
    // min(nums, 10) distinct digits in random order.
    static rt::Ref<rt::Array> randomNumbersFormSingleNumbersArray(std::uint32_t nums);
    // 0 … nums - 1 in random order.
    static rt::Ref<rt::Array> randomNumbersArray(std::uint32_t nums);
    // R * 10000 rounded half up: 0 … 10000.
    static std::uint32_t randomUrlVariable();
};

}  // namespace com::norrik::utils
