#include "rt/KeepUntilExit.h"

#include <gtest/gtest.h>

#include <memory>

#include "rt/Singleton.h"
#include "rt/Singletons.h"

namespace {

class Tables : public rt::Singleton<Tables> {
public:
    explicit Tables(Token) {}
    ~Tables() { ++destroyed; }
    static inline int destroyed = 0;
};

// A kept instance leaves the registry with the reset, as every instance does, but is not
// destroyed; the next instance is a fresh one, and goes with its reset as usual.
TEST(KeepUntilExit, AKeptInstanceIsNotDestroyedByTheReset) {
    Tables::destroyed = 0;
    std::weak_ptr<Tables> first = Tables::getInstance().shared();
    rt::keepUntilExit(Tables::getInstance());
    rt::Singletons::reset();
    EXPECT_FALSE(Tables::exists());
    EXPECT_EQ(Tables::destroyed, 0);
    EXPECT_FALSE(first.expired());
    EXPECT_NE(Tables::getInstance().get(), first.lock().get());
    rt::Singletons::reset();
    EXPECT_EQ(Tables::destroyed, 1) << "the instance not kept goes";
}

}  // namespace
