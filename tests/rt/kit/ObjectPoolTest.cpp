// Returned objects are kept once per class and handed out again.
#include <gtest/gtest.h>

#include "rt/Sprite.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "rt/kit/ObjectPool.h"

using namespace rt;
using rt::kit::ObjectPool;

namespace {

// Returns one clip twice and a null once, then asks for objects by qualified class name. Only one
// entry is kept, and taking it out empties that class, so the next request gives null.
TEST(ObjectPoolTest, DisposedObjectsAreKeptOncePerClassAndTakenOutAgain) {
    auto clip = make<kit::GBitmapMovieClip>();
    const String name = u"ghostcat.display.movieclip::GBitmapMovieClip";
    ObjectPool::disposeObject(clip);
    ObjectPool::disposeObject(clip);
    ObjectPool::disposeObject(nullptr);
    EXPECT_EQ(ObjectPool::pooled(name), 1u) << "one object is returned once";
    EXPECT_FALSE(ObjectPool::getObject(u"flash.display::Sprite"));
    EXPECT_EQ(ObjectPool::getObject(name), clip);
    EXPECT_FALSE(ObjectPool::getObject(name));
}

}  // namespace
