// The local file bridges on a storage folder of their own: AppFileManager's requests, served
// from the files of their storage names.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ReadFileManager.h"
#include "app/WriteFileManager.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/debug/DebugManager.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/DynObject.h"
#include "rt/File.h"
#include "rt/Singletons.h"
#include "support/SingletonChecks.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using game::common::AppConfig;
using game::common::AppFileManager;
using game::vo::AppReadFileVO;
using rt::String;

// Sends read, write and delete requests through AppFileManager and checks both the reply object
// and the files left in a temporary folder. SetUp points the static AppConfig::localDir at that
// folder before it creates the two bridges, whose listeners on the AppFileManager::CHANNEL
// dispatcher answer. Replies arrive before the dispatching call returns, so the helpers collect
// them in local variables and pass no time on a clock. TearDown empties localDir again because it
// outlives the test.
class FileManagersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The trailing slash lets localDir plus a storage name spell the same path as dir.path() /
        // name, which the missing-file test compares as text.
        AppConfig::localDir() = String::fromUtf8(dir.path().string() + "/");
        app::ReadFileManager::getInstance();
        app::WriteFileManager::getInstance();
    }
    void TearDown() override { AppConfig::localDir() = u""; }

    // The one reply to the request that `post` makes with the given completion.
    static rt::Ref<AppReadFileVO> onlyReply(const std::function<void(AppFileManager::Complete)>& post) {
        // A list rather than one slot, so a completion that runs twice shows as a count of 2
        // instead of overwriting the first reply.
        std::vector<rt::Ref<AppReadFileVO>> replies;
        post([&](const rt::Ref<AppReadFileVO>& r) { replies.push_back(r); });
        // EXPECT, since ASSERT cannot return from a function with a result; the next line then
        // avoids reading replies[0] of an empty list.
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? nullptr : replies[0];
    }
    rt::Ref<AppReadFileVO> read(const String& url, const String& type = u"xml") {
        return onlyReply([&](auto done) { AppFileManager::getInstance()->dispatchReadFileEvent(url, type, done); });
    }
    rt::Ref<AppReadFileVO> write(const String& url, const rt::Ref<rt::ByteArray>& bytes) {
        return onlyReply([&](auto done) { AppFileManager::getInstance()->dispatchWriteFileEvent(url, bytes, done); });
    }
    // Names come in whatever order directory_iterator yields and subfolders are not entered, so
    // the tests compare the list only when it has one name, or else look at its size.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
        return names;
    }
    static std::string text(const rt::Ref<rt::ByteArray>& b) { return b ? b->toString().toUtf8() : "<null>"; }

    testsupport::TempDir dir{"file-bridges"};
};

TEST_F(FileManagersTest, AreOneInstanceEach) {
    static_assert(ClosedSingleton<app::ReadFileManager>);
    static_assert(ClosedSingleton<app::WriteFileManager>);
    EXPECT_EQ(app::ReadFileManager::getInstance().get(), app::ReadFileManager::getInstance().get());
}

TEST_F(FileManagersTest, AMissingFileIsAFailureWithADebugLineAndTheQueueGoesOn) {
    std::vector<rt::Ref<AppReadFileVO>> replies;
    testsupport::writeFileBytes(dir.path() / "there.xml", "<a/>");
    auto fm = AppFileManager::getInstance();
    fm->dispatchReadFileEvent(u"missing.xml", u"class", [&](const rt::Ref<AppReadFileVO>& r) {
        replies.push_back(r);
        // Asked from inside the failing request's completion: if the failure left the queue
        // blocked, this second reply would not come. Capturing by reference works because both
        // completions run before the outer dispatch returns.
        fm->dispatchReadFileEvent(u"there.xml", u"xml", [&](const rt::Ref<AppReadFileVO>& r2) { replies.push_back(r2); });
    });
    ASSERT_EQ(replies.size(), 2u);
    const auto& miss = replies[0];
    EXPECT_FALSE(miss->succeed);
    EXPECT_TRUE(miss->data.isNull());
    EXPECT_EQ(miss->type, String(u"class"));
    EXPECT_EQ(miss->url, String(u"missing.xml"));
    const std::string path = (dir.path() / "missing.xml").string();
    EXPECT_EQ(miss->error.toUtf8().rfind(path + "_", 0), 0u) << miss->error.toUtf8();
    auto lines = game::utils::debug::DebugManager::getInstance()->debugData();
    ASSERT_EQ(lines->length(), 1u);
    // The error is path, "_" and a reason; the debug line is path, "||" and the same reason. With
    // a 14-character path such as /t/missing.xml, substr(15) skips the path and the underscore and
    // leaves the reason.
    EXPECT_EQ(rt::toString(lines->get(0)).toUtf8(), path + "||" + miss->error.toUtf8().substr(path.size() + 1));
    EXPECT_TRUE(replies[1]->succeed);
    EXPECT_EQ(text(replies[1]->data), "<a/>");
}

TEST_F(FileManagersTest, AnEmptyFileIsReadAsNoBytes) {
    testsupport::writeFileBytes(dir.path() / "empty.bin", "");
    auto reply = read(u"empty.bin");
    EXPECT_TRUE(reply->succeed);
    // A zero-length array, not null: null data is what a failed read carries, so callers can tell
    // the two apart.
    ASSERT_FALSE(reply->data.isNull());
    EXPECT_EQ(reply->data->length(), 0u);
}

TEST_F(FileManagersTest, AWriteAndALaterReadOfOneUrlMeetInOneFile) {
    auto w = write(u"a/b.xml", rt::ByteArray::fromBytes("<b>1</b>"));
    EXPECT_TRUE(w->succeed);
    EXPECT_EQ(w->url, AppFileManager::storageName(u"a/b.xml"));
    EXPECT_TRUE(w->type.isEmpty());
    EXPECT_TRUE(w->data.isNull());
    auto r = read(u"a/b.xml");
    EXPECT_TRUE(r->succeed);
    EXPECT_EQ(text(r->data), "<b>1</b>");
    EXPECT_EQ(r->data->position(), 0u);
    EXPECT_EQ(r->type, String(u"xml"));
    // a_b.xml is another URL, so another file.
    EXPECT_FALSE(read(u"a_b.xml")->succeed);
    // The listing would also show a folder named "a", so a single name proves that the slash made
    // no folder and that the failed read created nothing.
    EXPECT_EQ(files(), std::vector<std::string>{AppFileManager::storageName(u"a/b.xml").toUtf8()});
}

TEST_F(FileManagersTest, NamesFromOutsideStayInsideTheFolder) {
    // The length 5 keeps the NUL and the x after it in the string; without it a NUL-terminated
    // reading would stop at "nul".
    const std::vector<String> urls = {u"../escape.xml", u"a/../../x", u"..\\win.xml", String(u"nul\0x", 5), u"back\\slash\\..\\x",
                                      u".hidden", u"..", u"/etc/passwd"};
    for (const String& url : urls) {
        SCOPED_TRACE(url.toUtf8());
        EXPECT_TRUE(write(url, rt::ByteArray::fromBytes("x"))->succeed);
        auto r = read(url);
        EXPECT_TRUE(r->succeed);
        EXPECT_EQ(text(r->data), "x");
    }
    // Each pass reads back right after its own write, so two URLs sharing one file would go
    // unnoticed there; eight files for eight URLs rule that out.
    EXPECT_EQ(files().size(), urls.size());
    // A recursive walk meets subfolders too, and a folder is no regular file, so this also rules
    // out nested storage.
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) EXPECT_TRUE(e.is_regular_file());
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape.xml"));
}

TEST_F(FileManagersTest, ReadsAreAnsweredInOrderAndOneFromACompletionAfterItReturns) {
    for (const char* n : {"one", "two", "three"}) testsupport::writeFileBytes(dir.path() / n, n);
    std::vector<std::string> seen;
    auto fm = AppFileManager::getInstance();
    fm->dispatchReadFileEvent(u"one", u"", [&](const rt::Ref<AppReadFileVO>& r) {
        seen.push_back(text(r->data));
        // Queued while "one" is still being answered, so its reply waits until this completion
        // returns, yet comes before the outer dispatch returns; "two" is requested only afterwards
        // and is therefore last.
        fm->dispatchReadFileEvent(u"three", u"", [&](const rt::Ref<AppReadFileVO>& r3) { seen.push_back(text(r3->data)); });
        seen.push_back("one returns");
    });
    fm->dispatchReadFileEvent(u"two", u"", [&](const rt::Ref<AppReadFileVO>& r) { seen.push_back(text(r->data)); });
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "one returns", "three", "two"}));
}

TEST_F(FileManagersTest, AWriteWithoutDataFailsAndKeepsTheOldFile) {
    ASSERT_TRUE(write(u"keep.xml", rt::ByteArray::fromBytes("old"))->succeed);
    auto w = write(u"keep.xml", nullptr);
    EXPECT_FALSE(w->succeed);
    EXPECT_TRUE(w->type.isEmpty());
    EXPECT_FALSE(w->error.isEmpty());
    EXPECT_EQ(text(read(u"keep.xml")->data), "old");
    EXPECT_EQ(files(), std::vector<std::string>{"keep.xml"});
}

// A write whose content is a file (a download written as it arrived) moves that file in.
TEST_F(FileManagersTest, AWriteOfAFileMovesItIntoStorage) {
    testsupport::TempDir elsewhere{"file-bridges-part"};
    const auto part = elsewhere.path() / "part";
    testsupport::writeFileBytes(part, "downloaded");
    auto w = onlyReply([&](auto done) {
        AppFileManager::getInstance()->dispatchWriteFileEvent(u"a/big.jpg", rt::make<rt::File>(String::fromUtf8(part.string())), done);
    });
    EXPECT_TRUE(w->succeed);
    EXPECT_FALSE(fs::exists(part)) << "moved, not copied";
    EXPECT_EQ(text(read(u"a/big.jpg")->data), "downloaded");
    EXPECT_EQ(files(), std::vector<std::string>{AppFileManager::storageName(u"a/big.jpg").toUtf8()});
    // A file that is not there is no content: the stored one stays.
    auto gone = onlyReply([&](auto done) {
        AppFileManager::getInstance()->dispatchWriteFileEvent(u"a/big.jpg", rt::make<rt::File>(String::fromUtf8(part.string())), done);
    });
    EXPECT_FALSE(gone->succeed);
    EXPECT_EQ(text(read(u"a/big.jpg")->data), "downloaded");
}

// A delete removes the stored file of its url (a name from outside names a file inside the
// folder); a file that is not there is no failure.
TEST_F(FileManagersTest, ADeleteRemovesTheStoredFileOfItsUrl) {
    auto del = [&](const String& url) {
        return onlyReply([&](auto done) { AppFileManager::getInstance()->dispatchDeleteFileEvent(url, done); });
    };
    ASSERT_TRUE(write(u"a/b.xml", rt::ByteArray::fromBytes("x"))->succeed);
    ASSERT_TRUE(write(u"keep.xml", rt::ByteArray::fromBytes("y"))->succeed);
    auto d = del(u"a/b.xml");
    EXPECT_TRUE(d->succeed);
    EXPECT_EQ(d->url, AppFileManager::storageName(u"a/b.xml"));
    EXPECT_EQ(files(), std::vector<std::string>{"keep.xml"});
    EXPECT_TRUE(del(u"a/b.xml")->succeed) << "already gone";
    EXPECT_TRUE(del(u"../keep.xml")->succeed) << "another storage name, not there";
    EXPECT_EQ(files(), std::vector<std::string>{"keep.xml"});
    // With keep.xml still on disk, the delete fails for want of a folder, unlike a missing file,
    // which counts as deleted.
    AppConfig::localDir() = u"";
    EXPECT_FALSE(del(u"keep.xml")->succeed);
}

TEST_F(FileManagersTest, WithoutAStorageFolderEveryRequestFails) {
    // The bridges were created while the folder was set, so the failures show that localDir is
    // looked up per request, not kept from creation.
    AppConfig::localDir() = u"";
    EXPECT_FALSE(write(u"a.xml", rt::ByteArray::fromBytes("x"))->succeed);
    EXPECT_FALSE(read(u"a.xml")->succeed);
    EXPECT_TRUE(files().empty());
}

TEST_F(FileManagersTest, BridgesDestroyedWhileRegisteredLeaveNoHandlerBehind) {
    // This reference keeps the dispatcher alive through the reset, so it can still be asked for
    // its listeners.
    rt::Ref<rt::EventDispatcher> channel = game::mvc::control::MvcEventDispatcher::getInstance(AppFileManager::CHANNEL);
    ASSERT_TRUE(channel->hasEventListener(u"readFile"));
    ASSERT_TRUE(channel->hasEventListener(u"writeFile"));
    rt::Singletons::reset();  // the bridges go; the channel is still held here
    EXPECT_FALSE(channel->hasEventListener(u"readFile"));
    EXPECT_FALSE(channel->hasEventListener(u"writeFile"));
    // A handler left registered would run here, after its bridge is gone.
    channel->dispatchEvent(rt::make<game::mvc::control::MvcEvent>(u"readFile", rt::Value(rt::make<rt::DynObject>())));
}

}  // namespace
