// The test main: every test starts from a fresh client (singletons and static state reset).
#include <gtest/gtest.h>

#include "rt/Singletons.h"

namespace {

class FreshClient : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { rt::Singletons::reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { rt::Singletons::reset(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshClient);
    return RUN_ALL_TESTS();
}
