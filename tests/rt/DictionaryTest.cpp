#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
