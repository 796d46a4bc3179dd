/*
 * Checks how rt::Value and the free functions around it convert and compare, by the rules of
 * ECMAScript: numbers to text and back, wrapping to 32 bits, rounding, truthiness, equality and
 * type names. Most tests walk a table of cases in one loop, and SCOPED_TRACE tells which row
 * failed. Where NaN or the sign of zero matters, results go through sameNumber, since plain
 * equality gets both wrong. Labelled supplies an object whose text the test picks, which steers
 * the object conversions. The later tests turn to kind accessors, error objects and ownership
 * through assignment, copy, move and swap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "rt/Array.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Value.h"

using rt::String;
using rt::Value;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Same number, telling NaN and the sign of zero apart.
::testing::AssertionResult sameNumber(double want, double got) {
    // NaN is unequal even to itself, so the == below could never accept a NaN that was wanted.
    if (std::isnan(want) && std::isnan(got)) return ::testing::AssertionSuccess();
    // 0.0 == -0.0 holds, so the sign bits are compared as well: want -0.0 with got 0.0 passes the
    // first half and fails the second.
    if (want == got && std::signbit(want) == std::signbit(got)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "want " << want << " got " << got;
}

// An object whose text form is chosen by the test.
class Labelled : public rt::Object {
public:
    explicit Labelled(String label) : label_(std::move(label)) {}
    // Conversions of a Labelled end in this text, so the label decides the result: " 17 " becomes
    // the number 17, "[object X]" becomes NaN.
    String toString() const override { return label_; }

private:
    String label_;
};

}  // namespace

// Plain notation runs from 1e-6 up to, but not including, 1e21; outside that range the exponent
// form is used, with an explicit plus sign for large numbers. The digits are the fewest that still
// read back as the same double, so 0.1 stays short while 0.1 + 0.2 needs seventeen. The literal
// 9007199254740993 is 2^53 + 1, which no double can hold, so it is already ...992 before the call.
TEST(ValueTest, NumberToString) {
    struct Case {
        double d;
        const char16_t* want;
    } cases[] = {
        {0, u"0"},
        {-0.0, u"0"},
        {7, u"7"},
        {-7, u"-7"},
        {1.5, u"1.5"},
        {0.1 + 0.2, u"0.30000000000000004"},
        {0.1, u"0.1"},
        {123.456, u"123.456"},
        {-1.5e300, u"-1.5e+300"},
        {1e21, u"1e+21"},
        {1e20, u"100000000000000000000"},
        {123456789012345680000.0, u"123456789012345680000"},
        {1e-6, u"0.000001"},
        {1.5e-6, u"0.0000015"},
        {1e-7, u"1e-7"},
        {1.5e-7, u"1.5e-7"},
        {123456789012, u"123456789012"},
        {9007199254740993.0, u"9007199254740992"},
        {4294967295.0, u"4294967295"},
        {5e-324, u"5e-324"},
        {1.7976931348623157e308, u"1.7976931348623157e+308"},
        {kNaN, u"NaN"},
        {kInf, u"Infinity"},
        {-kInf, u"-Infinity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(rt::numberToString(c.d).view(), std::u16string_view(c.want));
        // NaN and the infinities skip the round trip. Negative zero prints as "0" and loses its
        // sign, so the wanted value is turned into +0.0 first; otherwise sameNumber would reject
        // that row.
        if (std::isfinite(c.d)) {
            // The text reads back as the same number.
            EXPECT_TRUE(sameNumber(c.d == 0 ? 0.0 : c.d, rt::toNumber(rt::numberToString(c.d))));
        }
    }
}

// Radix 2 to 36 is accepted, and the values on either side, 1 and 37, throw. Radix 10 keeps the
// decimal rules, so 1e21 comes out in exponent form, while other radices write out all digits:
// 2^70 is 2^2 times 16^17, hence a 4 followed by 17 zeros. Fractions work too, as 0.5 is 0.1 in
// binary.
TEST(ValueTest, NumberToStringWithRadix) {
    EXPECT_EQ(rt::numberToString(255, 16), String(u"ff"));
    EXPECT_EQ(rt::numberToString(-255, 2), String(u"-11111111"));
    EXPECT_EQ(rt::numberToString(0xFFCC00, 16), String(u"ffcc00"));
    EXPECT_EQ(rt::numberToString(35, 36), String(u"z"));
    EXPECT_EQ(rt::numberToString(0.5, 2), String(u"0.1"));
    EXPECT_EQ(rt::numberToString(0, 16), String(u"0"));
    EXPECT_EQ(rt::numberToString(1e21, 10), String(u"1e+21"));
    EXPECT_EQ(rt::numberToString(kNaN, 16), String(u"NaN"));
    EXPECT_EQ(rt::numberToString(std::ldexp(1.0, 70), 16), String(u"400000000000000000"));
    EXPECT_THROW(rt::numberToString(5, 1), rt::RangeError);
    EXPECT_THROW(rt::numberToString(5, 37), rt::RangeError);
}

// The whole text must be a number once white space is trimmed from both ends, U+3000 and U+00A0
// included; one leftover character gives NaN. Text that is empty or all blank gives 0. Hex takes
// no sign and needs at least one digit, and "Infinity" is matched by exact case. Too large a value
// becomes infinite and too small a one becomes 0. Seventeen hex Fs are 2^68 - 1, which rounds to
// the double 2^68.
TEST(ValueTest, ToNumberOfText) {
    struct Case {
        const char16_t* text;
        double want;
    } cases[] = {
        {u" 12 ", 12},
        {u"", 0},
        {u" \t\n", 0},
        {u"0x1A", 26},
        {u"0X1a", 26},
        {u"0x", kNaN},
        {u"0x1G", kNaN},
        {u"-0x1A", kNaN},
        {u"1e3", 1000},
        {u"1E-2", 0.01},
        {u"1e", kNaN},
        {u"abc", kNaN},
        {u"12abc", kNaN},
        {u"  -3.5\n", -3.5},
        {u"+4", 4},
        {u"-0", -0.0},
        {u".5", 0.5},
        {u"5.", 5},
        {u".", kNaN},
        {u"+", kNaN},
        {u"1 2", kNaN},
        {u"007", 7},
        {u"Infinity", kInf},
        {u"-Infinity", -kInf},
        {u"+Infinity", kInf},
        {u"infinity", kNaN},
        {u"inf", kNaN},
        {u"NaN", kNaN},
        {u"1e400", kInf},
        {u"-1e400", -kInf},
        {u"1e-400", 0},
        {u"\u3000 42\u00A0", 42},
        {u"12345678901234567890", 12345678901234567890.0},
        {u"0.30000000000000004", 0.1 + 0.2},
        {u"0xFFFFFFFFFFFFFFFFF", 295147905179352825856.0},
        {u"１２", kNaN},  // full-width digits are not digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.text).toUtf8());
        // The String overload and the Value overload must agree on every row.
        EXPECT_TRUE(sameNumber(c.want, rt::toNumber(String(c.text))));
        EXPECT_TRUE(sameNumber(c.want, rt::toNumber(Value(String(c.text)))));
    }
    // A default-constructed String is null rather than empty, yet it also converts to 0.
    EXPECT_EQ(rt::toNumber(String()), 0);
}

// Undefined gives NaN while null gives 0, a difference that callers passing an absent value will
// notice. Objects are reduced to a primitive first.
TEST(ValueTest, ToNumberOfValues) {
    EXPECT_EQ(rt::toNumber(Value(true)), 1);
    EXPECT_EQ(rt::toNumber(Value(false)), 0);
    EXPECT_EQ(rt::toNumber(Value(rt::null)), 0);
    EXPECT_TRUE(std::isnan(rt::toNumber(Value())));
    EXPECT_EQ(rt::toNumber(Value(2.5)), 2.5);
    EXPECT_EQ(rt::toNumber(Value(rt::make<Labelled>(String(u" 17 ")))), 17);
    EXPECT_TRUE(std::isnan(rt::toNumber(Value(rt::make<Labelled>(String(u"[object X]"))))));
    // An array's text is its joined elements, so a single 5 reads as "5" and then as the number 5.
    EXPECT_EQ(rt::toNumber(Value(rt::make<rt::Array>(std::initializer_list<Value>{Value(5)}))), 5);
    // A Date yields its time value, here the 1500 milliseconds it was built with.
    EXPECT_EQ(rt::toNumber(Value(rt::make<rt::Date>(1500.0))), 1500);
}

// The fraction is cut towards zero, then the value is reduced modulo 2^32; toInt32 reads results
// from 2^31 upwards as negative. So -3.9 becomes -3, which is 4294967293 unsigned. NaN and the
// infinities give 0. The reduction must come before any cast, because converting an out-of-range
// double to an integer is undefined in C++. The largest double is a multiple of 2^32 and so gives
// 0.
TEST(ValueTest, ToInt32AndToUint32) {
    const double two32 = 4294967296.0, two31 = 2147483648.0;
    struct Case {
        double d;
        std::int32_t i32;
        std::uint32_t u32;
    } cases[] = {
        {0, 0, 0},
        {-0.0, 0, 0},
        {-1, -1, 4294967295u},
        {two32 + 5, 5, 5},
        {-two32 - 5, -5, 4294967291u},
        {kNaN, 0, 0},
        {kInf, 0, 0},
        {-kInf, 0, 0},
        {3.9, 3, 3},
        {-3.9, -3, 4294967293u},
        {two31, -2147483647 - 1, 2147483648u},
        {two31 - 1, 2147483647, 2147483647u},
        {-two31, -2147483647 - 1, 2147483648u},
        {two32, 0, 0},
        {1e20, 1661992960, 1661992960u},
        {-1e20, -1661992960, 2632974336u},
        {1.7976931348623157e308, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(rt::toInt32(c.d), c.i32);
        EXPECT_EQ(rt::toUint32(c.d), c.u32);
    }
    // Other kinds pass through toNumber first: "0x10" reads as 16, "-1" wraps to 4294967295, and
    // undefined becomes NaN and then 0.
    EXPECT_EQ(rt::toInt32(Value(String(u"0x10"))), 16);
    EXPECT_EQ(rt::toUint32(Value(String(u"-1"))), 4294967295u);
    EXPECT_EQ(rt::toInt32(Value()), 0);
}

// Rounding looks at the exact binary value, not at the short decimal in the source: 1.45 is stored
// slightly low and gives 1.4, 1.35 slightly high and also gives 1.4. True ties grow in magnitude,
// so -2.5 gives -3. A small negative keeps its minus even when it rounds to zero, but -0.0 has
// none. From 1e21 in magnitude the ordinary number text is returned and the digit count is
// ignored.
TEST(ValueTest, ToFixedRoundsTheExactValue) {
    struct Case {
        double d;
        int digits;
        const char16_t* want;
    } cases[] = {
        {1.005, 2, u"1.00"},  // 1.00499999999999989...
        {0.5, 0, u"1"},       // an exact tie goes to the larger n
        {1.5, 0, u"2"},
        {2.5, 0, u"3"},
        {-2.5, 0, u"-3"},
        {1.25, 1, u"1.3"},
        {1.45, 1, u"1.4"},  // 1.4499999999999999555...
        {1.35, 1, u"1.4"},  // 1.3500000000000000888...
        {10.235, 2, u"10.23"},
        {123.456, 2, u"123.46"},
        {1234567.891, 2, u"1234567.89"},
        {0, 2, u"0.00"},
        {-0.0, 2, u"0.00"},
        {-0.001, 2, u"-0.00"},
        {0.000001, 7, u"0.0000010"},
        {7, 0, u"7"},
        {99.995, 2, u"100.00"},  // 99.9950000000000045...
        {0.1, 20, u"0.10000000000000000555"},
        {1e20, 2, u"100000000000000000000.00"},
        {5e-324, 2, u"0.00"},
        {1e21, 2, u"1e+21"},
        {-1e21, 2, u"-1e+21"},
        {kNaN, 2, u"NaN"},
        {kInf, 2, u"Infinity"},
        {-kInf, 0, u"-Infinity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " digits " << c.digits);
        EXPECT_EQ(rt::toFixed(c.d, c.digits).view(), std::u16string_view(c.want));
    }
    // The digit count may be 0 to 20; both ends occur in the table, and their outer neighbours
    // throw.
    EXPECT_THROW(rt::toFixed(1, 21), rt::RangeError);
    EXPECT_THROW(rt::toFixed(1, -1), rt::RangeError);
}

// Both functions read the longest valid prefix and ignore the rest, unlike toNumber; with no valid
// prefix they give NaN, even for empty text. Radix 0 lets the text choose: 16 after "0x",
// otherwise 10, so "010" is ten and not octal. With radix 2, "102" stops at the 2 and gives binary
// 10, which is 2. A radix out of range gives NaN here, where numberToString throws.
TEST(ValueTest, ParseIntAndParseFloat) {
    struct IntCase {
        const char16_t* text;
        int radix;
        double want;
    } ints[] = {
        {u"42px", 0, 42},
        {u"  -12", 0, -12},
        {u"+7", 0, 7},
        {u"010", 0, 10},
        {u"1.9", 0, 1},
        {u"0x1A", 0, 26},
        {u"0x1A", 16, 26},
        {u"0x1A", 10, 0},
        {u"-0x10", 0, -16},
        {u"ff", 16, 255},
        {u"z", 36, 35},
        {u"102", 2, 2},
        {u"12", 1, kNaN},
        {u"12", 37, kNaN},
        {u"abc", 0, kNaN},
        {u"", 0, kNaN},
        {u"-", 0, kNaN},
        {u"0x", 0, kNaN},
        {u"-0", 0, -0.0},
        {u"1e3", 0, 1},
        {u"12345678901234567890", 0, 12345678901234567890.0},
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE(testing::Message() << String(c.text).toUtf8() << " radix " << c.radix);
        EXPECT_TRUE(sameNumber(c.want, rt::parseInt(String(c.text), c.radix)));
    }
    // An unfinished exponent is dropped, so "1e+" is 1. Hex is not known here: "0x10" stops at the
    // x and gives 0.
    struct FloatCase {
        const char16_t* text;
        double want;
    } floats[] = {
        {u"3.5abc", 3.5}, {u" .5", 0.5},   {u"1e3x", 1000}, {u"1e", 1},   {u"1e+", 1},
        {u"-Infinityx", -kInf}, {u"0x10", 0}, {u"x", kNaN}, {u"", kNaN}, {u"-.5e-1", -0.05},
    };
    for (const FloatCase& c : floats) {
        SCOPED_TRACE(String(c.text).toUtf8());
        EXPECT_TRUE(sameNumber(c.want, rt::parseFloat(String(c.text))));
    }
}

// Ties go towards positive infinity, so -2.5 gives -2. Adding 0.5 in double arithmetic and
// flooring is not enough: 0.49999999999999994 + 0.5 rounds to 1, and 4503599627370497 + 0.5 rounds
// to the next even integer, yet the results must be 0 and the unchanged input. Inputs from -0.5 up
// to -0.0 must give -0.0, a sign that the floor of the sum would lose.
TEST(ValueTest, JsRoundIsFloorOfXPlusHalf) {
    struct Case {
        double x, want;
    } cases[] = {
        {2.5, 3},   {-2.5, -2}, {1.4999, 1},  {-0.4, -0.0}, {-0.6, -1}, {0.49999999999999994, 0},
        {-0.3, -0.0}, {-0.5, -0.0}, {-0.0, -0.0}, {0.0, 0.0}, {0.3, 0.0}, {-0.50000000000000011, -1},
        {4503599627370497.0, 4503599627370497.0}, {kInf, kInf}, {-kInf, -kInf}, {kNaN, kNaN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_TRUE(sameNumber(c.want, rt::jsRound(c.x)));
    }
    EXPECT_TRUE(rt::isNaN(kNaN));
    EXPECT_FALSE(rt::isNaN(kInf));
}

// Text is judged by length alone and never parsed, so "false", "0" and a single blank are all
// true. An object is true whatever its text, which is why obj carries an empty label.
TEST(ValueTest, ToBoolean) {
    auto obj = rt::make<Labelled>(String(u""));
    struct Case {
        Value v;
        bool want;
    } cases[] = {
        {Value(), false},          {Value(rt::null), false},  {Value(false), false},
        {Value(0), false},         {Value(-0.0), false},      {Value(kNaN), false},
        {Value(String(u"")), false}, {Value(String()), false},
        {Value(true), true},       {Value(-1), true},         {Value(kInf), true},
        {Value(String(u"false")), true}, {Value(String(u"0")), true}, {Value(String(u" ")), true},
        {Value(obj), true},        {Value(rt::make<rt::Array>()), true},
    };
    for (const Case& c : cases) {
        // Several rows share a trace label: 0, -0.0 and the text "0" all print as 0, and the null
        // text prints as null.
        SCOPED_TRACE(rt::toString(c.v).toUtf8());
        EXPECT_EQ(rt::toBoolean(c.v), c.want);
    }
}

// toString turns undefined and null into words, while toStringOrNull turns both into a null
// String. Empty text stays empty in the second form, so callers can tell it from an absent value.
TEST(ValueTest, ToStringAndToStringOrNull) {
    EXPECT_EQ(rt::toString(Value()), String(u"undefined"));
    EXPECT_EQ(rt::toString(Value(rt::null)), String(u"null"));
    EXPECT_EQ(rt::toString(Value(true)), String(u"true"));
    EXPECT_EQ(rt::toString(Value(false)), String(u"false"));
    EXPECT_EQ(rt::toString(Value(1001.0)), String(u"1001"));
    EXPECT_EQ(rt::toString(Value(String(u"船"))), String(u"船"));
    // A Value built from a null String counts as null, hence the word "null" and not an empty
    // text.
    EXPECT_EQ(rt::toString(Value(String())), String(u"null"));
    EXPECT_EQ(rt::toString(Value(rt::make<Labelled>(String(u"label")))), String(u"label"));
    EXPECT_TRUE(rt::toStringOrNull(Value()).isNull());
    EXPECT_TRUE(rt::toStringOrNull(Value(rt::null)).isNull());
    EXPECT_EQ(rt::toStringOrNull(Value(String(u""))), String(u""));
    EXPECT_EQ(rt::toStringOrNull(Value(3)), String(u"3"));
}

TEST(ValueTest, LooseAndStrictEquality) {
    // Same text but two objects: the pair shows that objects compare by identity, while objA and
    // objA2 below refer to one object and are equal.
    auto a = rt::make<Labelled>(String(u"1"));
    auto b = rt::make<Labelled>(String(u"1"));
    Value objA(a), objA2(a), objB(b);
    // Loose equality pairs null and undefined with each other and with no number, boolean,
    // non-null text or object in the table. Otherwise booleans become numbers, text facing a
    // number is parsed, and an object facing a primitive is replaced by its text. So "true"
    // differs from true, as NaN differs from 1. Two texts compare unit by unit without parsing,
    // hence "1" differs from "01" though both equal 1.
    struct Case {
        const char* what;
        Value x, y;
        bool loose, strict;
    } cases[] = {
        {"null == undefined", Value(rt::null), Value(), true, false},
        {"null == null", Value(rt::null), Value(rt::null), true, true},
        {"null text is null", Value(String()), Value(rt::null), true, true},
        {"null != 0", Value(rt::null), Value(0), false, false},
        {"undefined != \"\"", Value(), Value(String(u"")), false, false},
        {"null != false", Value(rt::null), Value(false), false, false},
        {"1 == \"1\"", Value(1), Value(String(u"1")), true, false},
        {"1 == \"01\"", Value(1), Value(String(u"01")), true, false},
        {"\"1\" != \"01\"", Value(String(u"1")), Value(String(u"01")), false, false},
        {"0 == \"\"", Value(0), Value(String(u"")), true, false},
        {"0 == \" \\n\"", Value(0), Value(String(u" \n")), true, false},
        {"16 == \"0x10\"", Value(16), Value(String(u"0x10")), true, false},
        {"true == 1", Value(true), Value(1), true, false},
        {"false == 0", Value(false), Value(0), true, false},
        {"true != 2", Value(true), Value(2), false, false},
        {"true == \"1\"", Value(true), Value(String(u"1")), true, false},
        {"\"true\" != true", Value(String(u"true")), Value(true), false, false},
        {"NaN != NaN", Value(kNaN), Value(kNaN), false, false},
        {"NaN != \"NaN\"", Value(kNaN), Value(String(u"NaN")), false, false},
        {"+0 == -0", Value(0.0), Value(-0.0), true, true},
        {"texts by units", Value(String(u"中文")), Value(String(u"中文")), true, true},
        {"object is itself", objA, objA2, true, true},
        {"objects by identity", objA, objB, false, false},
        {"object == its text", objA, Value(String(u"1")), true, false},
        {"object == number of its text", Value(1), objB, true, false},
        {"object == true via its text", objA, Value(true), true, false},
        {"object != null", objA, Value(rt::null), false, false},
        {"object != undefined", Value(), objA, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row runs in both orders, since equality must not depend on which side needs
        // converting.
        EXPECT_EQ(rt::looseEquals(c.x, c.y), c.loose);
        EXPECT_EQ(rt::looseEquals(c.y, c.x), c.loose);
        EXPECT_EQ(rt::strictEquals(c.x, c.y), c.strict);
        EXPECT_EQ(rt::strictEquals(c.y, c.x), c.strict);
    }
}

TEST(ValueTest, ToPrimitiveAndTypeNames) {
    auto obj = rt::make<Labelled>(String(u"x"));
    Value prim = rt::toPrimitive(Value(obj));
    // A fatal check, because asString throws on any other kind.
    ASSERT_TRUE(prim.isString());
    EXPECT_EQ(prim.asString(), String(u"x"));
    EXPECT_TRUE(rt::toPrimitive(Value(3)).isNumber());

    // A whole number within the signed 32-bit range is named "int", even when given as a double.
    // -2147483648 is the lowest such value, and 2147483648 is one past the highest, so it is a
    // "Number".
    EXPECT_EQ(rt::typeNameOf(Value(5)), String(u"int"));
    EXPECT_EQ(rt::typeNameOf(Value(-2147483648.0)), String(u"int"));
    EXPECT_EQ(rt::typeNameOf(Value(2147483648.0)), String(u"Number"));
    EXPECT_EQ(rt::typeNameOf(Value(5.5)), String(u"Number"));
    EXPECT_EQ(rt::typeNameOf(Value(kNaN)), String(u"Number"));
    EXPECT_EQ(rt::typeNameOf(Value(String(u""))), String(u"String"));
    EXPECT_EQ(rt::typeNameOf(Value(true)), String(u"Boolean"));
    EXPECT_EQ(rt::typeNameOf(Value(rt::null)), String(u"null"));
    EXPECT_EQ(rt::typeNameOf(Value()), String(u"void"));
    EXPECT_EQ(rt::typeNameOf(Value(rt::make<rt::Array>())), String(u"Array"));
}

// Accessors never convert: s holds "3", which toNumber would accept, but asNumber throws.
TEST(ValueTest, KindAccessorsRefuseTheWrongKind) {
    Value n(3), s(String(u"3")), b(true);
    EXPECT_EQ(n.asNumber(), 3);
    EXPECT_EQ(s.asString(), String(u"3"));
    EXPECT_TRUE(b.asBoolean());
    EXPECT_THROW(n.asBoolean(), rt::TypeError);
    EXPECT_THROW(s.asNumber(), rt::TypeError);
    EXPECT_THROW(b.asString(), rt::TypeError);
    EXPECT_THROW(Value().asObject(), rt::TypeError);
    // A null reference is stored as null, so a Value of object kind is not made from it.
    EXPECT_TRUE(Value(rt::Ref<rt::Object>()).isNull());
}

TEST(ValueTest, ErrorsCarryNameMessageAndId) {
    rt::TypeError e(String(u"bad"), 1034);
    EXPECT_EQ(e.name(), String(u"TypeError"));
    EXPECT_EQ(e.message(), String(u"bad"));
    EXPECT_EQ(e.errorID(), 1034);
    EXPECT_EQ(e.toString(), String(u"TypeError: bad"));
    // what() is the same text in UTF-8. With no message the colon is left out too, as the bare
    // Error below shows.
    EXPECT_STREQ(e.what(), "TypeError: bad");
    EXPECT_EQ(rt::Error().toString(), String(u"Error"));
    // The bytes are spelled out so that the expected text does not depend on the compiler's narrow
    // character set.
    EXPECT_STREQ(rt::RangeError(String(u"范围")).what(), "RangeError: \xE8\x8C\x83\xE5\x9B\xB4");

    rt::Ref<rt::Object> nothing;
    // Dereferencing a null Ref must throw instead of crashing. A try block is used because the
    // message and id of the caught error are checked as well.
    try {
        nothing->toString();
        ADD_FAILURE() << "no throw";
    } catch (const rt::TypeError& err) {
        EXPECT_EQ(err.message(), String(rt::messages::nullReference));
        EXPECT_EQ(err.errorID(), 1009);
    }
}

// A value may take a value that only its own old content holds (a member of the object it
// refers to); copies, moves and swaps carry every kind whole.
TEST(ValueTest, AssignmentCopyAndSwapKeepEveryKind) {
    {
        auto holder = rt::make<rt::DynObject>();
        holder->set(u"inner", Value(String(u"kept")));
        Value v(holder);
        holder.reset();  // v alone holds the object
        // This assignment releases the object that the new content came from, so Value must secure
        // the new content before letting go of the old.
        v = v.asObject()->dynamicMembers()->get(u"inner");
        EXPECT_EQ(v.asString(), String(u"kept"));
        Value w(String(u"text"));
        // Moving a value onto itself must leave its content in place.
        w = std::move(w);
        EXPECT_EQ(w.asString(), String(u"text"));
    }
    const auto obj = rt::make<Labelled>(String(u"o"));
    // One value of each kind, giving 36 ordered pairs, each kind with itself included. NaN would
    // not do here, as strictEquals rejects it even against itself.
    const Value kinds[] = {Value(), Value(rt::null), Value(true), Value(2.5), Value(String(u"s")), Value(obj)};
    for (const Value& a : kinds) {
        for (const Value& b : kinds) {
            Value x(a), y(b);
            swap(x, y);
            EXPECT_TRUE(rt::strictEquals(x, b));
            EXPECT_TRUE(rt::strictEquals(y, a));
            // After the swap x holds b and y holds a, so z starts as b and is then overwritten
            // with a. That makes each kind replace every other, and the move into m must carry a
            // on.
            Value z(x);
            z = y;
            EXPECT_EQ(z.kind(), a.kind());
            Value m(std::move(z));
            EXPECT_TRUE(rt::strictEquals(m, a));
        }
    }
    // A higher count would mean that some copy was never released, a lower one that a reference
    // was dropped twice.
    EXPECT_EQ(obj.shared().use_count(), 2);  // this test's and kinds' own
}
