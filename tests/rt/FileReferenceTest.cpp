/*
 * Checks loading a stored file into memory through a FileReference. The load call returns at once;
 * the bytes and the complete or ioError event arrive on a later loop turn, which the tests trigger
 * with advance(0). The fixture collects these events as strings in one list, so a test calls
 * record() before load() and compares the list after the turn.
 */
#include "rt/FileReference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/File.h"
#include "rt/IOErrorEvent.h"
#include "support/TempDir.h"

using namespace rt;

namespace {

class FileReferenceTest : public StorageFixture {
protected:
    // Records the events of ref as "complete" or "ioError <id> <text>".
    void record(FileReference& ref) {
        ref.addEventListener(Event::COMPLETE, [this](Event&) { events.push_back("complete"); });
        ref.addEventListener(IOErrorEvent::IO_ERROR, [this](Event& e) {
            auto& err = static_cast<IOErrorEvent&>(e);
            events.push_back("ioError " + std::to_string(err.errorID()) + " " + err.text.toUtf8());
        });
    }
    Ref<File> stored(const char16_t* name) { return File::applicationStorageDirectory()->resolvePath(name); }
    std::vector<std::string> events;
};

TEST_F(FileReferenceTest, LoadReadsTheWholeFileOnALaterTurn) {
    // The explicit length 13 keeps the NUL after "ID3" and what follows it; without it the string
    // would end at three bytes.
    const std::string content("ID3\0\xFF\xFB binary", 13);
    testsupport::writeFileBytes(storageRoot() / "a.mp3", content);
    auto ref = make<FileReference>(stored(u"a.mp3"));
    record(*ref);
    EXPECT_EQ(ref->name(), String(u"a.mp3"));
    ref->load();
    // Neither event nor data may appear inside the load call itself.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ref->data());
    advance(0);
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
    ASSERT_TRUE(ref->data());
    EXPECT_EQ(std::string(ref->data()->view()), content);
    EXPECT_EQ(ref->data()->position(), 0u);

    // An empty file still yields a data object, of length 0, and not a null one.
    testsupport::writeFileBytes(storageRoot() / "empty.mp3", "");
    auto empty = make<FileReference>(stored(u"empty.mp3"));
    empty->load();
    advance(0);
    ASSERT_TRUE(empty->data());
    EXPECT_EQ(empty->data()->length(), 0u);
}

TEST_F(FileReferenceTest, AMissingFileIsAnIoErrorAndNoFileIsRefused) {
    auto ref = make<FileReference>(stored(u"missing.mp3"));
    record(*ref);
    ref->load();
    advance(0);
    EXPECT_EQ(events, std::vector<std::string>{"ioError 2038 Error #2038: File I/O Error."});
    EXPECT_FALSE(ref->data());

    // A reference without a file has a null name, and its load fails at once with an exception and
    // not through an event.
    FileReference none;
    EXPECT_TRUE(none.name().isNull());
    EXPECT_THROW(none.load(), IllegalOperationError);
}

TEST_F(FileReferenceTest, ALoadInProgressKeepsTheReferenceAlive) {
    testsupport::writeFileBytes(storageRoot() / "a.mp3", "x");
    auto ref = make<FileReference>(stored(u"a.mp3"));
    record(*ref);
    // The weak pointer watches the lifetime: after ref.reset() the pending load is what keeps the
    // object, and once complete has been sent it must be let go.
    std::weak_ptr<FileReference> weak = ref.shared();
    ref->load();
    ref.reset();
    EXPECT_FALSE(weak.expired());
    advance(0);
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_TRUE(weak.expired());
}

}  // namespace
