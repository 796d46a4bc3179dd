/*
 * Covers array helpers and seeded random helpers through their results alone. Fixtures are built
 * with arr(), and numeric results are flattened by nums() so that whole sequences compare in one
 * line. Identity checks on raw pointers separate helpers that change their input from those that
 * return a new array. The random tests seed a generator shared by later calls, then check sets,
 * sorted copies or frequencies instead of one fixed sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "com/norrik/utils/MyArray.h"
#include "com/norrik/utils/MyRandom.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Error.h"

namespace {

using com::norrik::utils::MyArray;
using com::norrik::utils::MyRandom;
using rt::Array;
using rt::Value;

rt::Ref<Array> arr(std::initializer_list<Value> v) { return rt::make<Array>(v); }

// Goes through rt::toNumber, so the number 1 and the text u"1" look alike in the result. A test
// that cares about the element type has to look at the element itself.
std::vector<double> nums(const rt::Ref<Array>& a) {
    std::vector<double> out;
    for (const auto& v : a->items()) out.push_back(rt::toNumber(v));
    return out;
}

TEST(MyArray, SplitCountFilterAppend) {
    auto six = arr({1, 2, 3, 4, 5, 6});
    auto pairs = MyArray::splitArray(six, 2);
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->length(), 3u);
    EXPECT_EQ(nums(pairs->get(2).as<Array>()), (std::vector<double>{5, 6}));
    // Six elements do not divide into groups of four, and a group size of 0 is refused as well;
    // both give a null result. An empty input instead gives a real, empty array.
    EXPECT_FALSE(MyArray::splitArray(six, 4));
    EXPECT_FALSE(MyArray::splitArray(six, 0));
    EXPECT_EQ(MyArray::splitArray(arr({}), 3)->length(), 0u);

    // The text u"2" is skipped, not converted: 1 + 3.5 = 4.5, where conversion would give 6.5.
    EXPECT_DOUBLE_EQ(MyArray::countNumberArray(arr({1, u"2", 3.5})), 4.5);
    EXPECT_DOUBLE_EQ(MyArray::countNumberArray(arr({})), 0);
    // Matching is loose across types: the text u"2" removes both numeric 2s.
    EXPECT_EQ(nums(MyArray::uniquArray(arr({1, 2, 2, 3}), arr({u"2"}))), (std::vector<double>{1, 3}));
    // A null second array passes while the first has no elements to compare, and throws as soon as
    // there is one.
    EXPECT_EQ(MyArray::uniquArray(arr({}), nullptr)->length(), 0u);
    EXPECT_THROW(MyArray::uniquArray(arr({1}), nullptr), rt::TypeError);
    // 1 and u"1" count as duplicates and the first one met stays, which is why element 0 must
    // still be a number.
    auto norep = MyArray::noRepeatArray(arr({1, u"1", 2}));
    ASSERT_EQ(norep->length(), 2u);
    EXPECT_TRUE(norep->get(0).isNumber());

    auto a = arr({1});
    EXPECT_EQ(MyArray::addArray(a, arr({2, 3})).get(), a.get());
    EXPECT_EQ(nums(a), (std::vector<double>{1, 2, 3}));
    // Appending an array to itself must stop at the length it had at the start: 3 elements become
    // 6, without chasing the growing end.
    MyArray::addArray(a, a);
    EXPECT_EQ(a->length(), 6u);
    // A null target only matters once there is an element to append; with an empty source the null
    // is handed back.
    EXPECT_FALSE(MyArray::addArray(nullptr, arr({})));
    EXPECT_THROW(MyArray::addArray(nullptr, arr({1})), rt::TypeError);

    // Both bounds are included, so equal bounds give one element and a start above the end gives
    // none.
    EXPECT_EQ(nums(MyArray::createBetweenTwoNumbersArray(3, 3)), (std::vector<double>{3}));
    EXPECT_EQ(nums(MyArray::createBetweenTwoNumbersArray(2, 5)), (std::vector<double>{2, 3, 4, 5}));
    EXPECT_EQ(MyArray::createBetweenTwoNumbersArray(4, 3)->length(), 0u);
}

TEST(MyArray, CloneDepths) {
    auto deepest = arr({9});
    auto inner = arr({2, deepest});
    auto outer = arr({1, u"t", inner});
    auto shallow = MyArray::clone(outer).as<Array>();
    ASSERT_TRUE(shallow);
    EXPECT_NE(shallow.get(), outer.get());
    EXPECT_EQ(shallow->get(2).as<Array>().get(), inner.get());
    auto deep = MyArray::clone(outer, true).as<Array>();
    auto innerCopy = deep->get(2).as<Array>();
    EXPECT_NE(innerCopy.get(), inner.get());
    EXPECT_EQ(innerCopy->get(1).as<Array>().get(), deepest.get());  // one level only
    EXPECT_TRUE(rt::strictEquals(deep->get(1), Value(u"t")));

    auto nested = rt::make<rt::DynObject>();
    auto child = rt::make<rt::DynObject>();
    auto grandchild = rt::make<rt::DynObject>();
    child->set(u"g", grandchild);
    nested->set(u"c", child);
    nested->set(u"n", 1);
    auto flat = MyArray::clone(nested).as<rt::DynObject>();
    EXPECT_EQ(flat->get(u"c").as<rt::DynObject>().get(), child.get());
    auto full = MyArray::clone(nested, true).as<rt::DynObject>();
    auto c2 = full->get(u"c").as<rt::DynObject>();
    EXPECT_NE(c2.get(), child.get());
    // Objects are copied below the first level too, unlike the arrays above, where deepest stayed
    // shared.
    EXPECT_NE(c2->get(u"g").as<rt::DynObject>().get(), grandchild.get());
    EXPECT_TRUE(rt::strictEquals(full->get(u"n"), Value(1)));

    // A value that is neither array nor object still yields an object, an empty one, so callers
    // get no null here.
    for (const Value& v : {Value(5), Value(rt::null)}) {
        auto o = MyArray::clone(v).as<rt::DynObject>();
        ASSERT_TRUE(o);
        EXPECT_TRUE(o->empty());
    }
}

TEST(MyRandom, SeededShuffles) {
    MyRandom::seed(7);
    auto input = arr({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    std::set<std::vector<double>> orders;
    for (int i = 0; i < 50; ++i) {
        auto shuffled = MyRandom::randomArray(input);
        EXPECT_NE(shuffled.get(), input.get());
        auto v = nums(shuffled);
        // The order is recorded before the sort below; afterwards each run would give the same
        // sorted list and the set would hold one entry.
        orders.insert(v);
        std::sort(v.begin(), v.end());
        EXPECT_EQ(v, nums(input));
    }
    // Ten elements have 3,628,800 orders, so 50 fair shuffles hardly ever repeat; more than 40
    // distinct ones leaves wide room.
    EXPECT_GT(orders.size(), 40u);
    EXPECT_EQ(nums(input), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));  // the input is kept

    // Every order of three elements comes up, about equally often.
    std::map<std::vector<double>, int> counts;
    for (int i = 0; i < 6000; ++i) ++counts[nums(MyRandom::randomArray(arr({1, 2, 3})))];
    EXPECT_EQ(counts.size(), 6u);
    // 6000 draws over 6 orders give 1000 each, with a standard deviation near 29, so 150 is about
    // five deviations.
    for (const auto& [order, n] : counts) EXPECT_NEAR(n, 1000, 150);

    MyRandom::seed(99);
    auto first = nums(MyRandom::randomNumbersArray(8));
    MyRandom::seed(99);
    EXPECT_EQ(nums(MyRandom::randomNumbersArray(8)), first);
    EXPECT_THROW(MyRandom::randomArray(nullptr), rt::TypeError);
}

TEST(MyRandom, RangesAndPicks) {
    MyRandom::seed(3);
    std::set<double> dice;
    for (int i = 0; i < 2000; ++i) {
        double d = MyRandom::randBetweenNaturalNumber(1, 6);
        dice.insert(d);
        double r = MyRandom::randBetween(3, 5);
        EXPECT_GE(r, 3);
        EXPECT_LT(r, 5);
        // The bounds are given in reverse on purpose; the result must still start at 2, and values
        // between 5 and 6 are accepted.
        double t = MyRandom::randomBetweenTwoNumbers(5, 2);
        EXPECT_GE(t, 2);
        EXPECT_LT(t, 6);
        // At most one decimal digit is allowed; the tolerance is there because tenths are not
        // exact in binary.
        EXPECT_NEAR(t * 10, std::round(t * 10), 1e-9);
        EXPECT_LE(MyRandom::randomUrlVariable(), 10000u);
    }
    EXPECT_EQ(dice, (std::set<double>{1, 2, 3, 4, 5, 6}));

    EXPECT_TRUE(MyRandom::randomExtract(arr({})).isUndefined());
    std::set<double> picked;
    for (int i = 0; i < 200; ++i) picked.insert(rt::toNumber(MyRandom::randomExtract(arr({4, 5, 6}))));
    EXPECT_EQ(picked, (std::set<double>{4, 5, 6}));

    EXPECT_EQ(MyRandom::randomNumbersFormSingleNumbersArray(0)->length(), 0u);
    auto four = nums(MyRandom::randomNumbersFormSingleNumbersArray(4));
    EXPECT_EQ(std::set<double>(four.begin(), four.end()).size(), 4u);
    // Digits are drawn without repeats, so a request for 25 is capped at the ten that exist.
    auto all = nums(MyRandom::randomNumbersFormSingleNumbersArray(25));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    auto span = nums(MyRandom::randomBetweenTwoNumbersArray(-2, 2));
    std::sort(span.begin(), span.end());
    EXPECT_EQ(span, (std::vector<double>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(MyRandom::randomBetweenTwoNumbersArray(3, 2)->length(), 0u);

    auto s = MyRandom::randomString(u"航海家");
    EXPECT_EQ(s.length(), 3u);
    // The three characters differ, so length 3 plus the presence of each proves a reordering with
    // nothing lost.
    for (char16_t c : std::u16string_view(u"航海家")) EXPECT_GE(s.indexOf(rt::String::fromCharCode(c)), 0);
}

}  // namespace
