// The second file of the batch, after the first one's macro is undefined: a test that fails on
// purpose, so its report shows which file and line it names.
#include <gtest/gtest.h>

#include "LinesHelper.h"

TEST(LinesSecond, Passes) { EXPECT_EQ(linesHelperValue(), 7); }

TEST(LinesSecond, FailsOnPurpose) {
    EXPECT_EQ(linesHelperValue(), 8);  // the failure
}
