/*
 * Checks run-time class information with a few small value classes that are registered by name and
 * then cast, read, written and created through that registration. The first tests use classes
 * registered from C++ by the RT_DEFINE_CLASS blocks. The later ones build ClassInfo tables by
 * hand, define them in the registry, and look at name clashes, lookups and what a reset drops. The
 * registry and the singletons are shared by the tests, so a class defined at run time has to be
 * reset out of the registry before its ClassInfo is destroyed; the RunTimeClasses fixture sees to
 * that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "rt/DynObject.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Singletons.h"

namespace testvo {

// Does not derive from rt::Object, so a Ref to it carries no object base of its own. The casts and
// the Value conversion below have to find the whole object behind it.
class IKeyed {
    RT_INTERFACE(IKeyed)
public:
    virtual ~IKeyed() = default;
    virtual rt::Value hashMapKey() const = 0;
};

class BaseVO : public rt::Object {
    RT_CLASS(BaseVO, rt::Object)
    std::int32_t id = 0;
};

// One field for each kind of declared type that by-name access converts to: unsigned, double,
// string, boolean, reference to a class, untyped Value and 64-bit integer. The signed int comes
// from the base.
class ShipVO : public BaseVO, public IKeyed {
    RT_CLASS(ShipVO, BaseVO)
    std::uint32_t ship_id = 0;
    double speed = 0;
    rt::String name;
    bool locked = false;
    rt::Ref<ShipVO> escort;
    rt::Value extra;
    std::int64_t gold = 0;

    // Registered as a getter without a setter, so by name it can be read, while a write raises
    // ReferenceError.
    rt::Value hashMapKey() const override { return rt::Value(ship_id); }
    int level() const { return level_; }
    // Negative levels become 0. A by-name write of "-5" reads back as 0, which shows that the
    // write went through this setter and not straight to the field.
    void setLevel(int v) { level_ = v < 0 ? 0 : v; }

private:
    int level_ = 1;
};

// Registered as constructible although its constructor throws, so that creating it by name reaches
// the failure path, where the registry answers null.
class Throws : public rt::Object {
    RT_CLASS(Throws, rt::Object)
    Throws() { throw rt::Error(u"no"); }
};

class Bag : public rt::Object {
    RT_CLASS(Bag, rt::Object)
    rt::String title;
    // Both overloads must return the same object, or a member added through a write would not be
    // found by a const read.
    rt::DynObject* dynamicMembers() override { return &extra_; }
    const rt::DynObject* dynamicMembers() const override { return &extra_; }

private:
    rt::DynObject extra_;
};

RT_DEFINE_CLASS(IKeyed, "testvo.IKeyed") {}
RT_DEFINE_CLASS(BaseVO, "testvo.BaseVO") { c.var(u"id", &BaseVO::id).constructible(); }
// "level" is registered ahead of the variables on purpose of no consequence to the fields:
// enumeration still puts it after them. The order among the variables here is the order in which
// members() lists them.
RT_DEFINE_CLASS(ShipVO, "testvo.ships.ShipVO") {
    c.implements<IKeyed>()
        .accessor(u"level", &ShipVO::level, &ShipVO::setLevel)
        .var(u"ship_id", &ShipVO::ship_id)
        .var(u"speed", &ShipVO::speed)
        .var(u"name", &ShipVO::name)
        .var(u"locked", &ShipVO::locked)
        .var(u"escort", &ShipVO::escort)
        .var(u"extra", &ShipVO::extra)
        .var(u"gold", &ShipVO::gold)
        .getter(u"hashMapKey", &ShipVO::hashMapKey)
        .constructible();
}
RT_DEFINE_CLASS(Throws, "testvo.Throws") { c.constructible(); }

// A class that keeps one instance, reached by its name.
class Keeper : public rt::Object, public rt::Singleton<Keeper> {
    RT_CLASS(Keeper, rt::Object)
public:
    explicit Keeper(Token) {}
    static rt::Ref<Keeper> instance() { return getInstance(); }
    int n = 0;
};
// One whose instance cannot be made.
class NoKeeper : public rt::Object {
    // Its instance() throws, so the registry's staticInstance() has a failure to turn into null.
    RT_CLASS(NoKeeper, rt::Object)
public:
    static rt::Ref<NoKeeper> instance() { throw rt::Error(u"no"); }
};
// Registers the instance but no constructor, so hasStaticInstance() is true while constructible()
// is false.
RT_DEFINE_CLASS(Keeper, "testvo.Keeper") { c.staticInstance(); }
RT_DEFINE_CLASS(NoKeeper, "testvo.NoKeeper") { c.staticInstance(); }
RT_DEFINE_CLASS(Bag, "testvo.Bag") { c.dynamic().var(u"title", &Bag::title).constructible(); }

}  // namespace testvo

namespace {

using rt::String;
using rt::Value;
using testvo::ShipVO;

TEST(Reflection, NamesAndRelations) {
    const rt::ClassInfo& ci = ShipVO::staticClassInfo();
    EXPECT_EQ(ci.name(), String(u"testvo.ships.ShipVO"));
    // The qualified form differs from the registered name only in its last separator:
    // "testvo.ships.ShipVO" becomes "testvo.ships::ShipVO".
    EXPECT_EQ(ci.qualifiedName(), String(u"testvo.ships::ShipVO"));
    EXPECT_EQ(ci.shortName(), String(u"ShipVO"));
    EXPECT_EQ(ci.packageName(), String(u"testvo.ships"));
    EXPECT_TRUE(ci.isA(testvo::BaseVO::staticClassInfo()));
    EXPECT_TRUE(ci.isA(testvo::IKeyed::staticClassInfo()));
    EXPECT_TRUE(ci.isA(rt::Object::staticClassInfo()));
    // The relation runs one way: a ShipVO is a BaseVO, but a BaseVO is not a ShipVO.
    EXPECT_FALSE(testvo::BaseVO::staticClassInfo().isA(ci));
    EXPECT_TRUE(testvo::IKeyed::staticClassInfo().isInterface());

    auto ship = rt::make<ShipVO>();
    EXPECT_EQ(ship->toString(), String(u"[object ShipVO]"));
    EXPECT_EQ(rt::getQualifiedClassName(Value(ship)), String(u"testvo.ships::ShipVO"));
}

// "as" and "is" take an object of exactly the class asked for, of a class derived from it and
// through an interface alike, and refuse one of another class; by-name writes reach members
// declared by the object's own class and by its base.
TEST(Reflection, CastsTakeTheClassItsBasesAndItsInterfaces) {
    rt::Ref<rt::Object> ship = rt::make<ShipVO>();
    rt::Ref<rt::Object> base = rt::make<testvo::BaseVO>();
    EXPECT_EQ(rt::as<ShipVO>(ship).get(), ship.get());
    EXPECT_EQ(rt::as<testvo::BaseVO>(ship).get(), ship.get());
    // Both sides are compared as rt::Object pointers, since the cast yields a BaseVO pointer and
    // the original reference holds an Object.
    EXPECT_EQ(static_cast<rt::Object*>(rt::as<testvo::BaseVO>(base).get()), base.get());
    EXPECT_TRUE(rt::as<testvo::IKeyed>(ship));
    EXPECT_FALSE(rt::as<ShipVO>(base));
    EXPECT_FALSE(rt::as<testvo::IKeyed>(base));
    EXPECT_FALSE(rt::as<testvo::Bag>(ship));
    // A null reference casts to null without throwing, and "is" answers false for it below.
    EXPECT_FALSE(rt::as<ShipVO>(rt::Ref<rt::Object>()));
    EXPECT_TRUE(rt::is<ShipVO>(ship));
    EXPECT_TRUE(rt::is<testvo::BaseVO>(ship));
    EXPECT_TRUE(rt::is<testvo::IKeyed>(ship));
    EXPECT_FALSE(rt::is<ShipVO>(base));
    EXPECT_FALSE(rt::is<ShipVO>(rt::Ref<rt::Object>()));
    EXPECT_TRUE(Value(ship).is<rt::Object>());
    // Being an rt::Object is not enough to be a DynObject; ShipVO is an ordinary class with a
    // fixed set of members.
    EXPECT_FALSE(Value(ship).is<rt::DynObject>());

    rt::setProperty(*ship, u"id", Value(7));       // the base's member
    rt::setProperty(*ship, u"ship_id", Value(8));  // the class's own
    rt::setProperty(*base, u"id", Value(9));
    EXPECT_EQ(rt::as<ShipVO>(ship)->id, 7);
    EXPECT_EQ(rt::as<ShipVO>(ship)->ship_id, 8u);
    EXPECT_EQ(rt::as<testvo::BaseVO>(base)->id, 9);
    EXPECT_EQ(rt::toNumber(rt::getProperty(*ship, u"id")), 7);
}

TEST(Reflection, QualifiedNameOfPrimitives) {
    struct Case { Value v; const char16_t* name; };
    // The name follows the value, not the C++ type it was built from. The double -2147483648.0 is
    // whole and fits a signed 32-bit int, so it is "int"; 2147483648.0 is one past the largest
    // int, 2147483647, so it is "Number". Null and undefined have separate names, "null" and
    // "void".
    const Case cases[] = {
        {Value(3), u"int"},          {Value(-2147483648.0), u"int"}, {Value(2147483648.0), u"Number"},
        {Value(1.5), u"Number"},     {Value(u"x"), u"String"},       {Value(true), u"Boolean"},
        {Value(rt::null), u"null"},  {Value(), u"void"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::getQualifiedClassName(c.v), String(c.name)) << String(c.name);
}

TEST(Reflection, MembersEnumerateVariablesThenAccessorsInheritedFirst) {
    std::vector<String> names, types;
    for (const rt::MemberInfo* m : ShipVO::staticClassInfo().members()) {
        names.push_back(m->name);
        types.push_back(m->typeName());
    }
    // "id" leads because it is inherited. ShipVO's variables follow in registration order, and the
    // accessors "level" and "hashMapKey" close the list although "level" was registered first.
    std::vector<String> wantNames = {u"id", u"ship_id", u"speed", u"name", u"locked", u"escort",
                                     u"extra", u"gold", u"level", u"hashMapKey"};
    // The 64-bit "gold" reports Number like a double, an untyped Value reports "*", and a
    // reference reports the qualified name of its class.
    std::vector<String> wantTypes = {u"int", u"uint", u"Number", u"String", u"Boolean",
                                     u"testvo.ships::ShipVO", u"*", u"Number", u"int", u"*"};
    EXPECT_EQ(names, wantNames);
    EXPECT_EQ(types, wantTypes);
}

TEST(Reflection, ByNameWritesConvertToTheDeclaredType) {
    auto ship = rt::make<ShipVO>();
    struct Case { const char16_t* member; Value in; Value out; };
    // Expected results by declared type. For uint, -1 wraps modulo 2^32 to 4294967295. For int,
    // "7.9" is parsed and cut to 7, and NaN becomes 0. For Boolean, the string "0" is true because
    // it is not empty, while the number 0 is false. Null stays null in a String member and does
    // not become the text "null". The 1e12 for "gold" is beyond 32 bits and must survive whole.
    const Case cases[] = {
        {u"ship_id", Value(u"42"), Value(42)},
        {u"ship_id", Value(-1), Value(4294967295.0)},
        {u"id", Value(u"7.9"), Value(7)},
        {u"id", Value(std::nan("")), Value(0)},
        {u"speed", Value(u" 1.5 "), Value(1.5)},
        {u"name", Value(12), Value(u"12")},
        {u"name", Value(rt::null), Value(rt::null)},
        {u"locked", Value(u"0"), Value(true)},
        {u"locked", Value(0), Value(false)},
        {u"level", Value(u"-5"), Value(0)},  // through the setter
        {u"gold", Value(1e12), Value(1e12)},
        {u"extra", Value(u"kept"), Value(u"kept")},
    };
    // One ship takes the writes in turn, so a later case for the same member overwrites the
    // earlier one. Strict equality does no conversion, so a value left as the string "42" would
    // fail against the number 42.
    for (const auto& c : cases) {
        rt::setProperty(*ship, c.member, c.in);
        EXPECT_TRUE(rt::strictEquals(rt::getProperty(*ship, c.member), c.out))
            << rt::String(c.member).toUtf8() << " <- " << rt::toString(c.in).toUtf8();
    }
    // The last write to "name" was null, replacing the "12" before it. The second check asks for a
    // null string, which is distinct from an empty one.
    EXPECT_EQ(ship->name, String());
    EXPECT_TRUE(ship->name.isNull());
}

TEST(Reflection, RefusalsRaiseTheRightErrors) {
    auto ship = rt::make<ShipVO>();
    EXPECT_THROW(rt::setProperty(*ship, u"missing", Value(1)), rt::ReferenceError);
    EXPECT_THROW(rt::getProperty(*ship, u"missing"), rt::ReferenceError);
    // The member exists but has no setter. That is the same error class as an unknown name, not a
    // TypeError.
    EXPECT_THROW(rt::setProperty(*ship, u"hashMapKey", Value(1)), rt::ReferenceError);
    // The declared type is ShipVO and the value is only its base class. The reference is refused
    // and not silently set to null.
    EXPECT_THROW(rt::setProperty(*ship, u"escort", Value(rt::make<testvo::BaseVO>())), rt::TypeError);
    auto other = rt::make<ShipVO>();
    rt::setProperty(*ship, u"escort", Value(other));
    EXPECT_EQ(ship->escort, other);
    // Undefined is accepted by a reference member and clears it, unlike an object of the wrong
    // class.
    rt::setProperty(*ship, u"escort", Value());
    EXPECT_TRUE(ship->escort.isNull());
    // With no object to look in, the error is a TypeError; a missing member on a real object gives
    // a ReferenceError.
    EXPECT_THROW(rt::getProperty(Value(rt::null), u"x"), rt::TypeError);
}

TEST(Reflection, DynamicClassesGainMembers) {
    auto bag = rt::make<testvo::Bag>();
    // A declared name wins over the dynamic store: "title" lands in the C++ field, while "colour",
    // which the class does not declare, is kept in extra_.
    rt::setProperty(*bag, u"title", Value(u"t"));
    rt::setProperty(*bag, u"colour", Value(3));
    EXPECT_EQ(bag->title, String(u"t"));
    EXPECT_TRUE(rt::hasProperty(*bag, u"colour"));
    EXPECT_TRUE(rt::strictEquals(rt::getProperty(*bag, u"colour"), Value(3)));
    // On a dynamic class an unknown member reads as undefined. The same read on ShipVO throws
    // ReferenceError.
    EXPECT_TRUE(rt::getProperty(*bag, u"absent").isUndefined());

    auto obj = rt::make<rt::DynObject>();
    rt::setProperty(*obj, u"a", Value(1));
    EXPECT_TRUE(rt::strictEquals(rt::getProperty(Value(obj), u"a"), Value(1)));
}

TEST(Reflection, CreateByName) {
    // Dotted and "::" spellings find the same class, and each call makes a new object, hence the
    // inequality below.
    auto a = rt::ClassRegistry::create(u"testvo.ships.ShipVO");
    auto b = rt::ClassRegistry::create(u"testvo.ships::ShipVO");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(rt::is<ShipVO>(a));
    EXPECT_EQ(rt::getDefinitionByName(u"testvo.ships::ShipVO"), &ShipVO::staticClassInfo());
    // Failures to create by name give a null reference, never an exception, so callers have to
    // test the result.
    EXPECT_FALSE(rt::ClassRegistry::create(u"testvo.ships.Unknown"));
    EXPECT_FALSE(rt::ClassRegistry::create(u""));
    EXPECT_FALSE(rt::ClassRegistry::create(u"testvo.IKeyed"));   // an interface
    EXPECT_FALSE(rt::ClassRegistry::create(u"testvo.Throws"));   // a failing constructor
    EXPECT_EQ(rt::getDefinitionByName(u"Object"), &rt::Object::staticClassInfo());
    // A plain object made by name is a dynamic one, and names itself "Object".
    auto plain = rt::ClassRegistry::create(u"Object");
    ASSERT_TRUE(rt::is<rt::DynObject>(plain));
    EXPECT_EQ(rt::getQualifiedClassName(Value(plain)), String(u"Object"));
}

TEST(Reflection, TheStaticInstanceByName) {
    const rt::ClassInfo* keeper = rt::ClassRegistry::find(u"testvo.Keeper");
    ASSERT_TRUE(keeper);
    EXPECT_TRUE(keeper->hasStaticInstance());
    EXPECT_FALSE(keeper->constructible());
    auto first = keeper->staticInstance();
    ASSERT_TRUE(rt::is<testvo::Keeper>(first));
    EXPECT_EQ(first, keeper->staticInstance());  // the same one every time
    // Reaching the instance by name and through C++ gives one object, so state set by one route is
    // seen by the other.
    EXPECT_EQ(first.get(), testvo::Keeper::getInstance().get());
    // Without one, and when making it fails: null.
    EXPECT_FALSE(ShipVO::staticClassInfo().hasStaticInstance());
    // Asking a class that registered no instance is allowed and gives null; checking
    // hasStaticInstance() first is not required.
    EXPECT_FALSE(ShipVO::staticClassInfo().staticInstance());
    EXPECT_FALSE(rt::ClassRegistry::find(u"testvo.NoKeeper")->staticInstance());
}

TEST(Reflection, InterfaceReferencesTravelAsValues) {
    auto ship = rt::make<ShipVO>();
    ship->ship_id = 9;
    rt::Ref<testvo::IKeyed> keyed = ship;
    Value v(keyed);
    ASSERT_TRUE(v.isObject());
    // The Value holds the object itself. ShipVO has two bases, so the address of its IKeyed part
    // need not be that of its rt::Object part; the comparison is therefore made on Object
    // pointers.
    EXPECT_EQ(v.asObject().get(), static_cast<rt::Object*>(ship.get()));
    auto back = v.as<testvo::IKeyed>();
    ASSERT_TRUE(back);
    EXPECT_TRUE(rt::strictEquals(back->hashMapKey(), Value(9)));
    // A null interface reference becomes the null value, not undefined.
    EXPECT_TRUE(Value(rt::Ref<testvo::IKeyed>()).isNull());
}

// The throw comes from the arrow operator on an empty Ref, before ship_id would be read. The cast
// to void only discards the result, and FAIL() is reached only if nothing was thrown.
TEST(Reflection, NullReferenceThrowsTypeError) {
    rt::Ref<ShipVO> none;
    try {
        (void)none->ship_id;
        FAIL() << "no throw";
    } catch (const rt::TypeError& e) {
        EXPECT_EQ(e.message(), String(rt::messages::nullReference));
    }
}

// ---- the registry: run-time definitions and redefinitions ----------------------------

// The shape of a run-time class: a BaseVO subclass with one String variable "label", made as
// a BaseVO, unless a field says otherwise.
struct Shape {
    // Null is allowed and means a class with no base, which counts as a different shape from one
    // based on rt::Object.
    const rt::ClassInfo* base = &testvo::BaseVO::staticClassInfo();
    const rt::ClassInfo* implemented = nullptr;
    bool dynamic = false;
    bool constructible = true;
    bool isInterface = false;
    rt::MemberInfo::Kind kind = rt::MemberInfo::Kind::Variable;
    const char16_t* type = u"String";
    bool writable = true;
    bool hidden = false;
};

// Classes as an asset library makes them at run time: built from a description of their shape.
// The fixture owns them and resets before letting them go, so the registry never holds a class
// that is gone.
class RunTimeClasses : public ::testing::Test {
protected:
    // The body of a destructor runs before members are destroyed, so the registry drops its
    // pointers while made_ still owns the classes.
    ~RunTimeClasses() override { rt::Singletons::reset(); }

    // Builds a class without defining it; a test passes the result to defineLogged() for that. The
    // returned reference stays good while made_ grows, because the vector moves the unique_ptrs
    // and not the classes. It also outlives a reset, so a test can still ask about a class the
    // registry has dropped.
    const rt::ClassInfo& make(const char16_t* name, const Shape& s = {}) {
        auto c = std::make_unique<rt::ClassInfo>(String(name));
        c->setBase(s.base);
        if (s.implemented) c->addInterface(s.implemented);
        c->setDynamic(s.dynamic);
        c->setInterface(s.isInterface);
        // The factory makes a plain BaseVO whatever the class is called, so objects created under
        // a run-time name are recognised as BaseVO.
        if (s.constructible) c->setFactory([] { return rt::Ref<rt::Object>(rt::make<testvo::BaseVO>()); });
        rt::MemberInfo m;
        m.name = u"label";
        m.kind = s.kind;
        m.primitiveType_ = s.type;
        m.writable = s.writable;
        m.hidden = s.hidden;
        c->addMember(std::move(m));
        made_.push_back(std::move(c));
        return *made_.back();
    }

    // Defines c and answers what the registry logged.
    static std::string defineLogged(const rt::ClassInfo& c) {
        ::testing::internal::CaptureStderr();
        // Stderr is captured only around this call, so an empty answer means that this definition
        // was accepted or ignored in silence.
        rt::ClassRegistry::define(c);
        return ::testing::internal::GetCapturedStderr();
    }

    // Looks for the address, not the name, so another class of the same name does not count as
    // this one.
    static bool listed(const rt::ClassInfo& c) {
        auto all = rt::ClassRegistry::all();
        return std::find(all.begin(), all.end(), &c) != all.end();
    }

private:
    std::vector<std::unique_ptr<rt::ClassInfo>> made_;
};

TEST_F(RunTimeClasses, LastUntilTheNextResetWhileCppClassesStay) {
    const rt::ClassInfo& symbol = make(u"lib.symbols.Flag");
    EXPECT_EQ(defineLogged(symbol), "");
    EXPECT_EQ(rt::ClassRegistry::find(u"lib.symbols::Flag"), &symbol);
    EXPECT_TRUE(listed(symbol));
    EXPECT_TRUE(rt::is<testvo::BaseVO>(rt::ClassRegistry::create(u"lib.symbols.Flag")));
    // Counted with the run-time class present, so the reset must bring the total down by exactly
    // one: that class goes and the C++ classes remain.
    const std::size_t withSymbol = rt::ClassRegistry::all().size();

    rt::Singletons::reset();
    EXPECT_EQ(rt::ClassRegistry::find(u"lib.symbols.Flag"), nullptr);
    EXPECT_FALSE(listed(symbol));
    EXPECT_FALSE(rt::ClassRegistry::create(u"lib.symbols.Flag"));
    EXPECT_EQ(rt::ClassRegistry::all().size(), withSymbol - 1);
    EXPECT_EQ(rt::ClassRegistry::find(u"testvo.ships.ShipVO"), &ShipVO::staticClassInfo());
    EXPECT_TRUE(listed(rt::Object::staticClassInfo()));

    // The name is free again: the next library's definition is taken, and dropped in turn.
    const rt::ClassInfo& again = make(u"lib.symbols.Flag", {.dynamic = true});
    EXPECT_EQ(defineLogged(again), "");
    // The address tells the new class from the earlier one of the same name, which the fixture
    // still owns.
    EXPECT_EQ(rt::ClassRegistry::find(u"lib.symbols.Flag"), &again);
    rt::Singletons::reset();
    EXPECT_EQ(rt::ClassRegistry::find(u"lib.symbols.Flag"), nullptr);
}

// The lookup by name sees what the class table says at the time of the lookup: a member added
// or a base set after an earlier lookup, a derived member over an inherited one of its name, the
// later of two declarations of one name, names that differ only in length, and the empty name.
TEST_F(RunTimeClasses, MembersByNameFollowTheTables) {
    const rt::ClassInfo& symbol = make(u"lib.symbols.Named");
    // The cast is valid because make() created the class as a non-const object and only returned
    // it as const. The class is never defined in the registry here; findMember() works on its
    // table directly.
    auto& editable = const_cast<rt::ClassInfo&>(symbol);
    // Turns the literal into a String, so u"" asks for the empty name. A null String, built by
    // String(), is a different question and is asked separately.
    auto named = [](const rt::ClassInfo& c, const char16_t* n) -> const rt::MemberInfo* { return c.findMember(n); };
    ASSERT_TRUE(named(symbol, u"label"));
    EXPECT_EQ(named(symbol, u"id"), testvo::BaseVO::staticClassInfo().findMember(u"id"));  // inherited
    EXPECT_FALSE(named(symbol, u"later"));
    EXPECT_FALSE(named(symbol, u"labe"));
    EXPECT_FALSE(named(symbol, u"labels"));
    EXPECT_FALSE(named(symbol, u""));
    EXPECT_FALSE(symbol.findMember(String()));

    rt::MemberInfo later;
    later.name = u"later";
    // The returned address is kept and compared after further additions, so the table must not
    // move members it already holds.
    const rt::MemberInfo* added = &editable.addMember(std::move(later));
    EXPECT_EQ(named(symbol, u"later"), added);
    rt::MemberInfo id;  // over the inherited "id"
    id.name = u"id";
    const rt::MemberInfo* own = &editable.addMember(std::move(id));
    EXPECT_EQ(named(symbol, u"id"), own);
    rt::MemberInfo second;  // a second "label": the later declaration is the one found
    second.name = u"label";
    const rt::MemberInfo* secondLabel = &editable.addMember(std::move(second));
    EXPECT_EQ(named(symbol, u"label"), secondLabel);
    rt::MemberInfo empty;
    empty.name = String::empty();
    const rt::MemberInfo* emptyNamed = &editable.addMember(std::move(empty));
    EXPECT_EQ(named(symbol, u""), emptyNamed);
    // A null name matches nothing, even now that a member with an empty name exists.
    EXPECT_FALSE(symbol.findMember(String()));

    EXPECT_FALSE(named(symbol, u"ship_id"));
    editable.setBase(&ShipVO::staticClassInfo());  // a base set after the lookups
    EXPECT_EQ(named(symbol, u"ship_id"), ShipVO::staticClassInfo().findMember(u"ship_id"));
    // ShipVO inherits "id" from BaseVO, so the new base offers one too; the class's own member
    // still comes first.
    EXPECT_EQ(named(symbol, u"id"), own);

    // Many members: each found under its own name only.
    std::vector<const rt::MemberInfo*> many;
    // Enough additions to make the table grow repeatedly. Names such as m1, m10 and m100 share a
    // beginning, so a match on a prefix would return the wrong member.
    for (int i = 0; i < 200; ++i) {
        rt::MemberInfo m;
        m.name = String(u"m") + rt::numberToString(i);
        many.push_back(&editable.addMember(std::move(m)));
    }
    for (int i = 0; i < 200; ++i) EXPECT_EQ(symbol.findMember(String(u"m") + rt::numberToString(i)), many[i]) << i;
    EXPECT_FALSE(named(symbol, u"m200"));
}

TEST_F(RunTimeClasses, TheFirstDefinitionWinsAndOnlyADisagreeingOneIsLogged) {
    struct Case {
        const char* what;
        Shape shape;
        bool disagrees;
    };
    // Each shape differs from the default in one respect, except the first, which equals it. A
    // part of the shape that the registry did not compare would show up as a missing log line for
    // its case.
    const Case cases[] = {
        {"the same shape", {}, false},
        {"another base", {.base = &rt::Object::staticClassInfo()}, true},
        {"no base", {.base = nullptr}, true},
        {"an interface more", {.implemented = &testvo::IKeyed::staticClassInfo()}, true},
        {"dynamic", {.dynamic = true}, true},
        {"not constructible", {.constructible = false}, true},
        {"an interface itself", {.isInterface = true}, true},
        {"the member an accessor", {.kind = rt::MemberInfo::Kind::Accessor}, true},
        {"the member of another type", {.type = u"int"}, true},
        {"the member read-only", {.writable = false}, true},
        {"the member hidden", {.hidden = true}, true},
    };
    const rt::ClassInfo& first = make(u"lib.symbols.Button");
    EXPECT_EQ(defineLogged(first), "");
    EXPECT_EQ(defineLogged(first), "") << "the very same class again";
    for (const Case& c : cases) {
        // There is no reset between cases, so each new class meets the first definition again. The
        // refused classes stay owned by the fixture until the test ends.
        std::string log = defineLogged(make(u"lib.symbols.Button", c.shape));
        if (c.disagrees)
            EXPECT_NE(log.find("lib.symbols.Button is already defined"), std::string::npos) << c.what << ": " << log;
        else
            EXPECT_EQ(log, "") << c.what;
        // Holds for agreeing and disagreeing shapes alike: even a silent second definition does
        // not replace the first.
        EXPECT_EQ(rt::ClassRegistry::find(u"lib.symbols.Button"), &first) << c.what;
    }
    const rt::ClassInfo& other = make(u"lib.symbols.Other", {.base = &rt::Object::staticClassInfo()});
    EXPECT_EQ(defineLogged(other), "") << "a shape only clashes under the same name";
}

TEST_F(RunTimeClasses, ARunTimeDefinitionOfACppNameLeavesTheCppClass) {
    // The same shape as the C++ class, built through its own description.
    auto same = std::make_unique<rt::ClassInfo>(String(u"testvo.BaseVO"));
    // The base is set by hand because the description below covers the members and the factory. As
    // the cases above show, a differing base alone would be logged.
    same->setBase(&rt::Object::staticClassInfo());
    rt::ClassBuilder<testvo::BaseVO> builder(*same);
    testvo::BaseVO::describeClass(builder);
    EXPECT_EQ(defineLogged(*same), "");

    // The default shape has BaseVO as its base and a "label" member, so under BaseVO's own name it
    // disagrees with the C++ class.
    std::string log = defineLogged(make(u"testvo.BaseVO"));
    EXPECT_NE(log.find("testvo.BaseVO is already defined"), std::string::npos) << log;

    // Also comes before "same" is destroyed at the end of the test, since that class is a local
    // and not held by the fixture.
    rt::Singletons::reset();
    EXPECT_EQ(rt::ClassRegistry::find(u"testvo.BaseVO"), &testvo::BaseVO::staticClassInfo());
    EXPECT_TRUE(listed(testvo::BaseVO::staticClassInfo()));
}

// Not an rt::Object: the singleton store needs only a type and a function that makes it. "made"
// counts how often that function runs.
struct Counter {
    int n = 0;
    static int made;
    static const rt::Ref<Counter>& getInstance() {
        return rt::Singletons::instance<Counter>([] {
            ++made;
            return rt::Ref<Counter>(std::shared_ptr<Counter>(new Counter()));
        });
    }
};
int Counter::made = 0;

TEST(Singletons, OneInstanceUntilReset) {
    // The count is static and a reset of the singletons does not touch it, so it starts from 0
    // here for repeated runs.
    Counter::made = 0;
    Counter::getInstance()->n = 5;
    EXPECT_EQ(Counter::getInstance()->n, 5);
    EXPECT_EQ(Counter::made, 1);
    rt::Singletons::reset();
    EXPECT_FALSE(rt::Singletons::exists<Counter>());
    // A new object, not the old one cleared: n is back to 0 after having been 5, and the count
    // goes from 1 to 2.
    EXPECT_EQ(Counter::getInstance()->n, 0);
    EXPECT_EQ(Counter::made, 2);
}

}  // namespace
