/*
 * Checks how values are turned into readable listings, request strings and short class names by
 * reflection. Two small classes registered here supply typed members, a getter and a getter that
 * throws, while plain objects and arrays supply nesting and cycles. The listing is compared as
 * exact text, including indentation and level numbers. The request string takes the same members
 * but keeps simple values only and encodes them.
 */
#include <gtest/gtest.h>

#include "com/norrik/utils/MyObjectUtils.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Reflection.h"

namespace describetest {

class RoleVO : public rt::Object {
    RT_CLASS(RoleVO, rt::Object)
public:
    std::int32_t a = 1;
    rt::String b = u"x";
    rt::Ref<rt::Array> c;
    rt::Value any;
    double gold() const { return 2.5; }
};
// The expected texts list members in this order of registration, so reordering the chain breaks
// them.
RT_DEFINE_CLASS(RoleVO, "describetest.RoleVO") {
    c.var(u"a", &RoleVO::a).var(u"b", &RoleVO::b).var(u"c", &RoleVO::c).var(u"any", &RoleVO::any)
        .getter(u"gold", &RoleVO::gold);
}

// The throwing getter sits between two working members, so the tests can tell whether work goes on
// after it.
class Broken : public rt::Object {
    RT_CLASS(Broken, rt::Object)
public:
    std::int32_t n = 3;
    std::int32_t bad() const { throw rt::Error(u"no"); }
    std::int32_t after() const { return 4; }
};
RT_DEFINE_CLASS(Broken, "describetest.Broken") {
    c.var(u"n", &Broken::n).getter(u"bad", &Broken::bad).getter(u"after", &Broken::after);
}

}  // namespace describetest

namespace {

using com::norrik::utils::MyObjectUtils;
using rt::String;
using rt::Value;

rt::Ref<rt::DynObject> obj(std::initializer_list<std::pair<String, Value>> m) { return rt::make<rt::DynObject>(m); }

TEST(MyObjectUtils, PlainObjectsAndDepth) {
    EXPECT_EQ(MyObjectUtils::getObjectString(obj({{u"a", 1}, {u"b", u"x"}})), String(u"a:int = 1\nb:String = x\n"));
    // The number after # is the nesting level, not a running count, and each level indents by four
    // spaces.
    EXPECT_EQ(MyObjectUtils::getObjectString(obj({{u"o", obj({{u"c", 2}})}})), String(u"o:Object #0\n    c:int = 2\n"));
    auto three = obj({{u"o", obj({{u"p", obj({{u"q", 1}})}})}});
    // The default depth is 1: p is still named at level 1, but its member q is not listed. With
    // depth 0 only o appears.
    EXPECT_EQ(MyObjectUtils::getObjectString(three), String(u"o:Object #0\n    p:Object #1\n"));
    EXPECT_EQ(MyObjectUtils::getObjectString(three, 0), String(u"o:Object #0\n"));
    EXPECT_EQ(MyObjectUtils::getObjectString(obj({{u"n", rt::null}, {u"f", 1.5}})),
              String(u"n:null = null\nf:Number = 1.5\n"));
    // The third argument puts the class name on a line of its own before the members.
    EXPECT_EQ(MyObjectUtils::getObjectString(obj({{u"a", 1}}), 1, true), String(u"Object\na:int = 1\n"));
}

TEST(MyObjectUtils, NegativeDepthAndCycles) {
    auto three = obj({{u"o", obj({{u"p", obj({{u"q", 1}})}})}});
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int
    // literal. Negative depths act like 0.
    for (std::int32_t depth : {-1, -2147483647 - 1})
        EXPECT_EQ(MyObjectUtils::getObjectString(three, depth), String(u"o:Object #0\n")) << depth;

    auto a = obj({{u"n", 1}});
    auto b = obj({{u"back", a}});
    a->set(u"b", b);
    a->set(u"self", a);
    // The huge depth shows that the cycle check ends the listing: back leads to a, which is still
    // being listed, so it is named but not entered.
    EXPECT_EQ(MyObjectUtils::getObjectString(a, 1000000),
              String(u"n:int = 1\nb:Object #0\n    back:Object #1\nself:Object #0\n"));

    auto list = rt::make<rt::Array>();
    list->push(Value(list));
    EXPECT_EQ(MyObjectUtils::getObjectString(list, 50), String(u"[0]: Array #0\n"));
    // The same object twice side by side is no cycle: both are listed.
    auto shared = obj({{u"c", 2}});
    EXPECT_EQ(MyObjectUtils::getObjectString(obj({{u"x", shared}, {u"y", shared}})),
              String(u"x:Object #0\n    c:int = 2\ny:Object #0\n    c:int = 2\n"));
    // a keeps itself alive through its own members; break the cycle for the leak checker.
    a->remove(u"self");
    a->remove(u"b");
    list->items().clear();
}

TEST(MyObjectUtils, ArraysAndValueObjects) {
    auto list = rt::make<rt::Array>(std::initializer_list<Value>{1, rt::make<rt::Array>(std::initializer_list<Value>{2})});
    // Array elements use their own form, with the index in brackets and no spaces around the
    // equals sign.
    EXPECT_EQ(MyObjectUtils::getObjectString(list), String(u"[0]: int=1\n[1]: Array #0\n    [0]: int=2\n"));

    auto role = rt::make<describetest::RoleVO>();
    // The listing shows this member by its declared type, * with a level number, and not by the 5
    // stored in it.
    role->any = 5;
    EXPECT_EQ(MyObjectUtils::getObjectString(role),
              String(u"a:int = 1\nb:String = x\nc:Array = null\nany:* #0\ngold:Number = 2.5\n"));
    // The failed getter leaves an error mark and ends the listing, so the member after it does not
    // appear.
    EXPECT_EQ(MyObjectUtils::getObjectString(rt::make<describetest::Broken>()), String(u"n:int = 3\nbad--error\n"));
}

TEST(MyObjectUtils, RequestPairsAreEncoded) {
    auto role = rt::make<describetest::RoleVO>();
    // Both c and any are set here, yet neither reaches the request string: arrays and untyped
    // members are left out.
    role->c = rt::make<rt::Array>(std::initializer_list<Value>{1});
    role->any = 7;
    EXPECT_EQ(MyObjectUtils::getRequestDataString(role), String(u"a=1&b=x&gold=2.5"));
    role->b = u"Tom&admin=1 船";
    // & and = inside a value become %26 and %3D, so the text stays one pair. The space turns into
    // %20 and the last character into its three UTF-8 bytes.
    EXPECT_EQ(MyObjectUtils::getRequestDataString(role), String(u"a=1&b=Tom%26admin%3D1%20%E8%88%B9&gold=2.5"));
    // The pairs collected before the throwing getter are kept, without an error mark.
    EXPECT_EQ(MyObjectUtils::getRequestDataString(rt::make<describetest::Broken>()), String(u"n=3"));
    EXPECT_EQ(MyObjectUtils::getRequestDataString(5), String(u""));
}

TEST(MyObjectUtils, ClassNames) {
    // The package part is cut off: describetest.RoleVO becomes RoleVO.
    EXPECT_EQ(MyObjectUtils::getClassName(rt::make<describetest::RoleVO>()), String(u"RoleVO"));
    EXPECT_EQ(MyObjectUtils::getClassName(5), String(u"int"));
    EXPECT_EQ(MyObjectUtils::getClassName(5.5), String(u"Number"));
    EXPECT_EQ(MyObjectUtils::getClassName(rt::null), String(u"null"));
    EXPECT_EQ(MyObjectUtils::getClassName(rt::make<rt::Array>()), String(u"Array"));
}

}  // namespace
