/*
 * Exercises a map whose entries live no longer than their key objects. Keys go in as shared
 * pointers and are looked up by raw pointer, so each test holds a strong reference for as long as
 * it expects a hit. Lookup goes by object identity, and entries of dead keys leave the count when
 * the map sweeps.
 */
#include "rt/WeakKeyMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/DisplayObject.h"
#include "rt/Sprite.h"

namespace {

TEST(WeakKeyMapTest, AnEntryLastsAsLongAsItsKeyObject) {
    rt::WeakKeyMap<std::string> map;
    auto a = rt::make<rt::Sprite>();
    auto b = rt::make<rt::Sprite>();
    map.set(a.shared(), "a");
    map.set(b.shared(), "b");
    ASSERT_NE(map.find(a.get()), nullptr);
    EXPECT_EQ(*map.find(a.get()), "a");
    EXPECT_EQ(*map.find(b.get()), "b");

    map.set(a.shared(), "a2");  // replaces
    EXPECT_EQ(*map.find(a.get()), "a2");
    EXPECT_EQ(map.size(), 2u);

    // The map does not keep its keys alive.
    std::weak_ptr<rt::Sprite> gone = a.shared();
    // The address is taken before the release because a.get() no longer gives it afterwards. It
    // serves only as a lookup key here.
    const void* where = a.get();
    a = rt::Ref<rt::Sprite>();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(map.find(static_cast<const rt::Sprite*>(where)), nullptr);

    EXPECT_TRUE(map.remove(b.get()));
    EXPECT_FALSE(map.remove(b.get()));
    EXPECT_EQ(map.find(b.get()), nullptr);
}

TEST(WeakKeyMapTest, TheKeyIsTheObjectWhateverBaseItIsSeenThrough) {
    rt::WeakKeyMap<int> map;
    auto s = rt::make<rt::Sprite>();
    map.set(s.shared(), 7);
    const rt::DisplayObject* asDisplay = s.get();
    const rt::EventDispatcher* asDispatcher = s.get();
    ASSERT_NE(map.find(asDisplay), nullptr);
    EXPECT_EQ(*map.find(asDispatcher), 7);
}

TEST(WeakKeyMapTest, DeadKeysAreSweptAsTheMapGrows) {
    rt::WeakKeyMap<int> map;
    auto keep = rt::make<rt::Sprite>();
    map.set(keep.shared(), 0);
    for (int i = 0; i < 1000; ++i) map.set(rt::make<rt::Sprite>().shared(), i);  // each dies at once
    // The bound is loose because dead entries may still be counted between sweeps; only the
    // explicit sweep() below brings the size to exactly one.
    EXPECT_LT(map.size(), 40u) << "dead entries do not pile up";
    EXPECT_EQ(*map.find(keep.get()), 0);
    map.sweep();
    EXPECT_EQ(map.size(), 1u);
}

}  // namespace
