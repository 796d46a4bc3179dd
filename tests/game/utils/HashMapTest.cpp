/*
 * Checks HashMap, which keeps two structures side by side: an ordered sequence of everything
 * added, and a key index that names one value per key. Each test fills a map with small keyed
 * objects, runs an operation, and reads back through both sides, by position and length for the
 * sequence and by key for the index. Several operations change just one side or treat repeated
 * keys differently on each, so a result that looks right on one side says nothing about the other.
 * The value classes at the top give keys of chosen types and differ in object layout, and the
 * checks mostly compare references, not contents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/utils/HashData.h"
#include "game/utils/HashMap.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace hashmaptest {

// A keyed value object of the kind the client keeps in maps.
class GuildVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GuildVO, rt::Object)
public:
    // Held as a Value and not as a number, so that a test can key an object with a number, text or
    // a boolean and see how the map compares them.
    rt::Value id;
    std::int32_t level = 0;
    std::int32_t members = 0;
    rt::String name;

    rt::Value hashMapKey() const override { return id; }

    // Makes one element from a plain record for getHashMapWithArray. The members field is not read
    // and stays 0. A level given as text is converted on the way: u"3" ends up as 3.
    static rt::Ref<GuildVO> getInstanceByObject(const rt::Value& record) {
        auto vo = rt::make<GuildVO>();
        auto row = record.as<rt::DynObject>();
        vo->id = row->get(u"id");
        vo->level = row->getInt(u"level");
        vo->name = row->getString(u"name");
        return vo;
    }
};

// The names registered here are how fields are reached by text: sortOn is given u"level" and
// u"members", and a key can be read under u"hashMapKey" without knowing the C++ type.
RT_DEFINE_CLASS(GuildVO, "hashmaptest.GuildVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &GuildVO::id)
        .var(u"level", &GuildVO::level)
        .var(u"members", &GuildVO::members)
        .var(u"name", &GuildVO::name)
        .getter(u"hashMapKey", &GuildVO::hashMapKey)
        .constructible();
}

// What lies between a PortVO's object and its key interface.
struct Berth {
    virtual ~Berth() = default;
    // These 16 bytes, with the virtual table pointer, stand before the key interface in PortVO,
    // because Berth comes earlier in the base list. Without them the two value classes would have
    // more similar layouts and the mixed-class test would prove less.
    double length = 0, depth = 0;
};

// A keyed value object whose key interface lies further from its object than a GuildVO's.
class PortVO : public rt::Object, public Berth, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(PortVO, rt::Object)
public:
    explicit PortVO(rt::Value key = rt::Value()) : key(std::move(key)) {}
    rt::Value key;
    rt::Value hashMapKey() const override { return key; }
};

RT_DEFINE_CLASS(PortVO, "hashmaptest.PortVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>().constructible();
}

// A map type derived the way the exchange's value object derives.
class ExchangeMap : public game::utils::HashMap {
    // Adds no behaviour, only a class identity of its own, which lets the clone test see whether
    // the copy has the derived class or HashMap.
    RT_CLASS(ExchangeMap, game::utils::HashMap)
};
RT_DEFINE_CLASS(ExchangeMap, "hashmaptest.ExchangeMap") {
    c.constructible();
}

}  // namespace hashmaptest

namespace {

using game::utils::HashData;
using game::utils::HashMap;
using hashmaptest::GuildVO;
using rt::Value;

// Every call makes a new object, so guild(7) twice gives equal keys but two different references.
// The duplicate-key tests depend on that to tell the carriers apart.
rt::Ref<GuildVO> guild(Value key, std::int32_t level = 0, std::int32_t members = 0) {
    auto g = rt::make<GuildVO>();
    g->id = key;
    g->level = level;
    g->members = members;
    return g;
}

// Compares references, so an equal but separate object does not pass. A value that is null or of
// another class casts to a null reference and gives false against a real guild.
bool same(const Value& v, const rt::Ref<GuildVO>& g) { return v.as<GuildVO>() == g; }

// Two values under key 7 and one with a key of its own, the shape the duplicate-key rules show.
struct DuplicateKeyMap : ::testing::Test {
    rt::Ref<HashMap> map = rt::make<HashMap>();
    rt::Ref<GuildVO> a = guild(7), b = guild(7), other = guild(8);
    // Afterwards the sequence is a, other, b at positions 0, 1, 2, while the index holds 7 for b
    // and 8 for other. Adding b overwrote the entry that named a, so a can be reached by position
    // but no longer by key.
    void SetUp() override {
        map->add(Value(a));
        map->add(Value(other));
        map->add(Value(b));
    }
};

TEST_F(DuplicateKeyMap, AddAppendsAndTheKeyIndexNamesTheLastAdded) {
    EXPECT_EQ(map->length(), 3);
    EXPECT_TRUE(same(map->getValueByKey(Value(7)), b));
    EXPECT_EQ(map->getIndexByValue(Value(a)), 0);
    // Two searches with b give different positions: getIndexByValue looks for the object itself
    // and finds 2, while getIndexByHashData below compares keys and stops at a.
    EXPECT_EQ(map->getIndexByValue(Value(b)), 2);
    EXPECT_EQ(map->getIndexByHashData(Value(b)), 0);  // the first element with key 7
    EXPECT_EQ(map->getIndexByHashData(Value(guild(9))), -1);
}

// The two sides are changed independently. The first element with key 7, which is a, leaves the
// sequence, and entry 7 leaves the index although it named b. So b keeps a place in the sequence
// but is no longer found by key.
TEST_F(DuplicateKeyMap, RemoveByKeyTakesTheFirstCarrierAndTheKey) {
    map->removeByKey(Value(7));
    ASSERT_EQ(map->length(), 2);
    EXPECT_TRUE(same(map->getValueByIndex(0), other));
    EXPECT_TRUE(same(map->getValueByIndex(1), b));
    EXPECT_TRUE(map->getValueByKey(Value(7)).isNull());
}

// With a second argument the same call replaces and does not remove: c takes position 0 from a,
// the length stays 3, and entry 7 moves from b to c. The later carrier b stays at position 2,
// reachable by position only.
TEST_F(DuplicateKeyMap, RemoveByKeyWithAValueReplacesTheFirstCarrierInPlace) {
    auto c = guild(7);
    map->removeByKey(Value(7), Value(c));
    ASSERT_EQ(map->length(), 3);
    EXPECT_TRUE(same(map->getValueByIndex(0), c));
    EXPECT_TRUE(same(map->getValueByIndex(2), b));
    EXPECT_TRUE(same(map->getValueByKey(Value(7)), c));
}

// Removal by position goes by way of the key: position 2 gives b, b gives key 7, and the first
// carrier of 7 is a. With repeated keys the element that goes may therefore not be the one at the
// given position.
TEST_F(DuplicateKeyMap, RemoveByIndexRemovesTheFirstCarrierOfThatKey) {
    map->removeByIndex(2);  // b, whose key 7 is first carried by a
    ASSERT_EQ(map->length(), 2);
    EXPECT_TRUE(same(map->getValueByIndex(0), other));
    EXPECT_TRUE(same(map->getValueByIndex(1), b));
    EXPECT_TRUE(map->getValueByKey(Value(7)).isNull());
}

TEST(HashMap, RemoveByKeyOfAnAbsentKey) {
    auto map = rt::make<HashMap>();
    auto a = guild(1);
    map->add(Value(a));
    // With one argument an absent key changes nothing; the call with a value below behaves
    // differently.
    map->removeByKey(Value(7));
    EXPECT_EQ(map->length(), 1);
    auto c = guild(7);
    // Later tests use this same form with key 9 to get a value that is in the index but has no
    // position.
    map->removeByKey(Value(7), Value(c));  // the sequence stays, the key index gains c
    EXPECT_EQ(map->length(), 1);
    EXPECT_TRUE(same(map->getValueByIndex(0), a));
    EXPECT_TRUE(same(map->getValueByKey(Value(7)), c));
}

// The index compares keys by their text, so 1001 and "1001" share an entry but 1 and "01" do not.
// The sequence searches use loose equality, where "01" becomes the number 1 and matches, while
// true against "true" compares 1 with NaN and fails. One key can thus be found on one side and
// missed on the other.
TEST(HashMap, KeyIndexUsesTextFormSequenceSearchesUseLooseEquality) {
    struct Case {
        Value stored, asked;
        bool foundByKeyIndex;   // getValueByKey
        bool foundBySequence;   // getIndexByHashData / removeByKey
    };
    const Case cases[] = {
        {Value(1001), Value(u"1001"), true, true},
        {Value(u"1001"), Value(1001), true, true},
        {Value(1001), Value(1001.0), true, true},
        {Value(1), Value(u"01"), false, true},
        {Value(u"01"), Value(1), false, true},
        {Value(true), Value(u"true"), true, false},
        {Value(u"abc"), Value(u"ABC"), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::toString(c.stored).toUtf8() + " / " + rt::toString(c.asked).toUtf8());
        auto map = rt::make<HashMap>();
        auto g = guild(c.stored);
        map->add(Value(g));
        EXPECT_EQ(same(map->getValueByKey(c.asked), g), c.foundByKeyIndex);
        // The search takes a keyed object and not a bare key, so a fresh guild carries the asked
        // key.
        EXPECT_EQ(map->getIndexByHashData(Value(guild(c.asked))), c.foundBySequence ? 0 : -1);
        // Comes last because a match empties the map. The length then tells whether the sequence
        // search matched, whatever the index said.
        map->removeByKey(c.asked);
        EXPECT_EQ(map->length(), c.foundBySequence ? 0 : 1);
    }
}

TEST(HashMap, ValuesWithoutAKeyStandInTheSequenceOnly) {
    auto map = rt::make<HashMap>();
    auto plain = rt::make<rt::DynObject>();
    auto g = guild(5);
    map->add(Value(plain));
    map->add(Value(u"text"));
    // Null takes a position like any other value, which is why g below stands at 3.
    map->add(Value(rt::null));
    map->add(Value(g));
    EXPECT_EQ(map->length(), 4);
    EXPECT_EQ(map->getIndexByValue(Value(plain)), 0);
    EXPECT_EQ(map->getIndexByValue(Value(u"text")), 1);
    EXPECT_EQ(map->getIndexByHashData(Value(guild(5))), 3);
    // Takes g from position 3 and leaves the plain object, the text and the null at 0 to 2, the
    // places the next two removals name.
    map->removeByKey(Value(5));
    EXPECT_EQ(map->length(), 3);
    map->removeByIndex(2);  // a null place: nothing
    EXPECT_EQ(map->length(), 3);
    EXPECT_THROW(map->removeByIndex(0), rt::TypeError);  // not a keyed value
    // The call that threw left the sequence unchanged.
    EXPECT_EQ(map->length(), 3);
}

// Keyed values of two classes, their keys at different places in their objects, added in turns
// with values that carry no key: each is found by its own key.
TEST(HashMap, KeyedValuesOfSeveralClassesInTurns) {
    auto map = rt::make<HashMap>();
    for (int i = 0; i < 6; ++i) {
        // At i = 2 and i = 5 a keyless object goes in before the keyed one, which brings the total
        // to 8. The keyed classes alternate, so where the key interface lies in one value must not
        // be carried over to the next.
        if (i % 3 == 2) map->add(Value(rt::make<rt::DynObject>()));
        if (i % 2) map->add(Value(rt::make<hashmaptest::PortVO>(Value(100 + i))));
        else map->add(Value(guild(Value(100 + i))));
    }
    for (int i = 0; i < 6; ++i) {
        const Value found = map->getValueByKey(Value(100 + i));
        if (i % 2) {
            // Asserted and not just expected, because the cast on the next line would otherwise
            // dereference null.
            ASSERT_TRUE(found.is<hashmaptest::PortVO>()) << i;
            EXPECT_TRUE(rt::strictEquals(found.as<hashmaptest::PortVO>()->key, Value(100 + i)));
        } else {
            ASSERT_TRUE(found.is<GuildVO>()) << i;
            EXPECT_TRUE(rt::strictEquals(found.as<GuildVO>()->id, Value(100 + i)));
        }
    }
    EXPECT_EQ(map->length(), 8);
}

TEST(HashMap, PositionsOutsideTheSequence) {
    auto map = rt::make<HashMap>();
    map->add(Value(guild(1)));
    // Before the start, just past the end of a one-element sequence, and far past it: all three
    // read as null and do not throw.
    for (int i : {-1, 1, 100}) EXPECT_TRUE(map->getValueByIndex(i).isNull()) << i;
    map->removeByIndex(5);
    map->removeByIndex(-1);
    EXPECT_EQ(map->length(), 1);

    // With one element held, writing at 3 leaves positions 1 and 2 empty and makes the length 4. A
    // negative position, tried below, does not lengthen the sequence.
    map->setValueByIndex(3, Value(u"x"));  // lengthens, with empty places between
    EXPECT_EQ(map->length(), 4);
    EXPECT_TRUE(map->getValueByIndex(2).isNull());
    map->setValueByIndex(-1, Value(u"y"));
    EXPECT_EQ(map->length(), 4);
    EXPECT_TRUE(map->getValueByKey(Value(u"x")).isNull());  // not entered in the key index
}

TEST(HashMap, UpdataByValue) {
    auto map = rt::make<HashMap>();
    // Key 7 stands at position 3, so a mix-up of keys and positions would show.
    std::vector<rt::Ref<GuildVO>> held = {guild(1), guild(2), guild(3), guild(7), guild(9)};
    for (auto& g : held) map->add(Value(g));

    auto c = guild(7);
    // The held element is found by the key of c, and both its position and its index entry change
    // to c. SetValueByKey, tested next, writes the position only.
    map->updataByValue(Value(c));
    EXPECT_EQ(map->length(), 5);
    EXPECT_TRUE(same(map->getValueByIndex(3), c));
    EXPECT_TRUE(same(map->getValueByKey(Value(7)), c));

    map->updataByValue(Value(guild(42)));  // not held: not added
    EXPECT_EQ(map->length(), 5);
    EXPECT_TRUE(map->getValueByKey(Value(42)).isNull());

    EXPECT_THROW(map->updataByValue(Value(rt::null)), rt::TypeError);  // null reference
}

TEST(HashMap, SetValueByKeyWritesTheHeldValuesPlaceOnly) {
    auto map = rt::make<HashMap>();
    auto a = guild(1), b = guild(7), c = guild(9);
    map->add(Value(a));
    map->add(Value(b));
    map->add(Value(c));

    auto d = guild(42);
    // Works in two steps: the index gives b for the text "7", then the position of b in the
    // sequence, 1, receives d. The key of d itself, 42, is not entered.
    map->setValueByKey(Value(u"7"), Value(d));  // the text form finds the numeric key
    EXPECT_EQ(map->length(), 3);
    EXPECT_TRUE(same(map->getValueByIndex(1), d));
    EXPECT_TRUE(same(map->getValueByKey(Value(7)), b));  // the key index is not touched
    EXPECT_TRUE(map->getValueByKey(Value(42)).isNull());

    map->setValueByKey(Value(5), Value(guild(5)));  // no value held: nothing
    EXPECT_EQ(map->length(), 3);

    // The index still answers b for 7, but position 1 now holds d, so the search for b finds no
    // place and nothing is written. After one such call the same key cannot be used to write
    // again.
    map->setValueByKey(Value(7), Value(guild(43)));  // b is no longer in the sequence: nothing
    EXPECT_TRUE(same(map->getValueByIndex(1), d));
}

TEST(HashMap, EachKeyAndEachValueWalkTheKeyIndex) {
    auto map = rt::make<HashMap>();
    auto a = guild(1), b = guild(2), b2 = guild(2);
    map->add(Value(a));
    map->add(Value(u"no key"));
    map->add(Value(b));
    map->add(Value(b2));
    map->removeByKey(Value(9), Value(guild(9)));  // in the key index only

    std::vector<rt::String> keys;
    map->eachKey([&](const Value& k) { keys.push_back(rt::toString(k)); });
    // Sorted first, so that the test does not depend on the order in which the index is walked.
    // Key 2 appears once although two values were added under it.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<rt::String>{u"1", u"2", u"9"}));

    std::vector<rt::Ref<GuildVO>> values;
    map->eachValue([&](const Value& v) { values.push_back(v.as<GuildVO>()); });
    // The sequence has four elements but the index three entries, 1, 2 and 9. The keyless text is
    // not visited, and the value under 9 is, although it has no position.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(std::count(values.begin(), values.end(), b2), 1);  // the last added under key 2
    EXPECT_EQ(std::count(values.begin(), values.end(), b), 0);
    EXPECT_EQ(std::count(values.begin(), values.end(), a), 1);
}

TEST(HashMap, GetIndexByHashDataReadsTheKeyByName) {
    auto map = rt::make<HashMap>();
    // A plain object that does not implement the key interface still matches, as long as it has a
    // property of this name.
    auto row = rt::make<rt::DynObject>(std::initializer_list<std::pair<rt::String, Value>>{{u"hashMapKey", Value(4)}});
    map->add(Value(rt::null));
    map->add(Value(rt::make<rt::DynObject>()));  // no key: does not match
    map->add(Value(row));
    EXPECT_EQ(map->getIndexByHashData(Value(guild(4))), 2);
    // The key of the argument is read while comparing, so null throws once there are elements, yet
    // an empty map answers -1.
    EXPECT_THROW(map->getIndexByHashData(Value(rt::null)), rt::TypeError);
    EXPECT_EQ(rt::make<HashMap>()->getIndexByHashData(Value(rt::null)), -1);  // nothing to compare
}

TEST(HashMap, SortOnSeveralFieldsDescendingNumeric) {
    auto map = rt::make<HashMap>();
    struct Row { int id, level, members; };
    const Row rows[] = {{1, 2, 10}, {2, 10, 3}, {3, 2, 30}, {4, 10, 20}, {5, 1, 99}};
    for (const Row& r : rows) map->add(Value(guild(r.id, r.level, r.members)));

    // Flags are given per field, matched by position. Without NUMERIC, level 10 would be compared
    // as text and come after 2 in descending order.
    const unsigned flags = rt::Array::DESCENDING | rt::Array::NUMERIC;
    map->sortOn(Value(rt::make<rt::Array>(std::initializer_list<Value>{Value(u"level"), Value(u"members")})),
                Value(rt::make<rt::Array>(std::initializer_list<Value>{Value(flags), Value(flags)})));
    std::vector<int> order;
    for (int i = 0; i < map->length(); ++i) order.push_back(rt::toInt32(map->getValueByIndex(i).as<GuildVO>()->id));
    // Level 10 comes first with rows 4 and 2, ordered by members 20 and 3; then level 2 with rows
    // 3 and 1, by members 30 and 10; then row 5 with level 1, whose 99 members do not count.
    EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 1, 5}));
    // Sorting moves positions only: each key must still give its own row.
    for (const Row& r : rows) {
        auto found = map->getValueByKey(Value(r.id)).as<GuildVO>();
        ASSERT_TRUE(found);
        EXPECT_EQ(found->members, r.members);
    }
}

TEST(HashMap, CloneSharesValuesAndIsAPlainMap) {
    auto map = rt::make<hashmaptest::ExchangeMap>();
    auto a = guild(1), b = guild(1);
    auto plain = rt::make<rt::DynObject>();
    map->add(Value(a));
    map->add(Value(plain));
    map->add(Value(b));
    map->removeByKey(Value(9), Value(guild(9)));  // held in the key index only

    auto copy = map->clone();
    auto plainCopy = rt::as<rt::Object>(copy);
    ASSERT_TRUE(plainCopy);
    // Class descriptions are compared by address. The source is an ExchangeMap, but the copy is
    // exactly a HashMap and not the derived class.
    EXPECT_EQ(&plainCopy->classInfo(), &HashMap::staticClassInfo());
    EXPECT_EQ(copy->length(), 3);
    EXPECT_TRUE(same(copy->getValueByIndex(0), a));  // the same object, not a copy
    EXPECT_EQ(copy->getValueByIndex(1).as<rt::DynObject>(), plain);
    // The index of the copy holds what adding its sequence again would give: 1 names b, the later
    // of the two, and 9 is missing because its value has no position.
    EXPECT_TRUE(same(copy->getValueByKey(Value(1)), b));
    EXPECT_TRUE(copy->getValueByKey(Value(9)).isNull());

    copy->add(Value(guild(2)));  // the copy has its own sequence
    EXPECT_EQ(map->length(), 3);
}

TEST(HashMap, ClearLeavesAnEarlierSequenceAsItWas) {
    auto map = rt::make<HashMap>();
    map->add(Value(guild(1)));
    map->add(Value(guild(2)));
    // Keeps the old array alive across clear(), which puts a new array in its place and does not
    // empty this one. Code that held arr() has to ask for it again to see the current contents.
    rt::Ref<rt::Array> before = map->arr();
    map->clear();
    EXPECT_EQ(map->length(), 0);
    EXPECT_TRUE(map->getValueByKey(Value(1)).isNull());
    EXPECT_EQ(before->length(), 2u);
    EXPECT_NE(map->arr(), before);
}

TEST(HashMap, GetHashMapWithArray) {
    auto records = rt::make<rt::Array>();
    for (int id : {30, 10, 20}) {
        auto row = rt::make<rt::DynObject>();
        row->set(u"id", Value(id));
        row->set(u"level", Value(u"3"));
        records->push(Value(row));
    }
    auto map = HashMap::getHashMapWithArray<GuildVO>(Value(records));
    ASSERT_EQ(map->length(), 3);
    EXPECT_EQ(rt::toInt32(map->getValueByIndex(0).as<GuildVO>()->id), 30);
    EXPECT_EQ(rt::toInt32(map->getValueByIndex(2).as<GuildVO>()->id), 20);
    // The text "10" finds the numeric id 10, as keys are indexed by their text.
    EXPECT_EQ(map->getValueByKey(Value(u"10")).as<GuildVO>()->level, 3);

    EXPECT_EQ(HashMap::getHashMapWithArray<GuildVO>(Value(rt::make<rt::Array>()))->length(), 0);
    // A null factory is accepted while there is no record to convert; with records, as below, it
    // throws.
    EXPECT_EQ(HashMap::getHashMapWithArray(Value(rt::make<rt::Array>()), nullptr)->length(), 0);
    EXPECT_THROW(HashMap::getHashMapWithArray<GuildVO>(Value(rt::null)), rt::TypeError);
    EXPECT_THROW(HashMap::getHashMapWithArray(Value(records), nullptr), rt::TypeError);
    EXPECT_THROW(HashMap::getHashMapWithArray<GuildVO>(Value(u"not a list")), rt::TypeError);
}

// Room reserved for the values to come (fewer, as many, more) leaves the map as an unreserved
// one filled the same way: the sequence, the key index naming the last added, keyless values.
TEST(HashMap, ReservedRoomLeavesTheMapAsAddingAlone) {
    auto fill = [](HashMap& m) {
        // Keys are i % 250, so each can come round up to three times, and the level keeps i to
        // show which add won. Key 10, for example, is added at 10, 260 and 510, and the index must
        // end on level 510.
        for (int i = 0; i < 600; ++i) {
            if (i % 7 == 0) {
                m.add(Value(i));  // no key: in the sequence only
            } else {
                m.add(Value(guild(i % 250, i)));  // keys repeat: the index names the last
            }
        }
    };
    auto plain = rt::make<HashMap>();
    fill(*plain);
    for (std::size_t room : {std::size_t(0), std::size_t(100), std::size_t(600), std::size_t(5000)}) {
        auto map = rt::make<HashMap>();
        map->reserve(room);
        fill(*map);
        ASSERT_EQ(map->length(), plain->length()) << room;
        for (int i = 0; i < plain->length(); ++i) {
            const Value a = map->getValueByIndex(i), b = plain->getValueByIndex(i);
            // Levels are compared and not references, because each map was filled with objects of
            // its own.
            if (auto g = a.as<GuildVO>()) {
                ASSERT_EQ(g->level, b.as<GuildVO>()->level) << room << " " << i;
            } else {
                ASSERT_TRUE(rt::strictEquals(a, b)) << room << " " << i;
            }
        }
        // Keys 250 to 259 were never added, so the loop also checks that reserved room makes no
        // key appear to exist.
        for (int key = 0; key < 260; ++key) {
            auto got = map->getValueByKey(Value(key)).as<GuildVO>();
            auto want = plain->getValueByKey(Value(key)).as<GuildVO>();
            ASSERT_EQ(!got, !want) << room << " " << key;
            if (got) {
                ASSERT_EQ(got->level, want->level) << room << " " << key;
            }
        }
    }
}

TEST(HashData, CarriesItsKey) {
    auto map = rt::make<HashMap>();
    map->add(Value(rt::make<HashData>(Value(u"k"))));
    EXPECT_TRUE(map->getValueByKey(Value(u"k")).is<HashData>());
    EXPECT_TRUE(rt::strictEquals(HashData().hashMapKey(), Value(u"")));
    EXPECT_NE(rt::ClassRegistry::find(u"game.components.velmarComponents.abstract.IHashData"), nullptr);
    EXPECT_NE(rt::ClassRegistry::find(u"game.utils.IHashMap"), nullptr);
    // Creating by name gives a working HashMap from text alone, so renaming the registered class
    // would break such callers.
    EXPECT_TRUE(rt::is<HashMap>(rt::ClassRegistry::create(u"game.utils.HashMap")));
}

}  // namespace
