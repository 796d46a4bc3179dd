#pragma once
// The dynamic value at the seams (JSON, attributes, event payloads, the store, keys):
// undefined | null | Boolean | Number (double) | String | object reference.
// Conversions and equalities are explicit, with ECMAScript semantics; Value has no operator==.
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "rt/Object.h"
#include "rt/String.h"

namespace rt {

struct Undefined {};
struct Null {};
inline constexpr Undefined undefined{};
inline constexpr Null null{};

class Value {
public:
    enum class Kind : std::uint8_t { Undefined, Null, Boolean, Number, String, Object };

    Value() : kind_(Kind::Undefined), raw_{} {}
    Value(Undefined) : kind_(Kind::Undefined), raw_{} {}
    Value(Null) : kind_(Kind::Null), raw_{} {}
    Value(std::nullptr_t) : kind_(Kind::Null), raw_{} {}
    Value(bool b) : kind_(Kind::Boolean), raw_{} { b_ = b; }
    template <class N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool> &&
                                            !std::is_same_v<N, char16_t>, int> = 0>
    Value(N n) : kind_(Kind::Number), raw_{} { d_ = static_cast<double>(n); }
    Value(const String& s) : kind_(Kind::String), s_(s) {}
    Value(String&& s) : kind_(Kind::String), s_(std::move(s)) {}
    Value(const char16_t* s) : kind_(Kind::String), s_(s) {}
    // An object reference; a null Ref becomes the null value.
    template <class T, std::enable_if_t<std::is_base_of_v<Object, T>, int> = 0>
    Value(const Ref<T>& r) : kind_(Kind::Null), raw_{} {
        if (r) {
            new (&o_) Ref<Object>(r);
            kind_ = Kind::Object;
        }
    }
    // A reference held through an interface (an abstract class that is not an Object): the
    // object behind it, or null when it is not an Object.
    template <class T, std::enable_if_t<!std::is_base_of_v<Object, T> && std::is_polymorphic_v<T>, int> = 0>
    Value(const Ref<T>& r) : kind_(Kind::Null), raw_{} {
        Ref<Object> o(std::dynamic_pointer_cast<Object>(r.shared()));
        if (o) {
            new (&o_) Ref<Object>(std::move(o));
            kind_ = Kind::Object;
        }
    }
    // A reference made when first read (rt::LazyRef): the object it reads as.
    template <class L, std::enable_if_t<L::isLazyRef, int> = 0>
    Value(const L& l) : Value(l.ref()) {}
    Value(const char*) = delete;  // use u"…" or String::fromUtf8

    Value(const Value& o) : kind_(o.kind_), raw_{} { copyPayload(o); }
    Value(Value&& o) noexcept : kind_(o.kind_), raw_{} { movePayload(o); }
    // Assignments go through a copy, so a value may take one that its old content holds.
    Value& operator=(const Value& o) {
        if (this != &o) {
            Value t(o);
            destroyPayload();
            kind_ = t.kind_;
            movePayload(t);
        }
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        if (this != &o) {
            Value t(std::move(o));
            destroyPayload();
            kind_ = t.kind_;
            movePayload(t);
        }
        return *this;
    }
    ~Value() { destroyPayload(); }
    // Exchanges two values in place: a text is one pointer and a reference two, neither tied to
    // where it lies, so their bytes change places.
    friend void swap(Value& a, Value& b) noexcept {
        std::swap(a.kind_, b.kind_);
        std::swap(a.raw_, b.raw_);
    }

    Kind kind() const { return kind_; }
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    // null or undefined
    bool isNullish() const { return kind() <= Kind::Null; }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isString() const { return kind() == Kind::String; }
    bool isObject() const { return kind() == Kind::Object; }

    // Direct access; the caller has checked the kind (a wrong kind throws TypeError).
    bool asBoolean() const;
    double asNumber() const;
    const String& asString() const;
    const Ref<Object>& asObject() const;

    // The object taken as T; null when this is not an object of class T.
    template <class T>
    Ref<T> as() const {
        if (!isObject()) return Ref<T>();
        return rt::as<T>(o_);
    }
    template <class T>
    bool is() const { return static_cast<bool>(as<T>()); }

private:
    // A tagged union: a move takes the text or reference and leaves the source's one null (as a
    // moved-from String or Ref is), with its kind unchanged; the plain kinds copy their bytes.
    // A copy or move clears the bytes before it places the payload, as the plain kinds do.
    void copyPayload(const Value& o) {
        switch (kind_) {
            case Kind::String: new (&s_) String(o.s_); break;
            case Kind::Object: new (&o_) Ref<Object>(o.o_); break;
            default: raw_ = o.raw_; break;  // the plain kinds: their bytes
        }
    }
    void movePayload(Value& o) noexcept {
        switch (kind_) {
            case Kind::String: new (&s_) String(std::move(o.s_)); break;
            case Kind::Object: new (&o_) Ref<Object>(std::move(o.o_)); break;
            default: raw_ = o.raw_; break;  // the plain kinds: their bytes
        }
    }
    void destroyPayload() noexcept {
        if (kind_ == Kind::String) s_.~String();
        else if (kind_ == Kind::Object) o_.~Ref<Object>();
    }

    struct Raw {
        void* words[2];
    };
    Kind kind_;
    union {
        Raw raw_;
        bool b_;
        double d_;
        String s_;
        Ref<Object> o_;
    };
};

// ECMAScript conversions.
bool toBoolean(const Value& v);
double toNumber(const Value& v);
double toNumber(const String& s);
std::int32_t toInt32(double d);
std::uint32_t toUint32(double d);
inline std::int32_t toInt32(const Value& v) { return toInt32(toNumber(v)); }
inline std::uint32_t toUint32(const Value& v) { return toUint32(toNumber(v)); }
// Text form: numbers by Number::toString, "true"/"false", "null", "undefined", objects by toString().
String toString(const Value& v);
// As toString, but null and undefined stay a null text (the typed String slot rule).
String toStringOrNull(const Value& v);
String numberToString(double d);
// Number::toString(radix) for radix 2..36 (integers exact; fractions approximated).
String numberToString(double d, int radix);
// Number::toFixed: digits 0..20; ties go away from zero; |d| >= 1e21 gives toString.
String toFixed(double d, int digits);
// parseInt(text, radix): optional sign, "0x" hex when radix is 0 or 16; NaN when no digit.
double parseInt(const String& s, int radix = 0);
// parseFloat(text)
double parseFloat(const String& s);
// Math.round: floor(x + 0.5), a zero result with the sign of x.
double jsRound(double x);
bool isNaN(double d);
// The primitive of an object for comparisons: its toString() text.
Value toPrimitive(const Value& v);

// == and ===
bool looseEquals(const Value& a, const Value& b);
bool strictEquals(const Value& a, const Value& b);

// "typeof"-like class name used by descriptions: "int" for an integral Number in int32 range,
// "Number", "String", "Boolean", "null", "void", or the object's short class name.
String typeNameOf(const Value& v);

}  // namespace rt
