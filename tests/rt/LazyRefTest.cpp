// A member made when first read: made once, from the value it waits with; shared by its copies;
// set and read by name like a plain reference.
#include <gtest/gtest.h>

#include "rt/DynObject.h"
#include "rt/LazyRef.h"
#include "rt/Reflection.h"

namespace lazyvo {

class Part : public rt::Object {
    RT_CLASS(Part, rt::Object)
public:
    double size = 0;
};

int made = 0;  // the parts makePart made

// The maker that LazyRef calls with the stored source. A source that is not a DynObject, an
// undefined one included, still gives a Part, whose size stays 0. The counter goes up on each
// call, so the tests can tell a making from a read of what is already there.
rt::Ref<Part> makePart(const rt::Value& source) {
    ++made;
    auto part = rt::make<Part>();
    if (auto row = source.as<rt::DynObject>()) part->size = rt::toNumber(row->get(u"size"));
    return part;
}

class Holder : public rt::Object {
    RT_CLASS(Holder, rt::Object)
public:
    rt::LazyRef<Part, makePart> part;
};

RT_DEFINE_CLASS(Part, "lazyvo.Part") { c.var(u"size", &Part::size).constructible(); }
RT_DEFINE_CLASS(Holder, "lazyvo.Holder") { c.var(u"part", &Holder::part).constructible(); }

}  // namespace lazyvo

namespace {

using lazyvo::Holder;
using lazyvo::Part;

rt::Value row(double size) {
    auto o = rt::make<rt::DynObject>();
    o->set(u"size", rt::Value(size));
    return rt::Value(o);
}

class LazyRefTest : public ::testing::Test {
protected:
    // The counter is shared by the whole file, so each test starts it from zero; otherwise the
    // exact counts expected below would depend on which tests ran before.
    void SetUp() override { lazyvo::made = 0; }
};

TEST_F(LazyRefTest, MadeOnceWhenFirstReadFromItsSource) {
    Holder h;
    EXPECT_FALSE(h.part) << "a new member is null and makes nothing";
    EXPECT_EQ(lazyvo::made, 0);

    h.part.later(row(4));
    EXPECT_TRUE(h.part.pending());
    EXPECT_EQ(lazyvo::made, 0) << "nothing is made before a read";
    ASSERT_TRUE(h.part.source());
    EXPECT_EQ(rt::toNumber(h.part.source()->as<rt::DynObject>()->get(u"size")), 4);

    EXPECT_EQ(h.part->size, 4);
    const Part* first = h.part.get();
    EXPECT_EQ(h.part.get(), first);
    EXPECT_EQ(lazyvo::made, 1) << "later reads take what the first made";
    EXPECT_FALSE(h.part.pending());
    EXPECT_EQ(h.part.source(), nullptr);

    // A null or undefined source is the maker's to read (a collection makes its empty one).
    h.part.later(rt::Value());
    ASSERT_TRUE(h.part);
    EXPECT_EQ(h.part->size, 0);
    EXPECT_EQ(lazyvo::made, 2);
}

TEST_F(LazyRefTest, CopiesShareOneObjectAndAnAssignmentDropsTheSource) {
    Holder a, b;
    a.part.later(row(7));
    // Copying counts as a read: a's waiting source is made here, before b takes the object. That
    // is why the count is already 1 with neither part dereferenced.
    b.part = a.part;
    EXPECT_EQ(lazyvo::made, 1);
    EXPECT_EQ(a.part.get(), b.part.get()) << "a copy is the object, not a second making of its source";
    b.part->size = 9;
    EXPECT_EQ(a.part->size, 9);

    const rt::LazyRef<Part, lazyvo::makePart> copied(a.part);
    EXPECT_TRUE(copied == a.part);

    Holder c;
    c.part.later(row(3));
    const auto given = rt::make<Part>();
    // The waiting row(3) is dropped here without being made, so the count at the end is still the
    // 1 that row(7) gave.
    c.part = given;
    EXPECT_EQ(c.part.get(), given.get());
    c.part = nullptr;
    EXPECT_TRUE(c.part == nullptr);
    EXPECT_EQ(lazyvo::made, 1) << "a member set before it was read never makes its source";
}

TEST_F(LazyRefTest, ReadAndSetByNameAndTakenAsAValue) {
    auto h = rt::make<Holder>();
    h->part.later(row(5));
    const rt::Value read = rt::getProperty(rt::Value(h), u"part");
    ASSERT_TRUE(read.as<Part>());
    EXPECT_EQ(read.as<Part>()->size, 5);
    EXPECT_EQ(rt::Value(h->part).as<Part>().get(), h->part.get());

    const auto given = rt::make<Part>();
    rt::setProperty(*h, u"part", rt::Value(given));
    EXPECT_EQ(h->part.get(), given.get());
    // Null by name empties the member, while an object of the wrong class throws. Neither calls
    // the maker, so the count stays at the 1 from row(5).
    rt::setProperty(*h, u"part", rt::Value(rt::null));
    EXPECT_FALSE(h->part);
    EXPECT_THROW(rt::setProperty(*h, u"part", rt::Value(rt::make<Holder>())), rt::Error) << "an object of another class";
    EXPECT_EQ(lazyvo::made, 1);
}

TEST_F(LazyRefTest, AtOnceMakesWhenTheSourceIsGiven) {
    Holder h;
    {
        // The inner block sets how long the AtOnce lasts. While it is in scope, later() runs the
        // maker itself, so nothing is pending and the count is 1 before any read.
        const rt::LazyRefs::AtOnce atOnce;
        h.part.later(row(2));
        EXPECT_FALSE(h.part.pending());
        EXPECT_EQ(lazyvo::made, 1);
    }
    h.part.later(row(3));
    EXPECT_TRUE(h.part.pending()) << "the making waits again once the AtOnce has gone";
    EXPECT_EQ(h.part->size, 3);
}

}  // namespace
