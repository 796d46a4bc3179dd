/*
 * Draws every random choice from one shared generator through random(). The shuffles of
 * characters, number ranges and digits build a list first and leave the ordering to randomArray.
 * Since each draw advances the same generator, results after seed() repeat only if the calls come
 * in the same order.
 */
#include "com/norrik/utils/MyRandom.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "com/norrik/utils/MyArray.h"
#include "com/norrik/utils/MyNumber.h"
#include "rt/Array.h"

namespace com::norrik::utils {

namespace {
std::mt19937_64& engine() {
    static std::mt19937_64 e{std::random_device{}()};
    return e;
}
}  // namespace

double MyRandom::random() {
    double r = std::generate_canonical<double, 53>(engine());
    return r < 1 ? r : std::nextafter(1.0, 0.0);  // some library versions can round up to 1
}

void MyRandom::seed(std::uint64_t value) { engine().seed(value); }

rt::String MyRandom::randomString(const rt::String& str) {
    if (str.isNull()) rt::throwNullReference();
    auto chars = rt::make<rt::Array>();
    for (char16_t c : str.view()) chars->push(rt::String::fromCharCode(c));
    return randomArray(chars)->join(u"");
}

double MyRandom::randomBetweenTwoNumbers(double nMinimum, double nMaximum, double nRoundToInterval) {
    // The bounds may come in either order: (6, 1) draws from the same range as (1, 6).
    double lo = std::min(nMinimum, nMaximum), hi = std::max(nMinimum, nMaximum);
    double v = lo + random() * (hi - lo + nRoundToInterval);
    return MyNumber::myFloor(v, nRoundToInterval);
}

double MyRandom::randBetweenNaturalNumber(double param1, double param2) {
    // The + 1 gives the upper bound its full share: for 1 to 6 the sum lies in [1, 7) and the
    // floor gives 1 to 6.
    return std::floor(param1 + random() * (param2 + 1 - param1));
}

double MyRandom::randBetween(double param1, double param2) { return param1 + random() * (param2 - param1); }

rt::Ref<rt::Array> MyRandom::randomBetweenTwoNumbersArray(std::int32_t first, std::int32_t last) {
    auto list = rt::make<rt::Array>();
    // The 64-bit counter can step past the largest 32-bit last; a 32-bit one would overflow there.
    for (std::int64_t i = first; i <= last; ++i) list->push(static_cast<double>(i));
    return randomArray(list);
}

rt::Value MyRandom::randomExtract(const rt::Ref<rt::Array>& ary) {
    const std::size_t n = ary->length();
    // Has to precede the index below, where n - 1 would wrap for an empty array.
    if (n == 0) return rt::undefined;
    return ary->get(std::min(n - 1, static_cast<std::size_t>(std::floor(random() * n))));
}

rt::Ref<rt::Array> MyRandom::randomArray(const rt::Ref<rt::Array>& inputArray) {
    auto out = MyArray::clone(rt::Value(inputArray), false).as<rt::Array>();
    if (!out) rt::throwNullReference();
    auto& items = out->items();
    // Positions from i on are settled. The item at i - 1 is swapped with one at 0 to i - 1, itself
    // included; leaving itself out would make some orders impossible.
    for (std::size_t i = items.size(); i > 1; --i) {
        auto j = std::min(i - 1, static_cast<std::size_t>(std::floor(random() * i)));
        std::swap(items[i - 1], items[j]);
    }
    return out;
}

rt::Ref<rt::Array> MyRandom::randomNumbersFormSingleNumbersArray(std::uint32_t nums) {
    auto digits = randomNumbersArray(10);
    // Shuffling all ten digits and then cutting keeps the result free of duplicates.
    return digits->slice(0, std::min<std::uint32_t>(nums, 10));
}

rt::Ref<rt::Array> MyRandom::randomNumbersArray(std::uint32_t nums) {
    auto list = rt::make<rt::Array>();
    for (std::uint32_t i = 0; i < nums; ++i) list->push(i);
    return randomArray(list);
}

// The two ends come up half as often as the rest: 0 needs a product below 0.5, 10000 one of at
// least 9999.5.
std::uint32_t MyRandom::randomUrlVariable() { return static_cast<std::uint32_t>(rt::jsRound(random() * 10000)); }

}  // namespace com::norrik::utils
