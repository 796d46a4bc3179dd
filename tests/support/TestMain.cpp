// The test main: every test starts from a fresh client (singletons and static state reset),
// and a slot called while nothing is installed fails the test that calls it.
#include <gtest/gtest.h>

#include <string>

#include "rt/Singletons.h"
#include "rt/Slot.h"

namespace {

class FreshClient : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { rt::Singletons::reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { rt::Singletons::reset(); }
};

void failOnUninstalledSlot(const rt::SlotBase& slot) {
    std::string waiting;
    if (!slot.waitingFor().empty()) waiting = " (it waits for " + std::string(slot.waitingFor()) + ")";
    ADD_FAILURE() << "slot " << slot.name() << " was called with nothing installed" << waiting
                  << ": install the client's wiring or a stand-in in the test";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshClient);
    rt::setUninstalledSlotHook(failOnUninstalledSlot);
    return RUN_ALL_TESTS();
}
