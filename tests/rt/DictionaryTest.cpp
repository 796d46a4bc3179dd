#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rt/Array.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/Reflection.h"

namespace {

using rt::Dictionary;
using rt::DynObject;
using rt::make;
using rt::Value;

TEST(DictionaryTest, PrimitiveKeysMatchByTheirTextForm) {
    struct Case {
        const char* what;
        Value a, b;
        bool sameKey;
    } cases[] = {
        {"1001 and 1001.0", 1001, 1001.0, true},
        {"1001 and \"1001\"", 1001, u"1001", true},
        {"1001.0 and \"1001\"", 1001.0, u"1001", true},
        {"1 and \"01\"", 1, u"01", false},
        {"1 and \"1.0\"", 1, u"1.0", false},
        {"0.1 and \"0.1\"", 0.1, u"0.1", true},
        {"-0 and 0", -0.0, 0, true},
        {"-0 and \"0\"", -0.0, u"0", true},
        {"true and \"true\"", true, u"true", true},
        {"true and 1", true, 1, false},
        {"null and \"null\"", rt::null, u"null", true},
        {"undefined and \"undefined\"", rt::undefined, u"undefined", true},
        {"null and undefined", rt::null, rt::undefined, false},
        {"NaN and \"NaN\"", NAN, u"NaN", true},
        {"\"\" and null", u"", rt::null, false},
        {"-7 and \"-7\"", -7, u"-7", true},
        {"0 and \"-0\"", 0, u"-0", false},
        {"7 and \"+7\"", 7, u"+7", false},
        {"7 and \" 7\"", 7, u" 7", false},
        {"\"-\" and \"0\"", u"-", u"0", false},
        {"15 digits and their text", 999999999999999.0, u"999999999999999", true},
        {"-15 digits and their text", -999999999999999.0, u"-999999999999999", true},
        {"16 digits and their text", 1e15, u"1000000000000000", true},
        {"2^53 and its text", 9007199254740992.0, u"9007199254740992", true},
        {"1e21 and its text", 1e21, u"1e+21", true},
        {"1.5 and \"1.5\"", 1.5, u"1.5", true},
        {"an id and its neighbour", 1000001, 1000002, false},
        {"Infinity and \"Infinity\"", INFINITY, u"Infinity", true},
    };
    for (const auto& c : cases) {
        Dictionary d;
        d.set(c.a, u"first");
        d.set(c.b, u"second");
        EXPECT_EQ(d.size(), c.sameKey ? 1u : 2u) << c.what;
        EXPECT_EQ(rt::toString(d.get(c.a)).toUtf8(), c.sameKey ? "second" : "first") << c.what;
        EXPECT_TRUE(d.has(c.b)) << c.what;
    }
}

TEST(DictionaryTest, TheFirstKeyThatMadeAnEntryIsTheOneKept) {
    Dictionary d;
    d.set(1001, 1);
    d.set(u"1001", 2);
    auto keys = d.keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_TRUE(keys[0].isNumber());
    EXPECT_EQ(rt::toNumber(d.values()[0]), 2);
}

TEST(DictionaryTest, ObjectKeysMatchByIdentityAndStayAlive) {
    Dictionary d;
    auto a = make<DynObject>();
    auto b = make<DynObject>();  // the same contents, another object
    d.set(a, 1);
    d.set(b, 2);
    d.set(u"[object Object]", 3);  // the text form of an object is not the object
    EXPECT_EQ(d.size(), 3u);
    EXPECT_EQ(rt::toNumber(d.get(a)), 1);
    EXPECT_EQ(rt::toNumber(d.get(b)), 2);
    EXPECT_TRUE(d.get(make<DynObject>()).isUndefined());

    std::weak_ptr<rt::Object> watch;
    {
        auto temp = make<rt::Array>();
        watch = temp.shared();
        d.set(temp, u"kept");
    }
    ASSERT_FALSE(watch.expired());  // the entry holds its key
    Value key = d.keys().back();
    EXPECT_EQ(rt::toString(d.get(key)).toUtf8(), "kept");
    d.remove(key);
    key = Value();
    EXPECT_TRUE(watch.expired());  // and lets it go when removed
}

TEST(DictionaryTest, AbsentKeysReadUndefined) {
    Dictionary d;
    EXPECT_TRUE(d.get(u"x").isUndefined());
    EXPECT_FALSE(d.has(u"x"));
    EXPECT_FALSE(d.remove(u"x"));
    d.set(u"x", rt::undefined);  // present with an undefined value
    EXPECT_TRUE(d.has(u"x"));
    EXPECT_EQ(d.size(), 1u);
}

TEST(DictionaryTest, RemovalKeepsTheOrderOfTheRest) {
    // enough removals to make the table compact itself
    Dictionary d;
    for (int i = 0; i < 100; ++i) d.set(i, i * 10);
    for (int i = 0; i < 100; i += 2) EXPECT_TRUE(d.remove(i));
    for (int i = 1; i < 100; i += 4) EXPECT_TRUE(d.remove(rt::numberToString(i)));  // by the text form
    d.set(0, u"again");  // a removed key comes back last
    std::vector<int> want;
    for (int i = 3; i < 100; i += 4) want.push_back(i);
    auto keys = d.keys();
    ASSERT_EQ(keys.size(), want.size() + 1);
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(rt::toNumber(keys[k]), want[k]);
        EXPECT_EQ(rt::toNumber(d.get(want[k])), want[k] * 10);
    }
    EXPECT_EQ(rt::toString(keys.back()).toUtf8(), "0");
    EXPECT_EQ(rt::toString(d.values().back()).toUtf8(), "again");
    EXPECT_FALSE(d.has(1));
    EXPECT_EQ(d.size(), want.size() + 1);
}

// Many keys of every form, removed and put back in an order that leaves holes in the index's
// runs: each lookup still finds what is there and nothing else.
TEST(DictionaryTest, ManyKeysSurviveRemovalsAndGrowth) {
    Dictionary d;
    std::vector<rt::Ref<DynObject>> objects;
    auto keyOf = [&](int i) -> Value {
        switch (i % 4) {
            case 0: return i * 1000000.0;
            case 1: return rt::numberToString(i) + rt::String(u"x");
            case 2: return rt::numberToString(-i);
            default: return objects[static_cast<std::size_t>(i / 4)];
        }
    };
    constexpr int kKeys = 4000;
    for (int i = 0; i < kKeys / 4; ++i) objects.push_back(make<DynObject>());
    for (int i = 0; i < kKeys; ++i) d.set(keyOf(i), i);
    for (int i = 0; i < kKeys; i += 3) ASSERT_TRUE(d.remove(keyOf(i))) << i;
    for (int i = 0; i < kKeys; ++i) {
        const bool removed = i % 3 == 0;
        ASSERT_EQ(d.has(keyOf(i)), !removed) << i;
        if (!removed) {
            ASSERT_EQ(rt::toNumber(d.get(keyOf(i))), i) << i;
        }
    }
    std::size_t present = 0;
    for (int i = 0; i < kKeys; ++i) present += i % 3 != 0 || i % 6 == 0;
    for (int i = 0; i < kKeys; i += 6) d.set(keyOf(i), -i);
    EXPECT_EQ(d.size(), present);
    for (int i = 0; i < kKeys; i += 6) ASSERT_EQ(rt::toNumber(d.get(keyOf(i))), -i) << i;
    EXPECT_FALSE(d.has(3 * 1000000.0 + 1));
    EXPECT_FALSE(d.has(u"-1x"));
}

// Room reserved before, during and after filling (with holes left by removals) changes no
// lookup, no order and no size: reserving only spares the growth on the way.
TEST(DictionaryTest, ReservedRoomChangesNoLookupOrOrder) {
    struct Case {
        const char* what;
        std::size_t before;      // reserved on the empty table
        std::size_t afterHoles;  // reserved once every third key is removed
    } cases[] = {
        {"nothing reserved", 0, 0},
        {"room for every key at once", 3000, 0},
        {"room for fewer keys than come", 100, 0},
        {"room reserved over holes", 0, 4000},
        {"room smaller than what is held", 0, 10},
    };
    for (const auto& c : cases) {
        Dictionary d;
        d.reserve(c.before);
        auto keyOf = [](int i) -> Value {
            return i % 2 ? Value(rt::numberToString(i) + rt::String(u"x")) : Value(i * 1000000.0);
        };
        for (int i = 0; i < 3000; ++i) d.set(keyOf(i), i);
        for (int i = 0; i < 3000; i += 3) ASSERT_TRUE(d.remove(keyOf(i))) << c.what << " " << i;
        d.reserve(c.afterHoles);
        for (int i = 3000; i < 3500; ++i) d.set(keyOf(i), i);
        d.set(keyOf(1), -1);  // an update keeps its place
        std::vector<int> want;
        for (int i = 0; i < 3500; ++i)
            if (i >= 3000 || i % 3 != 0) want.push_back(i);
        ASSERT_EQ(d.size(), want.size()) << c.what;
        auto keys = d.keys();
        ASSERT_EQ(keys.size(), want.size()) << c.what;
        for (std::size_t k = 0; k < want.size(); ++k) {
            ASSERT_TRUE(rt::strictEquals(keys[k], keyOf(want[k]))) << c.what << " " << want[k];
            ASSERT_EQ(rt::toNumber(d.get(keyOf(want[k]))), want[k] == 1 ? -1 : want[k]) << c.what;
        }
        EXPECT_FALSE(d.has(keyOf(0))) << c.what;
        EXPECT_FALSE(d.has(keyOf(3500))) << c.what;
    }
}

// A small table is searched in order and grows an index past a few entries; the same steps on
// a table indexed from the start (room reserved for many) leave the same keys, order, values and
// answers, at every size around that bound.
TEST(DictionaryTest, SmallTablesAnswerAsIndexedOnes) {
    std::vector<rt::Ref<DynObject>> objects;
    for (int i = 0; i < 8; ++i) objects.push_back(make<DynObject>());
    // The key i in one of its forms; its twin is the same key in another form (a number's text).
    auto keyOf = [&](int i) -> Value {
        switch (i % 3) {
            case 0: return i * 7.0;
            case 1: return rt::String(u"k") + rt::numberToString(i);
            default: return objects[static_cast<std::size_t>(i) % objects.size()];
        }
    };
    auto twinOf = [&](int i) -> Value { return i % 3 == 0 ? Value(rt::numberToString(i * 7)) : keyOf(i); };
    for (int size = 1; size <= 20; ++size) {
        Dictionary small, indexed;
        indexed.reserve(64);
        auto both = [&](auto step) {
            step(small);
            step(indexed);
        };
        for (int i = 0; i < size; ++i) both([&](Dictionary& d) { d.set(keyOf(i), i); });
        for (int i = 0; i < size; i += 3) {
            const bool a = small.remove(twinOf(i)), b = indexed.remove(twinOf(i));
            ASSERT_TRUE(a && b) << size << " " << i;
        }
        for (int i = 0; i < size; i += 6) both([&](Dictionary& d) { d.set(twinOf(i), -i); });  // back, last
        for (int i = 1; i < size; i += 4) both([&](Dictionary& d) { d.set(twinOf(i), i * 10); });  // in place
        ASSERT_EQ(small.size(), indexed.size()) << size;
        const auto keys = small.keys(), indexedKeys = indexed.keys();
        const auto values = small.values(), indexedValues = indexed.values();
        ASSERT_EQ(keys.size(), indexedKeys.size()) << size;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            EXPECT_TRUE(rt::strictEquals(keys[k], indexedKeys[k])) << size << " " << k;
            EXPECT_TRUE(rt::strictEquals(values[k], indexedValues[k])) << size << " " << k;
        }
        for (int i = 0; i < size + 2; ++i) {
            EXPECT_EQ(small.has(keyOf(i)), indexed.has(keyOf(i))) << size << " " << i;
            EXPECT_TRUE(rt::strictEquals(small.get(twinOf(i)), indexed.get(twinOf(i)))) << size << " " << i;
        }
    }
}

TEST(DictionaryTest, ClearAndRegistration) {
    Dictionary d;
    d.set(1, 1);
    d.clear();
    EXPECT_EQ(d.size(), 0u);
    EXPECT_TRUE(d.keys().empty());
    d.set(1, 2);
    EXPECT_EQ(rt::toNumber(d.get(u"1")), 2);

    auto o = rt::ClassRegistry::create(u"flash.utils.Dictionary");
    EXPECT_TRUE(rt::is<Dictionary>(o));
    EXPECT_EQ(Dictionary::staticClassInfo().shortName().toUtf8(), "Dictionary");
}

}  // namespace
