#pragma once
// Reflection and classes by name. Each class registers once, in its own .cpp, a table built
// from member pointers:
//
//   // Ship.h
//   class ShipSimpleVO : public rt::Object {
//       RT_CLASS(ShipSimpleVO, rt::Object)
//   public:
//       std::uint32_t ship_id = 0;
//       rt::String name;
//       rt::Value hashMapKey() const;
//   };
//   // Ship.cpp
//   RT_DEFINE_CLASS(ShipSimpleVO, "game.vo.shipyard.ShipSimpleVO") {
//       c.var(u"ship_id", &ShipSimpleVO::ship_id)
//        .var(u"name", &ShipSimpleVO::name)
//        .getter(u"hashMapKey", &ShipSimpleVO::hashMapKey)
//        .constructible();
//   }
//
// RT_CLASS names the base, and the table takes it from there; a class used by reflection
// (rt::Registered<T>) must have its own RT_CLASS, which the compiler checks.
//
// The one table serves every by-name use: copying reply rows into value objects, dressing
// objects from attributes, sortOn, JSON output, deep copies, descriptions, tween targets and
// creation by name.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "rt/Error.h"
#include "rt/LazyRef.h"
#include "rt/Value.h"

namespace rt {

class Array;
class DynObject;

struct MemberInfo {
    enum class Kind : std::uint8_t { Variable, Accessor };
    String name;
    Kind kind = Kind::Variable;
    bool readable = true;
    bool writable = true;
    // Hidden members (backing fields) are reachable by name but not enumerated.
    bool hidden = false;
    // The declared type name: "int", "uint", "Number", "String", "Boolean", "Array", "*",
    // or a class's qualified name "pkg::Name".
    String typeName() const;

    std::function<Value(const Object&)> get;
    // Converts to the declared type; a wrong object type throws TypeError.
    std::function<void(Object&, const Value&)> set;

    String primitiveType_;                       // set for primitive kinds
    const class ClassInfo& (*classOf_)() = nullptr;  // set for class-typed members
};

class ClassInfo {
public:
    using Factory = std::function<Ref<Object>()>;

    explicit ClassInfo(const String& dottedName);

    // "game.vo.shipyard.ShipSimpleVO"
    const String& name() const { return name_; }
    // "game.vo.shipyard::ShipSimpleVO" (a top-level class: just its name)
    const String& qualifiedName() const { return parts().qualified; }
    // "ShipSimpleVO"
    const String& shortName() const { return parts().shortName; }
    // "game.vo.shipyard" ("" for a top-level class)
    const String& packageName() const { return parts().package; }

    const ClassInfo* base() const { return base_; }
    const std::vector<const ClassInfo*>& interfaces() const { return interfaces_; }
    bool isDynamic() const { return dynamic_; }
    bool isInterface() const { return interface_; }
    // This class, one of its bases, or an interface of any of them.
    bool isA(const ClassInfo& other) const;

    // Inherited then own members: variables first, then accessors, each in declaration order.
    // Hidden members are left out.
    const std::vector<const MemberInfo*>& members() const;
    // Any member by name, hidden ones included; null when there is none. A derived class's
    // member hides an inherited one of the same name. Looked up in a table by name, made on
    // first use and made again after any class gains a member or a base.
    const MemberInfo* findMember(const String& name) const;

    bool constructible() const { return static_cast<bool>(factory_); }
    // A new instance; null without a factory or when the constructor throws.
    Ref<Object> create() const;

    // The class's one instance (its static instance, made on first access by the class), for
    // classes that keep one and say so in their description (ClassBuilder::staticInstance).
    bool hasStaticInstance() const { return static_cast<bool>(instance_); }
    // That instance; null for a class without one or when making it throws.
    Ref<Object> staticInstance() const;

    // A class C++ code defines knows its C++ type: isNativeInstance(o) tells whether o is an
    // object of that type (or of a type derived from it). A class defined at run time has no
    // C++ type, and no object is a native instance of it.
    bool hasNativeType() const { return nativeCheck_ != nullptr; }
    bool isNativeInstance(const Object& o) const { return nativeCheck_ && nativeCheck_(o); }

    // Used by ClassBuilder and by runtime-defined classes (asset symbols).
    void setBase(const ClassInfo* base);
    void addInterface(const ClassInfo* i) { interfaces_.push_back(i); }
    void setDynamic(bool d) { dynamic_ = d; }
    void setInterface(bool i) { interface_ = i; }
    void setFactory(Factory f) { factory_ = std::move(f); }
    void setStaticInstance(Factory f) { instance_ = std::move(f); }
    void setNativeCheck(bool (*check)(const Object&)) { nativeCheck_ = check; }
    MemberInfo& addMember(MemberInfo m);

private:
    friend class ClassRegistry;
    // Same name, base and interfaces (by name), members (name, kind, declared type, access,
    // hidden), dynamic and interface flags, and constructibility.
    bool sameShapeAs(const ClassInfo& other) const;

    // The parts of the name, made on first use (thousands of run-time classes are defined and
    // only some are ever asked for them).
    struct Parts {
        String qualified, shortName, package;
    };
    const Parts& parts() const;

    String name_;
    mutable std::unique_ptr<Parts> parts_;
    const ClassInfo* base_ = nullptr;
    std::vector<const ClassInfo*> interfaces_;
    bool dynamic_ = false;
    bool interface_ = false;
    Factory factory_;
    Factory instance_;
    bool (*nativeCheck_)(const Object&) = nullptr;
    std::vector<std::unique_ptr<MemberInfo>> own_;
    mutable std::vector<const MemberInfo*> all_;
    mutable bool allBuilt_ = false;
    // findMember's table: every member of the class and its bases by name.
    struct NameIndex;
    struct NameIndexDeleter {
        void operator()(NameIndex* index) const noexcept;
    };
    mutable std::unique_ptr<NameIndex, NameIndexDeleter> index_;
    mutable std::uint64_t indexGeneration_ = 0;
    const NameIndex& nameIndex() const;
};

// The process-wide table of classes by name. Names are dotted ("a.b.C"); "a.b::C" is accepted
// too. The first definition of a name wins: a later one of the same shape is taken silently, a
// disagreeing one is logged and ignored.
//
// Classes C++ code defines (RT_DEFINE_CLASS) are entered before main and stay for the whole
// run. define() enters a class made at run time (an asset library's symbols); such a name lasts
// until the next Singletons::reset(), so every test starts with the C++ classes alone. The
// caller keeps a run-time ClassInfo alive while its name is defined.
class ClassRegistry {
public:
    // False when the name was taken (the earlier definition stays; a disagreeing one is logged).
    static bool define(const ClassInfo& info);
    // The same without judging a taken name: the caller judges (the asset registry does).
    static bool defineIfFree(const ClassInfo& info);
    static const ClassInfo* find(const String& name);
    static Ref<Object> create(const String& name);  // null on a miss or a failing constructor
    // Every defined class, in definition order.
    static std::vector<const ClassInfo*> all();

private:
    friend struct ClassRegistrar;
    static void defineNative(const ClassInfo& info);
};

// getDefinitionByName: the class of that name in the current domain (rt/ApplicationDomain.h);
// null on a miss (ApplicationDomain::getDefinition is the throwing form).
const ClassInfo* getDefinitionByName(const String& name);
// "pkg::Name" of a value: the qualified class name of an object, "int" for an integral
// number in int32 range, "Number", "String", "Boolean", "null", "void".
String getQualifiedClassName(const Value& v);

// By-name access on any object (dynamic members of DynObject and of dynamic classes included).
// get: a missing member of a sealed class throws ReferenceError; write-only likewise.
Value getProperty(const Object& o, const String& name);
// set: converts to the declared type; missing on a sealed class or read-only: ReferenceError;
// a wrong object type: TypeError.
void setProperty(Object& o, const String& name, const Value& v);
bool hasProperty(const Object& o, const String& name);
// Value-level forms: reading a member of null/undefined throws the null-reference TypeError.
Value getProperty(const Value& target, const String& name);

// ---- declared-type traits ------------------------------------------------------------

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type { using element = T; };
template <class T, Ref<T> (*Make)(const Value&)>
struct IsRef<LazyRef<T, Make>> : std::true_type { using element = T; };

[[noreturn]] void throwCoercion(const Value& v, const String& typeName);

template <class M, class = void>
struct TypeTraits;

template <> struct TypeTraits<double> {
    static String name() { return u"Number"; }
    static double from(const Value& v) { return toNumber(v); }
    static Value to(double d) { return Value(d); }
};
template <> struct TypeTraits<float> {
    static String name() { return u"Number"; }
    static float from(const Value& v) { return static_cast<float>(toNumber(v)); }
    static Value to(float d) { return Value(static_cast<double>(d)); }
};
template <> struct TypeTraits<std::int32_t> {
    static String name() { return u"int"; }
    static std::int32_t from(const Value& v) { return toInt32(v); }
    static Value to(std::int32_t d) { return Value(d); }
};
template <> struct TypeTraits<std::uint32_t> {
    static String name() { return u"uint"; }
    static std::uint32_t from(const Value& v) { return toUint32(v); }
    static Value to(std::uint32_t d) { return Value(d); }
};
// Sums of money and goods: 64-bit, declared as Number; NaN and infinities give 0.
template <> struct TypeTraits<std::int64_t> {
    static String name() { return u"Number"; }
    static std::int64_t from(const Value& v) {
        double d = toNumber(v);
        if (!std::isfinite(d)) return 0;
        if (d >= 9.2e18) return INT64_MAX;
        if (d <= -9.2e18) return INT64_MIN;
        return static_cast<std::int64_t>(d);
    }
    static Value to(std::int64_t d) { return Value(static_cast<double>(d)); }
};
template <> struct TypeTraits<bool> {
    static String name() { return u"Boolean"; }
    static bool from(const Value& v) { return toBoolean(v); }
    static Value to(bool b) { return Value(b); }
};
template <> struct TypeTraits<String> {
    static String name() { return u"String"; }
    static String from(const Value& v) { return toStringOrNull(v); }
    static Value to(const String& s) { return s.isNull() ? Value(null) : Value(s); }
};
template <> struct TypeTraits<Value> {
    static String name() { return u"*"; }
    static Value from(const Value& v) { return v; }
    static Value to(const Value& v) { return v; }
};
template <class T>
struct TypeTraits<Ref<T>> {
    static const ClassInfo& classOf() { return T::staticClassInfo(); }
    static Ref<T> from(const Value& v) {
        if (v.isNullish()) return Ref<T>();
        Ref<T> r = v.as<T>();
        if (!r) throwCoercion(v, T::staticClassInfo().qualifiedName());
        return r;
    }
    static Value to(const Ref<T>& r) { return Value(r); }
};
// A member made when first read: read as its object (made then), set as a Ref.
template <class T, Ref<T> (*Make)(const Value&)>
struct TypeTraits<LazyRef<T, Make>> : TypeTraits<Ref<T>> {};

template <class M>
using Bare = std::remove_cvref_t<M>;

template <class M>
void fillType(MemberInfo& m) {
    if constexpr (IsRef<Bare<M>>::value) {
        m.classOf_ = &TypeTraits<Bare<M>>::classOf;
    } else {
        m.primitiveType_ = TypeTraits<Bare<M>>::name();
    }
}

// ---- the builder ---------------------------------------------------------------------

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class I>
    ClassBuilder& implements() {
        static_assert(std::is_base_of_v<I, T>);
        info_.addInterface(&I::staticClassInfo());
        return *this;
    }
    ClassBuilder& dynamic() {
        info_.setDynamic(true);
        return *this;
    }
    ClassBuilder& constructible() {
        if constexpr (std::is_default_constructible_v<T>)
            info_.setFactory([] { return Ref<Object>(make<T>()); });
        return *this;
    }
    ClassBuilder& factory(ClassInfo::Factory f) {
        info_.setFactory(std::move(f));
        return *this;
    }
    // The class keeps one instance, given by its static instance() (which makes it on first
    // access): ClassInfo::staticInstance() reaches it by the class's name.
    ClassBuilder& staticInstance() {
        info_.setStaticInstance([] { return Ref<Object>(T::instance()); });
        return *this;
    }

    // A public variable (declared type deduced from the field's C++ type).
    template <class M, class C>
    ClassBuilder& var(const String& name, M C::*field) {
        static_assert(std::is_base_of_v<C, T>);
        MemberInfo m;
        m.name = name;
        m.kind = MemberInfo::Kind::Variable;
        fillType<M>(m);
        m.get = [field](const Object& o) { return TypeTraits<M>::to(cast(o).*field); };
        m.set = [field](Object& o, const Value& v) { cast(o).*field = TypeTraits<M>::from(v); };
        last_ = &info_.addMember(std::move(m));
        return *this;
    }
    // A variable reachable by name but not enumerated (backing fields such as "_info").
    template <class M, class C>
    ClassBuilder& hiddenVar(const String& name, M C::*field) {
        var(name, field);
        last_->hidden = true;
        return *this;
    }
    // A read-only accessor.
    template <class R, class C>
    ClassBuilder& getter(const String& name, R (C::*get)() const) {
        MemberInfo m;
        m.name = name;
        m.kind = MemberInfo::Kind::Accessor;
        m.writable = false;
        fillType<R>(m);
        m.get = [get](const Object& o) { return TypeTraits<Bare<R>>::to((cast(o).*get)()); };
        last_ = &info_.addMember(std::move(m));
        return *this;
    }
    // A read-write accessor.
    template <class R, class C, class A, class C2>
    ClassBuilder& accessor(const String& name, R (C::*get)() const, void (C2::*set)(A)) {
        getter(name, get);
        last_->writable = true;
        last_->set = [set](Object& o, const Value& v) { (cast(o).*set)(TypeTraits<Bare<A>>::from(v)); };
        return *this;
    }
    // A write-only accessor.
    template <class A, class C>
    ClassBuilder& setter(const String& name, void (C::*set)(A)) {
        MemberInfo m;
        m.name = name;
        m.kind = MemberInfo::Kind::Accessor;
        m.readable = false;
        fillType<A>(m);
        m.set = [set](Object& o, const Value& v) { (cast(o).*set)(TypeTraits<Bare<A>>::from(v)); };
        last_ = &info_.addMember(std::move(m));
        return *this;
    }
    // Overrides the declared type name of the last member (e.g. a Value field declared "Object").
    ClassBuilder& declaredAs(const String& typeName) {
        if (last_) {
            last_->primitiveType_ = typeName;
            last_->classOf_ = nullptr;
        }
        return *this;
    }

    // The T an object is (std::bad_cast when it is none). A member declared by a base class is
    // read on objects of a derived one: a class is never a virtual base, so the cast remembers
    // where the last type had its T (rt/Object.h).
    static T& cast(Object& o) {
        if (T* p = detail::exactly<T>(&o)) return *p;
        if constexpr (std::is_base_of_v<Object, T>) {
            if (T* p = detail::rememberedCast<T>(&o)) return *p;
            throw std::bad_cast();
        } else {
            return dynamic_cast<T&>(o);
        }
    }
    static const T& cast(const Object& o) { return cast(const_cast<Object&>(o)); }

private:
    ClassInfo& info_;
    MemberInfo* last_ = nullptr;
};

// A class that registers itself: its own RT_CLASS (or RT_INTERFACE) declared Self as itself.
// A class that forgot it inherits its base's Self and fails this test, so reflection never
// silently treats it as its base.
template <class T>
concept Registered = requires { typename T::Self; } && std::is_same_v<typename T::Self, T>;

// Builds a class table once; used by RT_DEFINE_CLASS. The base comes from the class's own
// RT_CLASS(T, Base) declaration, so it is never restated.
template <class T>
const ClassInfo& buildClass(const char16_t* dottedName, void (*describe)(ClassBuilder<T>&)) {
    static_assert(Registered<T>, "the class body needs RT_CLASS(T, Base) or RT_INTERFACE(T)");
    auto* info = new ClassInfo(String(dottedName));  // lives for the whole run
    if constexpr (std::is_base_of_v<Object, T>) {
        if constexpr (!std::is_same_v<T, Object>) {
            using B = typename T::Super;
            static_assert(std::is_base_of_v<B, T>, "RT_CLASS names a class that is not a base");
            static_assert(Registered<B>, "the base of a registered class must register itself");
            info->setBase(&B::staticClassInfo());
        }
    } else {
        info->setInterface(true);
        if constexpr (!std::is_void_v<typename T::Super>) info->addInterface(&T::Super::staticClassInfo());
    }
    info->setNativeCheck([](const Object& o) {
        if constexpr (std::is_same_v<T, Object>) return true;
        else return dynamic_cast<const T*>(&o) != nullptr;
    });
    ClassBuilder<T> builder(*info);
    describe(builder);
    return *info;
}

// The static registrar RT_DEFINE_CLASS places beside each class.
struct ClassRegistrar {
    explicit ClassRegistrar(const ClassInfo& (*get)()) { ClassRegistry::defineNative(get()); }
};

}  // namespace rt

#define RT_PP_CAT_(a, b) a##b
#define RT_PP_CAT(a, b) RT_PP_CAT_(a, b)

// In the class body of an Object subclass, naming its base (the first Object base; interfaces
// are listed with implements<I>() in the description). Leaves the access public.
#define RT_CLASS(T, Base)                                                           \
public:                                                                             \
    using Self = T;                                                                 \
    using Super = Base;                                                             \
    static const ::rt::ClassInfo& staticClassInfo();                                \
    static void describeClass(::rt::ClassBuilder<T>& c);                            \
    const ::rt::ClassInfo& classInfo() const override { return staticClassInfo(); }

// In the body of an interface (an abstract class that is not an Object), with the interface it
// extends when there is one: RT_INTERFACE(IConfig) or RT_INTERFACE(IWindow, IModule).
#define RT_INTERFACE_1_(T) RT_INTERFACE_2_(T, void)
#define RT_INTERFACE_2_(T, Base)                     \
public:                                              \
    using Self = T;                                  \
    using Super = Base;                              \
    static const ::rt::ClassInfo& staticClassInfo(); \
    static void describeClass(::rt::ClassBuilder<T>& c);
#define RT_PP_PICK3_(a, b, name, ...) name
#define RT_INTERFACE(...) RT_PP_PICK3_(__VA_ARGS__, RT_INTERFACE_2_, RT_INTERFACE_1_, )(__VA_ARGS__)

// In the class's .cpp, inside its namespace, followed by the body that describes the members
// through `c`, an rt::ClassBuilder<T>& (the body is the class's static describeClass, so it
// reaches private backing fields):
//
//   RT_DEFINE_CLASS(ShipSimpleVO, "game.vo.shipyard.ShipSimpleVO") {
//       c.var(u"ship_id", &ShipSimpleVO::ship_id).constructible();
//   }
//   RT_DEFINE_CLASS(Marker, "game.Marker") {}
#define RT_DEFINE_CLASS(T, dottedName)                                                         \
    const ::rt::ClassInfo& T::staticClassInfo() {                                              \
        static const ::rt::ClassInfo& info = ::rt::buildClass<T>(u"" dottedName, &T::describeClass); \
        return info;                                                                           \
    }                                                                                          \
    static const ::rt::ClassRegistrar RT_PP_CAT(rtClassRegistrar_, __LINE__)(&T::staticClassInfo); \
    void T::describeClass([[maybe_unused]] ::rt::ClassBuilder<T>& c)
