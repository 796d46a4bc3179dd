#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/DynObject.h"
#include "rt/Reflection.h"

namespace {

using rt::DynObject;
using rt::String;
using rt::Value;

std::string keysOf(const DynObject& o) {
    std::string out;
    for (const String& k : o.keys()) out += (out.empty() ? "" : ",") + k.toUtf8();
    return out;
}

String name(int i) { return String::fromUtf8("m" + std::to_string(i)); }

TEST(DynObjectTest, MembersKeepTheirOrderAndAbsentOnesReadUndefined) {
    DynObject o;
    o.set(u"b", 1);
    o.set(u"a", 2);
    o.set(u"c", 3);
    o.set(u"a", u"two");  // replacing keeps the place
    EXPECT_EQ(keysOf(o), "b,a,c");
    EXPECT_EQ(o.getString(u"a").toUtf8(), "two");
    EXPECT_TRUE(o.get(u"zz").isUndefined());
    EXPECT_TRUE(o.getString(u"zz").isNull());
    EXPECT_FALSE(o.hasOwn(u"zz"));

    o.set(u"u", rt::undefined);  // own, with an undefined value
    EXPECT_TRUE(o.hasOwn(u"u"));
    EXPECT_TRUE(o.get(u"u").isUndefined());
    o.set(u"", 5);  // the empty name is a name like any other
    EXPECT_TRUE(o.hasOwn(u""));
    EXPECT_EQ(o.size(), 5u);
}

TEST(DynObjectTest, DuplicateNamesInTheListKeepTheLastValue) {
    DynObject o{{u"id", 1}, {u"name", u"x"}, {u"id", 2}};
    EXPECT_EQ(keysOf(o), "id,name");
    EXPECT_EQ(o.getInt(u"id"), 2);
}

// Small objects are searched linearly and larger ones through an index; deleting must keep
// both the order and every lookup right on either side of that boundary.
TEST(DynObjectTest, DeleteKeepsTheOrderOfTheRestAtEverySizeAndLookupsFollow) {
    for (int n : {1, 3, 8, 9, 10, 20, 40}) {
        DynObject o;
        for (int i = 0; i < n; ++i) o.set(name(i), i);
        std::vector<int> kept;
        for (int i = 0; i < n; ++i) {
            if (i % 3 == 1 || i == 0) {
                EXPECT_TRUE(o.remove(name(i))) << n << " " << i;
            } else {
                kept.push_back(i);
            }
        }
        EXPECT_FALSE(o.remove(name(0))) << n;
        ASSERT_EQ(o.size(), kept.size()) << n;
        for (std::size_t k = 0; k < kept.size(); ++k) {
            EXPECT_EQ(o.members()[k].first.toUtf8(), name(kept[k]).toUtf8()) << n;
            EXPECT_EQ(o.getInt(name(kept[k])), kept[k]) << n;
            const Value* in = o.peek(name(kept[k]).view());  // the lookup by a literal name
            ASSERT_NE(in, nullptr) << n;
            EXPECT_EQ(toInt32(*in), kept[k]) << n;
        }
        for (int i = 0; i < n; ++i) {
            if (i % 3 == 1 || i == 0) {
                EXPECT_FALSE(o.hasOwn(name(i))) << n << " " << i;
                EXPECT_EQ(o.peek(name(i).view()), nullptr) << n << " " << i;
            }
        }
        o.set(name(0), u"back");  // a deleted member comes back last
        EXPECT_EQ(o.members().back().first.toUtf8(), "m0") << n;
        EXPECT_EQ(o.getString(name(0)).toUtf8(), "back") << n;
        // and replacing a value after all that finds the right member
        if (!kept.empty()) {
            o.set(name(kept.back()), -1);
            EXPECT_EQ(o.getInt(name(kept.back())), -1) << n;
            EXPECT_EQ(o.size(), kept.size() + 1) << n;
        }
    }
}

TEST(DynObjectTest, TypedReads) {
    DynObject o{{u"n", u" 12 "}, {u"neg", -1}, {u"flag", u"false"}, {u"nul", rt::null}};
    EXPECT_EQ(o.getNumber(u"n"), 12);
    EXPECT_EQ(o.getUint(u"neg"), 4294967295u);
    EXPECT_TRUE(o.getBoolean(u"flag"));  // a non-empty text is true
    EXPECT_TRUE(o.getString(u"nul").isNull());
    EXPECT_TRUE(o.getAs<DynObject>(u"n").isNull());
    o.clear();
    EXPECT_TRUE(o.empty());
    EXPECT_FALSE(o.hasOwn(u"n"));
}

TEST(DynObjectTest, PrintsAsAPlainObjectAndIsMadeByName) {
    DynObject o;
    EXPECT_EQ(o.toString().toUtf8(), "[object Object]");
    EXPECT_EQ(rt::toString(Value(rt::make<DynObject>())).toUtf8(), "[object Object]");
    const rt::ClassInfo& info = DynObject::staticClassInfo();
    EXPECT_TRUE(info.isDynamic());
    auto made = rt::ClassRegistry::create(u"Object");
    ASSERT_TRUE(made);
    EXPECT_TRUE(rt::is<DynObject>(made));
    EXPECT_EQ(made->dynamicMembers(), made.get());
}

}  // namespace
