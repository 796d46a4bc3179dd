/*
 * Checks the script-style list rt::Array: its holes and text form, its cutting and searching, the
 * edits on its underlying ItemList, and sorting by flags, by a compare function and by named
 * fields. Most tests build a small list, apply one operation and compare the joined text with an
 * expected string, often from a table of cases. Since joining prints null and undefined as
 * nothing, a second helper spells them out where the difference matters. The sorting tests rely on
 * stability, so many of their lists hold equal keys whose original order must survive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Reflection.h"

namespace {

using rt::Array;
using rt::DynObject;
using rt::make;
using rt::Ref;
using rt::String;
using rt::Value;

// Null and undefined both come out empty here, so use shown() when a test has to tell them apart.
std::string text(const Array& a, const char16_t* sep = u",") { return a.join(sep).toUtf8(); }
std::string text(const Ref<Array>& a) { return text(*a); }
// Every element by rt::toString, so null and undefined show.
std::string shown(const Array& a) {
    std::string out;
    for (std::size_t i = 0; i < a.length(); ++i) out += (i ? "," : "") + rt::toString(a.get(i)).toUtf8();
    return out;
}

// ---- holes, toString, join ------------------------------------------------------------

TEST(ArrayTest, WritingPastTheEndLeavesHolesThatReadUndefined) {
    Array a{1, 2};
    // Writing index 4 of a list of two makes the length 5 and leaves indexes 2 and 3 as holes,
    // which join as two empty places.
    a.set(4, u"x");
    EXPECT_EQ(a.length(), 5u);
    EXPECT_TRUE(a.get(2).isUndefined());
    EXPECT_TRUE(a.get(3).isUndefined());
    EXPECT_TRUE(a.get(99).isUndefined());  // past the end: no growth on reading
    EXPECT_EQ(a.length(), 5u);
    EXPECT_EQ(text(a), "1,2,,,x");
    // Shortening drops the holes and the x for good, leaving the first two items.
    a.setLength(2);
    EXPECT_EQ(text(a), "1,2");
}

TEST(ArrayTest, ToStringJoinsNestedListsAndPrintsNullAndUndefinedAsEmpty) {
    auto inner = make<Array>(std::initializer_list<Value>{u"b", 2.5, rt::null});
    // The inner list ends in null, so it joins as "b,2.5," with a trailing comma. The outer
    // undefined and null add two more empty places, and negative zero prints as 0.
    Array a{u"a", inner, rt::undefined, rt::null, true, -0.0};
    EXPECT_EQ(a.toString().toUtf8(), "a,b,2.5,,,,true,0");
    EXPECT_EQ(rt::toString(Value(make<Array>(a))).toUtf8(), "a,b,2.5,,,,true,0");
    // A custom separator applies to the outer list only; the nested one still joins with commas.
    EXPECT_EQ(text(a, u" | "), "a | b,2.5, |  |  | true | 0");
    EXPECT_EQ(Array{}.toString().toUtf8(), "");
}

TEST(ArrayTest, AListThatContainsItselfJoinsWithoutEndlessRecursion) {
    auto a = make<Array>(std::initializer_list<Value>{1, 2});
    // The list is now its own third item. Joining meets it again while already joining it and
    // prints nothing there, hence the trailing comma.
    a->push(a);
    EXPECT_EQ(text(a), "1,2,");
    EXPECT_EQ(text(a), "1,2,");  // and again: the guard was released
    a->pop();                     // break the cycle
}

TEST(ArrayTest, LengtheningBeyondTheLimitThrowsRangeErrorAndKeepsTheList) {
    Array a{1};
    // Setting index kMaxLength would need a length of kMaxLength + 1, so it fails just as
    // setLength() does below. The limit has to be checked before anything is changed, because the
    // list must still read "1" afterwards.
    EXPECT_THROW(a.set(Array::kMaxLength, 1), rt::RangeError);
    EXPECT_THROW(a.setLength(Array::kMaxLength + 1), rt::RangeError);
    EXPECT_EQ(text(a), "1");
}

TEST(ArrayTest, IsSharedByReference) {
    auto a = make<Array>();
    // The Value holds a reference to the same list, so an item pushed through it shows up in a.
    Value v(a);
    v.as<Array>()->push(7);
    EXPECT_EQ(a->length(), 1u);
}

// ---- splice, slice, concat ------------------------------------------------------------

TEST(ArrayTest, SpliceFollowsTheArgumentRules) {
    // A negative start counts from the end, so -2 in a list of five is index 3, and the result is
    // clamped: -100 becomes 0 and 10 becomes 5, where inserting appends. Fractions are cut, 1.9 to
    // 1, and NaN reads as 0. A negative count removes nothing, and one that is too large stops at
    // the end.
    struct Case {
        double start, count;
        std::vector<Value> insert;
        const char* removed;
        const char* rest;
    } cases[] = {
        {1, 2, {}, "1,2", "0,3,4"},
        {-2, 1, {}, "3", "0,1,2,4"},
        {-100, 1, {}, "0", "1,2,3,4"},
        {10, 1, {u"x"}, "", "0,1,2,3,4,x"},
        {1, -1, {u"x", u"y"}, "", "0,x,y,1,2,3,4"},
        {1, 100, {}, "1,2,3,4", "0"},
        {NAN, 1, {}, "0", "1,2,3,4"},
        {1.9, NAN, {u"x"}, "", "0,x,1,2,3,4"},
        {2, 1, {u"x", u"y"}, "2", "0,1,x,y,3,4"},
    };
    for (const auto& c : cases) {
        // splice() changes the list in place and returns what it removed, so each case starts from
        // a new list and checks both halves.
        Array a{0, 1, 2, 3, 4};
        auto removed = a.splice(c.start, c.count, c.insert);
        EXPECT_EQ(text(removed), c.removed) << c.start << "," << c.count;
        EXPECT_EQ(text(a), c.rest) << c.start << "," << c.count;
    }
    Array a{0, 1, 2, 3};
    // Without a count everything from the start on is removed: -3 in a list of four is index 1.
    EXPECT_EQ(text(a.splice(-3)), "1,2,3");
    EXPECT_EQ(text(a), "0");
}

// The end is exclusive and may also count from the back: -2 to -1 is 3 to 4, which holds only the
// item 3. A start behind the end gives an empty list, and so does an end of NaN, which reads as 0.
TEST(ArrayTest, SliceClampsAndCountsNegativeFromTheEnd) {
    struct Case {
        double start, end;
        const char* want;
    } cases[] = {
        {1, 3, "1,2"}, {-2, 0x7fffffff, "3,4"}, {-2, -1, "3"}, {3, 1, ""},
        {0, 100, "0,1,2,3,4"}, {-100, 2, "0,1"}, {NAN, 1, "0"}, {1, NAN, ""},
    };
    const Array a{0, 1, 2, 3, 4};
    for (const auto& c : cases) EXPECT_EQ(text(a.slice(c.start, c.end)), c.want) << c.start << "," << c.end;
    EXPECT_EQ(text(a.slice()), "0,1,2,3,4");
    EXPECT_EQ(text(a), "0,1,2,3,4");  // untouched
}

TEST(ArrayTest, ConcatFlattensArgumentsOneLevelAndLeavesTheSourceAlone) {
    auto a = make<Array>(std::initializer_list<Value>{1});
    auto nested = make<Array>(std::initializer_list<Value>{3, 4});
    auto two = make<Array>(std::initializer_list<Value>{2, nested});
    // The argument two is opened up, but the list nested inside it stays one item: 1, then 2 and
    // nested, then 5, then the 1 from a, five in all. The joined text shows six numbers only
    // because join() prints nested lists inline.
    auto c = a->concat({two, 5, a});
    ASSERT_EQ(c->length(), 5u);
    EXPECT_TRUE(c->get(2).as<Array>() == nested);  // the inner list is not flattened
    EXPECT_EQ(text(c), "1,2,3,4,5,1");
    EXPECT_EQ(text(a), "1");
    EXPECT_FALSE(c == a);
}

// ---- indexOf ----------------------------------------------------------------------------

TEST(ArrayTest, IndexOfIsStrict) {
    auto obj = make<DynObject>();
    Array a{1, u"1", rt::null, rt::undefined, NAN, obj, 1};
    // No conversion takes place: 1, "1" and true are three different things, null is not
    // undefined, and NaN is never found because it equals nothing, itself included.
    EXPECT_EQ(a.indexOf(1), 0);
    EXPECT_EQ(a.indexOf(u"1"), 1);
    EXPECT_EQ(a.indexOf(true), -1);
    EXPECT_EQ(a.indexOf(rt::null), 2);
    EXPECT_EQ(a.indexOf(rt::undefined), 3);
    EXPECT_EQ(a.indexOf(NAN), -1);
    EXPECT_EQ(a.indexOf(obj), 5);
    EXPECT_EQ(a.indexOf(make<DynObject>()), -1);  // identity, not contents
    // The second argument is where the search begins. In this list of seven, -1 means index 6, and
    // a start past the end finds nothing.
    EXPECT_EQ(a.indexOf(1, 1), 6);
    EXPECT_EQ(a.indexOf(1, -1), 6);
    EXPECT_EQ(a.indexOf(1, 100), -1);
    EXPECT_EQ(a.lastIndexOf(1), 6);
    // Searching backwards from 5 skips the last 1 and finds index 0; -2 means 7 - 2 = 5 and does
    // the same. A start that is still negative after counting from the end, as with -100, finds
    // nothing.
    EXPECT_EQ(a.lastIndexOf(1, 5), 0);
    EXPECT_EQ(a.lastIndexOf(1, -2), 0);
    EXPECT_EQ(a.lastIndexOf(1, -100), -1);
    EXPECT_EQ(Array{}.lastIndexOf(1), -1);
}

TEST(ArrayTest, PushPopShiftUnshiftReverse) {
    Array a;
    // Taking from an empty list gives undefined and doesn't throw. push() and unshift() return the
    // new length.
    EXPECT_TRUE(a.pop().isUndefined());
    EXPECT_TRUE(a.shift().isUndefined());
    EXPECT_EQ(a.push(1), 1u);
    EXPECT_EQ(a.push(2), 2u);
    EXPECT_EQ(a.unshift(0), 3u);
    a.reverse();
    EXPECT_EQ(text(a), "2,1,0");
    EXPECT_EQ(rt::toNumber(a.pop()), 0);
    EXPECT_EQ(rt::toNumber(a.shift()), 2);
    EXPECT_EQ(text(a), "1");
}

// ---- the item list's edits ----------------------------------------------------------------

// Each edit on a list of "a".."e" (texts, so a lost or doubled reference shows), at the front,
// the middle and the end, and with an item of the list itself as the argument. The list starts
// full (made at its exact size), so a push grows it.
TEST(ArrayTest, ItemListEditsKeepEveryOtherItemInOrder) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since none of the edits captures anything.
        void (*edit)(rt::ItemList&);
        const char* expected;
    };
    // The cases that pass an item of the list itself are the delicate ones: the argument refers to
    // storage that the edit shifts, overwrites or replaces. The value must be secured first, or
    // "insert an own item" would put the wrong text in front.
    const Case cases[] = {
        {"insert at the front", [](rt::ItemList& l) { l.insert(l.begin(), Value(u"x")); }, "x,a,b,c,d,e"},
        {"insert in the middle", [](rt::ItemList& l) { l.insert(l.begin() + 2, Value(u"x")); }, "a,b,x,c,d,e"},
        {"insert at the end", [](rt::ItemList& l) { l.insert(l.end(), Value(u"x")); }, "a,b,c,d,e,x"},
        {"insert an own item", [](rt::ItemList& l) { l.insert(l.begin(), l[4]); }, "e,a,b,c,d,e"},
        {"insert a longer run than the tail",
         [](rt::ItemList& l) {
             // Three items go in before a tail of one, so some of them land beyond the old end
             // while the e has to move three places. This differs from an insert that fits within
             // the existing items.
             const std::vector<Value> run = {Value(u"x"), Value(u"y"), Value(u"z")};
             l.insert(l.begin() + 4, run.begin(), run.end());
         },
         "a,b,c,d,x,y,z,e"},
        {"insert its own items", [](rt::ItemList& l) { l.insert(l.begin() + 1, l.begin(), l.end()); }, "a,a,b,c,d,e,b,c,d,e"},
        {"erase one", [](rt::ItemList& l) { l.erase(l.begin() + 1); }, "a,c,d,e"},
        {"erase a run", [](rt::ItemList& l) { l.erase(l.begin() + 1, l.begin() + 4); }, "a,e"},
        {"erase nothing", [](rt::ItemList& l) { l.erase(l.begin() + 2, l.begin() + 2); }, "a,b,c,d,e"},
        {"push an own item past the capacity", [](rt::ItemList& l) { l.push_back(l[0]); }, "a,b,c,d,e,a"},
        {"resize longer with an own item", [](rt::ItemList& l) { l.resize(7, l[1]); }, "a,b,c,d,e,b,b"},
        {"resize shorter", [](rt::ItemList& l) { l.resize(2); }, "a,b"},
        {"assign its own items", [](rt::ItemList& l) { l.assign(l.begin() + 3, l.end()); }, "d,e"},
        {"copied onto itself", [](rt::ItemList& l) { l = static_cast<const rt::ItemList&>(l); }, "a,b,c,d,e"},
        {"pop and clear", [](rt::ItemList& l) { l.pop_back(); l.clear(); l.push_back(Value(u"x")); }, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is made anew for each case, so each edit meets a full buffer and none sees the
        // leftovers of another.
        Array a{Value(u"a"), Value(u"b"), Value(u"c"), Value(u"d"), Value(u"e")};
        c.edit(a.items());
        EXPECT_EQ(shown(a), c.expected);
    }
}

// Moving and swapping lists hands over their items whole; the moved-from list is left empty and
// usable, and a copy is a list of its own.
TEST(ArrayTest, ItemListsMoveSwapAndCopyWhole) {
    Array a{Value(u"a"), Value(u"b")}, b{Value(u"x")};
    // Swapping the item lists changes what both arrays show, since items() gives access to the
    // array's own storage.
    a.items().swap(b.items());
    EXPECT_EQ(shown(a), "x");
    EXPECT_EQ(shown(b), "a,b");
    // After the move b must be a valid empty list and not merely unspecified, which the push below
    // confirms.
    rt::ItemList taken = std::move(b.items());
    EXPECT_EQ(b.length(), 0u);
    b.push(Value(u"again"));
    EXPECT_EQ(shown(b), "again");
    ASSERT_EQ(taken.size(), 2u);
    rt::ItemList copy = taken;
    // Changing the copy must leave the source alone, so the two can't share storage.
    copy[0] = Value(u"changed");
    EXPECT_EQ(rt::toString(taken[0]).toUtf8(), "a");
    const std::vector<Value> asVector = copy;
    ASSERT_EQ(asVector.size(), 2u);
    EXPECT_EQ(rt::toString(asVector[0]).toUtf8(), "changed");
    // With two items, index 2 is the first invalid one, and at() reports it by throwing.
    EXPECT_THROW(copy.at(2), std::out_of_range);
}

// ---- sort -------------------------------------------------------------------------------

TEST(ArrayTest, SortWithFlags) {
    // Without NUMERIC, items compare as text, so 10 comes before 9, and null sorts as the word
    // "null". Undefined is kept out of the comparison: it stays last even in descending order.
    struct Case {
        unsigned flags;
        const char* want;
    } cases[] = {
        // code units: digits < upper case < lower case; undefined always last
        {0, "1,10,9,B,a,null,undefined"},
        {Array::DESCENDING, "null,a,B,9,10,1,undefined"},
        {Array::CASEINSENSITIVE, "1,10,9,a,B,null,undefined"},
    };
    for (const auto& c : cases) {
        Array a{10, 9, u"B", rt::undefined, u"a", rt::null, 1};
        a.sort(c.flags);
        EXPECT_EQ(shown(a), c.want) << c.flags;
    }

    // With NUMERIC the text "2" counts as the number 2 and lands between 1 and 9.
    Array n{10, 9, u"2", 100, 1};
    n.sort(Array::NUMERIC);
    EXPECT_EQ(text(n), "1,2,9,10,100");
    n.sort(Array::NUMERIC | Array::DESCENDING);
    EXPECT_EQ(text(n), "100,10,9,2,1");
}

TEST(ArrayTest, SortIsStable) {
    // equal under CASEINSENSITIVE, so they keep their order
    Array a{u"b", u"A", u"a", u"B", u"a"};
    a.sort(Array::CASEINSENSITIVE);
    EXPECT_EQ(text(a), "A,a,a,b,B");
    // Descending is not the ascending result reversed. That would give B,b,a,A, while a stable
    // descending sort keeps b before B and A before a, as they stood in the input.
    Array d{u"b", u"A", u"a", u"B"};
    d.sort(Array::CASEINSENSITIVE | Array::DESCENDING);
    EXPECT_EQ(text(d), "b,B,A,a");
}

// Elements "key:original place"; the compare looks only at the key.
Array tagged(const std::vector<int>& keys) {
    // The key 3 at place 7 becomes the text "3:7". The second part lets a test see whether equal
    // keys changed places.
    Array a;
    for (std::size_t i = 0; i < keys.size(); ++i)
        a.push(String::fromUtf8(std::to_string(keys[i]) + ":" + std::to_string(i)));
    return a;
}
// parseInt() stops at the colon, so "3:7" gives 3 and the original place never influences the
// compare.
double keyOf(const Value& v) { return rt::parseInt(rt::toString(v)); }

TEST(ArrayTest, SortWithCompareIsStableOnLongLists) {
    std::vector<int> keys;
    // Since 7919 leaves 4 when divided by 5, the keys run 0, 4, 3, 2, 1 and repeat, giving 40
    // items for each key, spread over the whole list.
    for (int i = 0; i < 200; ++i) keys.push_back((i * 7919) % 5);
    Array a = tagged(keys);
    a.sort([](const Value& x, const Value& y) { return keyOf(x) - keyOf(y); });
    // Checking neighbours is enough: if each pair is in order, and in original order when the keys
    // are equal, the whole list is.
    for (std::size_t i = 1; i < a.length(); ++i) {
        double k0 = keyOf(a.get(i - 1)), k1 = keyOf(a.get(i));
        ASSERT_LE(k0, k1) << i;
        if (k0 == k1) {  // same key: original order kept
            auto place = [](const Value& v) {
                String s = rt::toString(v);
                return rt::parseInt(s.substring(s.indexOf(u":") + 1));
            };
            ASSERT_LT(place(a.get(i - 1)), place(a.get(i))) << i;
        }
    }
}

// The compare answers -1, 0 or 1 at random, as scripts do to shuffle a list. std::sort has
// undefined behaviour with such a compare, so Array::sort() must cope by other means. The order
// afterwards is not checked, only that no item is lost or doubled.
TEST(ArrayTest, SortWithAnInconsistentCompareKeepsEveryElement) {
    Array a;
    for (int i = 0; i < 300; ++i) a.push(i);
    // A fixed seed makes the run repeatable on a given C library.
    std::srand(7);
    a.sort([](const Value&, const Value&) { return (std::rand() % 3) - 1.0; });  // a shuffle
    std::vector<double> seen;
    for (const Value& v : a.items()) seen.push_back(rt::toNumber(v));
    // The numbers 0 to 299 went in once each, so once sorted, each value must equal its index.
    std::sort(seen.begin(), seen.end());
    ASSERT_EQ(seen.size(), 300u);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(seen[i], i);
}

TEST(ArrayTest, SortWithAThrowingCompareLeavesTheListUnchanged) {
    Array a{3, 1, 2};
    int calls = 0;
    EXPECT_THROW(a.sort([&](const Value& x, const Value& y) -> double {
        // Ordering three items takes at least two compares, so the throw is certain to happen, and
        // only after sorting has begun. The list must keep its old order all the same.
        if (++calls == 2) throw rt::TypeError(u"boom");
        return rt::toNumber(x) - rt::toNumber(y);
    }),
                 rt::TypeError);
    EXPECT_EQ(text(a), "3,1,2");
}

// ---- sortOn -----------------------------------------------------------------------------

Ref<DynObject> row(const char16_t* name, Value level, Value members) {
    // An undefined argument leaves the field off the object altogether, which is how the tests
    // below make rows with a missing field.
    auto o = make<DynObject>();
    o->set(u"name", name);
    if (!level.isUndefined()) o->set(u"level", level);
    if (!members.isUndefined()) o->set(u"members", members);
    return o;
}

std::string names(const Array& a) {
    std::string out;
    for (const Value& v : a.items()) {
        if (!out.empty()) out += ",";
        auto o = v.as<DynObject>();
        // Items that are not DynObjects show as their own text, so a plain string among the rows
        // stays visible.
        out += o ? o->getString(u"name").toUtf8() : rt::toString(v).toUtf8();
    }
    return out;
}

// The guild rows of the ranking lists.
Array guilds() {
    // The ties are deliberate: b and d share level 10 and differ in members, while a and e agree
    // in both fields and so reveal whether the sort is stable.
    return Array{row(u"a", 3, 10), row(u"b", 10, 5), row(u"c", 2, 40), row(u"d", 10, 30),
                 row(u"e", 3, 10)};
}

TEST(ArrayTest, SortOnFieldsAndOptions) {
    // One option applies to each named field, while a list of options pairs up by position. With
    // level descending and members ascending, b (5) comes before d (30); with one descending
    // option for both, d comes first. As text, level "10" sorts before "2", which puts b and d in
    // front of c.
    struct Case {
        const char* what;
        Value fields, options;
        const char* want;
    } cases[] = {
        {"one field, descending numeric, stable", u"level", Array::DESCENDING | Array::NUMERIC, "b,d,a,e,c"},
        {"without NUMERIC numbers compare as text", u"level", 0, "b,d,c,a,e"},
        {"numeric ascending", u"level", Array::NUMERIC, "c,a,e,b,d"},
        {"two fields, one option for both", make<Array>(std::initializer_list<Value>{u"level", u"members"}),
         Array::DESCENDING | Array::NUMERIC, "d,b,a,e,c"},
        {"one option per field",
         make<Array>(std::initializer_list<Value>{u"level", u"members"}),
         make<Array>(std::initializer_list<Value>{Array::DESCENDING | Array::NUMERIC, Array::NUMERIC}),
         "b,d,a,e,c"},
        {"missing options read 0 (text ascending)",
         make<Array>(std::initializer_list<Value>{u"members", u"name"}),
         make<Array>(std::initializer_list<Value>{Array::NUMERIC | Array::DESCENDING}), "c,d,a,e,b"},
        {"field list of one", make<Array>(std::initializer_list<Value>{u"members"}), Array::NUMERIC,
         "b,a,e,d,c"},
    };
    for (const auto& c : cases) {
        Array a = guilds();
        a.sortOn(c.fields, c.options);
        EXPECT_EQ(names(a), c.want) << c.what;
    }
}

TEST(ArrayTest, SortOnTextOrderIsByCodeUnitsUnlessCaseInsensitive) {
    // The last name is a single non-Latin character whose code unit is above all the letters, so
    // it ends up last in ascending order and first in descending order.
    auto make3 = [] { return Array{row(u"b", 0, 0), row(u"B", 0, 0), row(u"a", 0, 0), row(u"\u8239", 0, 0)}; };
    Array a = make3();
    a.sortOn(u"name");
    EXPECT_EQ(names(a), "B,a,b,\xE8\x88\xB9");
    Array ci = make3();
    // Ignoring case makes b and B equal, so they keep their input order, b first, here and in the
    // descending sort below.
    ci.sortOn(u"name", Array::CASEINSENSITIVE);
    EXPECT_EQ(names(ci), "a,b,B,\xE8\x88\xB9");
    Array cid = make3();
    cid.sortOn(u"name", Array::CASEINSENSITIVE | Array::DESCENDING);
    EXPECT_EQ(names(cid), "\xE8\x88\xB9,b,B,a");
}

TEST(ArrayTest, SortOnMissingFieldsAndNonObjects) {
    // a missing numeric field is NaN and goes after the numbers in either direction
    Array a{row(u"x", rt::undefined, 0), row(u"y", 5, 0), u"plain", row(u"z", 1, 0)};
    // The string "plain" has no fields, so its level is missing like that of row x. Both go to the
    // end and keep their order, x first.
    a.sortOn(u"level", Array::NUMERIC);
    EXPECT_EQ(names(a), "z,y,x,plain");
    a.sortOn(u"level", Array::NUMERIC | Array::DESCENDING);
    EXPECT_EQ(names(a), "y,z,x,plain");
    // as text a missing field reads "undefined"
    Array t{row(u"x", rt::undefined, 0), row(u"y", u"v", 0), row(u"z", u"a", 0)};
    // The keys compared are "undefined", "v" and "a", which gives z, x, y. A missing field is thus
    // sorted among the texts, unlike an undefined item in sort(), which goes last.
    t.sortOn(u"level");
    EXPECT_EQ(names(t), "z,x,y");
    // no field names: nothing moves
    Array g = guilds();
    // Without a field name there is nothing to compare, so the list keeps its order and no error
    // is raised.
    g.sortOn(rt::null);
    EXPECT_EQ(names(g), "a,b,c,d,e");
}

// A sealed typed row, read through its reflected table.
class RankRow : public rt::Object {
    RT_CLASS(RankRow, rt::Object)
public:
    RankRow() = default;
    // This allows a row to be made in one expression; the default constructor stays available
    // beside it.
    RankRow(const char16_t* n, int l) : name(n), level(l) {}
    String name;
    std::int32_t level = 0;
};

RT_DEFINE_CLASS(RankRow, "tests.rt.RankRow") {
    // sortOn() finds a typed object's field by the name registered here, so a member that is not
    // listed can't serve as a sort key.
    c.var(u"name", &RankRow::name).var(u"level", &RankRow::level);
}

TEST(ArrayTest, SortOnReadsTypedObjectsByReflection) {
    Array a{make<RankRow>(u"low", 1), make<RankRow>(u"high", 20), make<RankRow>(u"mid", 5)};
    a.sortOn(u"level", Array::NUMERIC | Array::DESCENDING);
    // The row is cast back to its type to read the name, because names() above handles only
    // DynObject rows.
    auto at = [&](std::size_t i) { return a.get(i).as<RankRow>()->name.toUtf8(); };
    EXPECT_EQ(at(0), "high");
    EXPECT_EQ(at(1), "mid");
    EXPECT_EQ(at(2), "low");
    // a field the sealed class does not have reads undefined: the order stays
    a.sortOn(u"members", Array::NUMERIC);
    EXPECT_EQ(at(0), "high");
    EXPECT_EQ(at(2), "low");
}

TEST(ArrayTest, IsRegisteredAndMadeByName) {
    // The registry makes the list from its class name alone, so the registered name must be
    // exactly "Array", without a package.
    auto o = rt::ClassRegistry::create(u"Array");
    ASSERT_TRUE(o);
    EXPECT_TRUE(rt::is<Array>(o));
    EXPECT_EQ(Array::staticClassInfo().name().toUtf8(), "Array");
}

}  // namespace
