// The test main: every test starts from a fresh client (singletons and static state reset, the
// UI manager's opener calls and the hosting page's calls recorded afresh),
// a slot called while nothing is installed fails the test that calls it, so does a listener or
// callback whose owner is not held by a Ref (rt/Untied.h), and the client's
// default local-storage folder is a fresh folder of this test process (never the user's own),
// removed at the end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "rt/Singletons.h"
#include "rt/Untied.h"
#include "support/OpenerRecorder.h"
#include "support/PageRecorder.h"

namespace {

class FreshClient : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { fresh(); }
    void OnTestEnd(const ::testing::TestInfo&) override { fresh(); }
    static void fresh() {
        rt::Singletons::reset();
        // A test that put in a recorder of its own leaves the next one the test main's.
        testsupport::installOpenerRecorder();
        testsupport::openerCalls().clear();
        testsupport::guideHides() = 0;
        testsupport::installPageRecorder();
    }
};

void failOnUntied(const std::string& message) { ADD_FAILURE() << message; }

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string data = (std::filesystem::temp_directory_path() / "naval-test-data-XXXXXX").string();
    if (!mkdtemp(data.data())) data.clear();
    if (!data.empty()) setenv("XDG_DATA_HOME", data.c_str(), 1);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshClient);
    testsupport::installOpenerRecorder();
    rt::setUntiedHook(failOnUntied);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (!data.empty()) std::filesystem::remove_all(data, ignored);
    return result;
}
