/*
 * Exercises two copiers against small reflected classes declared here. SuperCopy builds a new
 * object graph from a value, while SuperCopyObject writes a source's properties onto a target that
 * the caller supplies. How a class registers its members (plain variable, accessor, read-only
 * getter, constructible or not) decides what the tests expect in the result. The ship helper fills
 * objects with values unlike the class defaults, so a member left uncopied shows itself as a
 * default. Identity checks by pointer then separate a real clone from a shared reference.
 */
#include <gtest/gtest.h>

#include "com/norrik/utils/SuperCopy.h"
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/utils/HashMap.h"
#include "game/utils/SuperCopyObject.h"
#include "rt/Array.h"
#include "rt/Date.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/XML.h"

namespace copytest {

// A keyed value object: a declared id and name, a getter-served level over a private field.
class ShipVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(ShipVO, rt::Object)
public:
    std::int32_t id = 0;
    rt::String name = u"default";
    rt::Ref<rt::Date> built;
    // The map tests rely on this key: a ship added with id 2 is found again by getValueByKey(2).
    rt::Value hashMapKey() const override { return id; }
    std::int32_t level() const { return level_; }
    void setLevel(std::int32_t v) { level_ = v; }
    // The default of 1 differs from the 7 that ship() stores, so the level read from a copy tells
    // whether it was carried over.
    std::int32_t level_ = 1;
};
// level is registered as an accessor and the other members as variables. SuperCopy leaves the
// accessor alone, while SuperCopyObject's cloning of list elements carries it over, so changing
// this registration changes what both suites prove.
RT_DEFINE_CLASS(ShipVO, "copytest.ShipVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &ShipVO::id)
        .var(u"name", &ShipVO::name)
        .var(u"built", &ShipVO::built)
        .accessor(u"level", &ShipVO::level, &ShipVO::setLevel)
        .constructible();
}

// Holds one member of each nested kind: a list, a keyed map and an untyped value, so one copy call
// walks all of them.
class FleetVO : public rt::Object {
    RT_CLASS(FleetVO, rt::Object)
public:
    rt::String title;
    rt::Ref<rt::Array> ships;
    rt::Ref<game::utils::HashMap> byId;
    rt::Value extra;
};
RT_DEFINE_CLASS(FleetVO, "copytest.FleetVO") {
    c.var(u"title", &FleetVO::title)
        .var(u"ships", &FleetVO::ships)
        .var(u"byId", &FleetVO::byId)
        .var(u"extra", &FleetVO::extra)
        .constructible();
}

// Not constructible by name.
class LockedVO : public rt::Object {
    RT_CLASS(LockedVO, rt::Object)
public:
    explicit LockedVO(int) {}
};
// Nothing is registered as constructible, so the copier cannot make a second instance and copying
// one ends in an ArgumentError.
RT_DEFINE_CLASS(LockedVO, "copytest.LockedVO") {}

// The target of property copies: a, c (read-only) and d; no b.
class TargetVO : public rt::Object {
    RT_CLASS(TargetVO, rt::Object)
public:
    rt::Value a;
    rt::Value d;
    rt::Ref<game::utils::HashMap> map;
    rt::Ref<rt::Array> list;
    rt::Value c() const { return u"fixed"; }
};
// c has a getter and no setter. That makes it the one registered name a property copy has to pass
// over, even when the source offers a value for it.
RT_DEFINE_CLASS(TargetVO, "copytest.TargetVO") {
    c.var(u"a", &TargetVO::a)
        .var(u"d", &TargetVO::d)
        .var(u"map", &TargetVO::map)
        .var(u"list", &TargetVO::list)
        .getter(u"c", &TargetVO::c)
        .constructible();
}

// A source whose getter "c" counts its reads.
class CountingVO : public rt::Object {
    RT_CLASS(CountingVO, rt::Object)
public:
    rt::Value a = 1;
    // Mutable because the const getter has to count; a test expects it to stay at 0 after a copy.
    mutable int reads = 0;
    rt::Value c() const {
        ++reads;
        return u"read";
    }
};
RT_DEFINE_CLASS(CountingVO, "copytest.CountingVO") {
    c.var(u"a", &CountingVO::a).getter(u"c", &CountingVO::c).constructible();
}

}  // namespace copytest

namespace {

using com::norrik::utils::SuperCopy;
using copytest::FleetVO;
using copytest::ShipVO;
using game::utils::HashMap;
using game::utils::SuperCopyObject;
using rt::String;
using rt::Value;

// Builds a ship whose every member differs from a fresh ShipVO. The date follows the id, so ship 1
// is built at 1000 ms and ship 2 at 2000 ms.
rt::Ref<ShipVO> ship(int id, const String& name) {
    auto s = rt::make<ShipVO>();
    s->id = id;
    s->name = name;
    s->built = rt::make<rt::Date>(1000.0 * id);
    s->level_ = 7;
    return s;
}

// Scalars come back strictly equal, type included. Null is refused both on its own and as an array
// element, where it fails the whole array.
TEST(SuperCopy, PrimitivesAndNull) {
    auto copier = SuperCopy::getInstance();
    EXPECT_EQ(copier.get(), SuperCopy::getInstance().get());
    EXPECT_TRUE(rt::strictEquals(copier->copy(5), Value(5)));
    EXPECT_TRUE(rt::strictEquals(copier->copy(u"x"), Value(u"x")));
    EXPECT_TRUE(rt::strictEquals(copier->copy(true), Value(true)));
    EXPECT_THROW(copier->copy(rt::null), rt::TypeError);
    EXPECT_THROW(copier->copy(rt::make<rt::Array>(std::initializer_list<Value>{1, rt::null})), rt::TypeError);
}

TEST(SuperCopy, NestedValueObjects) {
    auto fleet = rt::make<FleetVO>();
    fleet->title = u"东方舰队";
    // The middle element is undefined, not null, and the difference matters: undefined is dropped,
    // so three places become two and ship 2 moves from index 2 to index 1, while null would throw.
    fleet->ships = rt::make<rt::Array>(std::initializer_list<Value>{ship(1, u"a"), Value(), ship(2, u"b")});
    fleet->extra = rt::make<rt::DynObject>(std::initializer_list<std::pair<String, Value>>{{u"k", 1}});

    auto copy = SuperCopy::getInstance()->copy(fleet).as<FleetVO>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), fleet.get());
    EXPECT_EQ(copy->title, String(u"东方舰队"));
    ASSERT_EQ(copy->ships->length(), 2u);  // the empty place is left out
    auto s0 = copy->ships->get(0).as<ShipVO>();
    ASSERT_TRUE(s0);
    EXPECT_NE(s0.get(), fleet->ships->get(0).as<ShipVO>().get());
    EXPECT_EQ(s0->name, String(u"a"));
    // The nested date must be a separate object as well; equal times alone would not show that.
    EXPECT_NE(s0->built.get(), fleet->ships->get(0).as<ShipVO>()->built.get());
    EXPECT_DOUBLE_EQ(s0->built->getTime(), 1000);
    EXPECT_EQ(s0->level(), 1);  // served by an accessor: not copied
    EXPECT_TRUE(copy->byId.isNull());
    auto extra = copy->extra.as<rt::DynObject>();
    ASSERT_TRUE(extra);
    EXPECT_TRUE(extra->empty());  // dynamic members are not copied

    // Renames the copied ship and reads the source again, to show that the two graphs do not share
    // it.
    s0->name = u"changed";
    EXPECT_EQ(fleet->ships->get(0).as<ShipVO>()->name, String(u"a"));
}

// A null member in the source is not written over the new object's own initial value. The copy can
// therefore differ from its source: name goes from null to "default", while built, which starts
// null, stays null.
TEST(SuperCopy, NullFieldKeepsDefault) {
    auto s = rt::make<ShipVO>();
    s->name = String();
    auto copy = SuperCopy::getInstance()->copy(s).as<ShipVO>();
    EXPECT_EQ(copy->name, String(u"default"));
    EXPECT_TRUE(copy->built.isNull());
}

TEST(SuperCopy, HashMapKeepsIndexAndSequenceTogether) {
    auto fleet = rt::make<FleetVO>();
    fleet->byId = rt::make<HashMap>();
    fleet->byId->add(ship(1, u"a"));
    fleet->byId->add(ship(2, u"b"));
    // Puts the map's first ship into the list too, so the same object is reachable by two routes
    // within one copy call.
    fleet->ships = rt::make<rt::Array>(std::initializer_list<Value>{fleet->byId->getValueByIndex(0)});

    auto copy = SuperCopy::getInstance()->copy(fleet).as<FleetVO>();
    auto map = copy->byId;
    ASSERT_TRUE(map);
    ASSERT_EQ(map->length(), 2);
    auto first = map->getValueByIndex(0).as<ShipVO>();
    EXPECT_NE(first.get(), fleet->byId->getValueByIndex(0).as<ShipVO>().get());
    // Lookup by key and by position must reach the same copied object. Had the two been cloned
    // separately, a change made through one would not be seen through the other.
    EXPECT_EQ(map->getValueByKey(1).as<ShipVO>().get(), first.get());
    EXPECT_EQ(map->getValueByKey(2).as<ShipVO>().get(), map->getValueByIndex(1).as<ShipVO>().get());
    // A value reached from two places stays one object in the copy.
    EXPECT_EQ(copy->ships->get(0).as<ShipVO>().get(), first.get());
}

TEST(SuperCopy, DictionariesXmlAndDates) {
    auto dict = rt::make<rt::Dictionary>();
    dict->set(7, ship(7, u"g"));
    dict->set(u"name", u"text");
    auto copy = SuperCopy::getInstance()->copy(dict).as<rt::Dictionary>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->size(), 2u);
    // The numeric key 7 must stay a number and not turn into text.
    EXPECT_TRUE(copy->keys()[0].isNumber());
    EXPECT_NE(copy->get(7).as<ShipVO>().get(), dict->get(7).as<ShipVO>().get());
    EXPECT_EQ(copy->get(7).as<ShipVO>()->name, String(u"g"));

    auto keyed = rt::make<rt::Dictionary>();
    // Here the ship is the key and the number is the value; only text and number keys can be
    // copied.
    keyed->set(ship(1, u"k"), 1);
    try {
        SuperCopy::getInstance()->copy(keyed);
        ADD_FAILURE() << "an object key must fail";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.message(), String(u"复制失败 深度复制Dictionary类型的KEY暂时只支持Number和String"));
    }

    auto xml = rt::XML::parse(u"<a x=\"1\"><b/></a>");
    auto xcopy = SuperCopy::getInstance()->copy(xml).as<rt::XML>();
    ASSERT_TRUE(xcopy);
    EXPECT_NE(xcopy.get(), xml.get());
    // The copy is a different XML object, so equality is judged on the serialised text.
    EXPECT_EQ(xcopy->toXMLString(), xml->toXMLString());

    EXPECT_THROW(SuperCopy::getInstance()->copy(rt::make<copytest::LockedVO>(1)), rt::ArgumentError);
}

// The source names are chosen to hit one rule each: c is read-only on the target, b is absent
// there, A differs from a in case, and d is null.
TEST(SuperCopyObject, CopiesMatchingProperties) {
    auto src = rt::make<rt::DynObject>(std::initializer_list<std::pair<String, Value>>{
        {u"c", 3}, {u"b", 2}, {u"A", 1}, {u"d", rt::null}});
    auto target = rt::make<copytest::TargetVO>();
    target->d = u"kept";
    auto out = SuperCopyObject::getInstance()->copyToNewObject(src, target);
    EXPECT_EQ(out.get(), target.get());
    EXPECT_TRUE(target->a.isUndefined());  // names match by case: "A" is not "a"
    EXPECT_TRUE(rt::strictEquals(target->d, Value(u"kept")));  // a null source value is skipped
    EXPECT_TRUE(rt::strictEquals(target->c(), Value(u"fixed")));  // read-only: skipped silently

    // The same target is used again, now with a name that matches exactly; b still has no
    // counterpart and causes no failure.
    auto src2 = rt::make<rt::DynObject>(std::initializer_list<std::pair<String, Value>>{{u"a", 1}, {u"b", 2}});
    SuperCopyObject::getInstance()->copyToNewObject(src2, target);
    EXPECT_TRUE(rt::strictEquals(target->a, Value(1)));

    // A name the target cannot write is not even read from the source.
    auto counting = rt::make<copytest::CountingVO>();
    // The value 5 differs from the 1 left by the previous copy, so the check on a proves that this
    // call wrote it.
    counting->a = 5;
    SuperCopyObject::getInstance()->copyToNewObject(counting, target);
    EXPECT_TRUE(rt::strictEquals(target->a, Value(5)));
    EXPECT_EQ(counting->reads, 0);
}

// Cloning depth depends on the kind of value: a map gets a new container over the same ships,
// while a list gets new ships as well.
TEST(SuperCopyObject, ClonesValues) {
    auto src = rt::make<copytest::TargetVO>();
    src->map = rt::make<HashMap>();
    auto s1 = ship(1, u"a");
    src->map->add(s1);
    src->list = rt::make<rt::Array>(std::initializer_list<Value>{ship(2, u"b"), 5});
    src->a = rt::make<rt::Date>(42.0);

    auto target = rt::make<copytest::TargetVO>();
    SuperCopyObject::getInstance()->copyToNewObject(src, target);
    ASSERT_TRUE(target->map);
    EXPECT_NE(target->map.get(), src->map.get());
    EXPECT_EQ(target->map->getValueByIndex(0).as<ShipVO>().get(), s1.get());  // the map's clone shares values
    ASSERT_EQ(target->list->length(), 2u);
    auto s2 = target->list->get(0).as<ShipVO>();
    ASSERT_TRUE(s2);
    EXPECT_NE(s2.get(), src->list->get(0).as<ShipVO>().get());
    EXPECT_EQ(s2->name, String(u"b"));
    // Opposite to SuperCopy, where the copied ship's level falls back to 1.
    EXPECT_EQ(s2->level(), 7);  // readable properties are copied too
    EXPECT_NE(target->a.as<rt::Date>().get(), src->a.as<rt::Date>().get());
    EXPECT_DOUBLE_EQ(target->a.as<rt::Date>()->getTime(), 42);

    // A list holding null cannot be cloned: that property alone is skipped.
    src->list = rt::make<rt::Array>(std::initializer_list<Value>{rt::null});
    // A fresh target is needed, since the first one already holds a list and would hide the skip.
    auto target2 = rt::make<copytest::TargetVO>();
    SuperCopyObject::getInstance()->copyToNewObject(src, target2);
    EXPECT_TRUE(target2->list.isNull());
    EXPECT_TRUE(target2->map);
}

}  // namespace
