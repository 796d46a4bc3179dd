// The system pointer's state: shown until hidden, and shown again after a reset.
#include <gtest/gtest.h>

#include "rt/Mouse.h"
#include "rt/Singletons.h"

TEST(MouseTest, HideAndShowAreKeptUntilTheReset) {
    EXPECT_FALSE(rt::Mouse::hidden());
    rt::Mouse::hide();
    rt::Mouse::hide();
    EXPECT_TRUE(rt::Mouse::hidden());
    rt::Mouse::show();
    EXPECT_FALSE(rt::Mouse::hidden());
    rt::Mouse::hide();
    rt::Singletons::reset();
    EXPECT_FALSE(rt::Mouse::hidden()) << "a fresh run shows the pointer";
}
