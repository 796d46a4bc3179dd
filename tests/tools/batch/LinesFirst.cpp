// The first file of the batch: a local include and a macro, which the batch undefines after it.
#include <gtest/gtest.h>

#include "LinesHelper.h"

#define LINES_FIRST_VALUE 7

namespace {

class LinesFirstTest : public ::testing::Test {};

}  // namespace

TEST_F(LinesFirstTest, Passes) { EXPECT_EQ(linesHelperValue(), LINES_FIRST_VALUE); }

TEST(LinesFirst, AlsoPasses) { EXPECT_TRUE(true); }
