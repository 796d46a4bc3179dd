// Files: confinement of paths to their folder, the file operations and their errors, and file
// streams in sync and async modes (async completions through the loop).
#include <gtest/gtest.h>

#include <filesystem>

#include "rt/ByteArray.h"
#include "rt/Date.h"
#include "rt/File.h"
#include "rt/FileMode.h"
#include "rt/FileStream.h"
#include "rt/IOErrorEvent.h"
#include "rt/ProgressEvent.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace rt;

namespace {

using testsupport::readFileBytes;
using testsupport::writeFileBytes;

// The application folder and the storage root in a fresh temporary folder.
class FileTest : public StorageFixture {
protected:
    // Runs loop turns until nothing is left to do at the current manual time.
    void turns() { advance(0); }
};

// Each row resolves a relative path from a folder inside one of the two roots and expects either a
// normalised url or a refusal. What counts is where the path ends up against the root, not against
// the starting folder.
TEST_F(FileTest, ResolvePathStaysInsideItsFolder) {
    struct Case {
        bool storage;
        const char* from;  // a path inside the folder ("" = the folder)
        const char* rel;
        const char* expect;  // the url, or nullptr when refused
    };
    // From "a/b", the path "../c" stays inside and gives a/c, and "../.." reaches the root itself.
    // From "a", "../../x" takes one step too many and is refused. Absolute paths are refused as
    // well, while empty and "." parts just vanish: "./a//b/" becomes a/b.
    const Case cases[] = {
        {true, "", "a/b.txt", "app-storage:/a/b.txt"},
        {true, "", "a/../b", "app-storage:/b"},
        {true, "", "./a//b/", "app-storage:/a/b"},
        {true, "a/b", "../c", "app-storage:/a/c"},
        {true, "a/b", "../..", "app-storage:/"},
        {true, "", "assets_xml_x.xml", "app-storage:/assets_xml_x.xml"},
        {true, "", "..", nullptr},
        {true, "", "../x", nullptr},
        {true, "a", "../../x", nullptr},
        {true, "a", "b/../../../x", nullptr},
        {true, "", "/etc/passwd", nullptr},
        {false, "", "Version.xml", "app:/Version.xml"},
        {false, "", "assets/xml/../xml/ResConfig.xml", "app:/assets/xml/ResConfig.xml"},
        {false, "", "../data/secret", nullptr},
        {false, "", "/tmp", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " + " + c.rel);
        Ref<File> root = c.storage ? File::applicationStorageDirectory() : File::applicationDirectory();
        // An empty start path resolves to the root folder itself.
        Ref<File> from = root->resolvePath(String::fromUtf8(c.from));
        if (c.expect) {
            Ref<File> f = from->resolvePath(String::fromUtf8(c.rel));
            EXPECT_EQ(f->url(), String::fromUtf8(c.expect));
            // Besides the url, the native path must begin with the root's native path, so a
            // correct-looking url cannot hide a location elsewhere.
            std::string np = f->nativePathUtf8();
            std::string rootPath = root->nativePathUtf8();
            EXPECT_EQ(np.compare(0, rootPath.size(), rootPath), 0) << np;
        } else {
            EXPECT_THROW(from->resolvePath(String::fromUtf8(c.rel)), SecurityError);
        }
    }
}

TEST_F(FileTest, NativePathsAndUrlsAreClassifiedAndConfined) {
    // A native path below the storage root is recognised as storage, and it converts to the url
    // form and back.
    std::string data = storageRoot().string();
    auto inside = make<File>(String::fromUtf8(data + "/x/y.txt"));
    EXPECT_EQ(inside->root(), File::Root::Storage);
    EXPECT_EQ(inside->url(), String(u"app-storage:/x/y.txt"));
    EXPECT_EQ(make<File>(String(u"app-storage:/x/y.txt"))->nativePathUtf8(), data + "/x/y.txt");
    // Url escapes are decoded on the way in, so %20 becomes a space in the name.
    EXPECT_EQ(make<File>(String(u"app:/a%20b"))->name(), String(u"a b"));

    // Native paths that begin with the storage root but climb out of it are refused, even though
    // their text starts with the right prefix. The same goes for urls of both roots.
    EXPECT_THROW(make<File>(String::fromUtf8(data + "/..")), SecurityError);
    EXPECT_THROW(make<File>(String::fromUtf8(data + "/../app/x")), SecurityError);
    EXPECT_THROW(make<File>(String(u"app-storage:/../x")), SecurityError);
    EXPECT_THROW(make<File>(String(u"app:/../../etc")), SecurityError);
    EXPECT_THROW(make<File>(String(u"relative/path")), ArgumentError);
    // The length 3 is given so that the NUL in the middle becomes part of the string; a path
    // holding one is refused.
    EXPECT_THROW(File::applicationStorageDirectory()->resolvePath(String(u"a\0b", 3)), ArgumentError);
    // An absolute native path outside both folders is accepted here, but is marked as belonging to
    // no root.
    auto elsewhere = make<File>(String(u"/tmp"));
    EXPECT_EQ(elsewhere->root(), File::Root::None);
}

TEST_F(FileTest, NamesParentsAndExtensions) {
    auto f = File::applicationStorageDirectory()->resolvePath(u"dir/archive.tar.gz");
    EXPECT_EQ(f->name(), String(u"archive.tar.gz"));
    EXPECT_EQ(f->extension(), String(u"gz"));
    // The file's own path acts as the folder to resolve from, so ".." drops archive.tar.gz and the
    // result is dir/noext. Its name has no dot, which gives a null extension and not an empty one.
    EXPECT_TRUE(f->resolvePath(u"../noext")->extension().isNull());
    EXPECT_EQ(f->parent()->url(), String(u"app-storage:/dir"));
    EXPECT_EQ(f->parent()->parent()->url(), String(u"app-storage:/"));
    EXPECT_FALSE(f->parent()->parent()->parent()) << "nothing above the folder is reachable";
}

// Walks one folder through its life: create, list, move, copy, delete. Each step relies on the
// files left by the one before, so the order matters.
TEST_F(FileTest, FileOperations) {
    auto dir = File::applicationStorageDirectory()->resolvePath(u"d");
    EXPECT_FALSE(dir->exists());
    dir->createDirectory();
    dir->createDirectory();  // twice is fine
    EXPECT_TRUE(dir->isDirectory());
    // Written in the order b, a, so the listing below, which has a.txt first, shows sorting by
    // name.
    writeFileBytes(storageRoot() / "d/b.txt", "bbb");
    writeFileBytes(storageRoot() / "d/a.txt", "a");
    auto a = dir->resolvePath(u"a.txt");
    EXPECT_TRUE(a->exists());
    EXPECT_FALSE(a->isDirectory());
    EXPECT_EQ(a->size(), 1);
    EXPECT_GT(a->modificationDate()->getTime(), 0);

    auto listing = dir->getDirectoryListing();
    ASSERT_EQ(listing.size(), 2u);
    EXPECT_EQ(listing[0]->url(), String(u"app-storage:/d/a.txt"));
    EXPECT_EQ(listing[1]->name(), String(u"b.txt"));

    auto b = dir->resolvePath(u"b.txt");
    try {
        // Without the overwrite argument, a move onto an existing file fails with 3002 and leaves
        // the target's old content "bbb" in place.
        a->moveTo(b);
        FAIL() << "moved onto an existing file";
    } catch (const IOError& e) {
        EXPECT_EQ(e.errorID(), 3002);
    }
    EXPECT_EQ(readFileBytes(storageRoot() / "d/b.txt"), "bbb");
    // The folder d/sub does not exist yet; copyTo makes it on the way.
    a->copyTo(dir->resolvePath(u"sub/c.txt"));
    EXPECT_EQ(readFileBytes(storageRoot() / "d/sub/c.txt"), "a");
    a->moveTo(b, true);
    EXPECT_FALSE(a->exists());
    EXPECT_EQ(readFileBytes(storageRoot() / "d/b.txt"), "a");

    try {
        // The move took a.txt away, so deleting it, or asking for its size, now fails; the delete
        // reports 3003.
        a->deleteFile();
        FAIL() << "deleted a missing file";
    } catch (const IOError& e) {
        EXPECT_EQ(e.errorID(), 3003);
    }
    EXPECT_THROW(a->size(), IOError);
    // Without the argument a folder that still has content is left alone; passing true removes the
    // content with it.
    EXPECT_THROW(dir->deleteDirectory(), IOError) << "not empty";
    EXPECT_TRUE(dir->exists());
    dir->deleteDirectory(true);
    EXPECT_FALSE(dir->exists());
    EXPECT_THROW(dir->getDirectoryListing(), IOError);
}

// The target lies below the folder being moved, so the move would cut the folder off from its own
// parent. It must fail and leave the folder where it was.
TEST_F(FileTest, MovingAFolderIntoItselfIsRefused) {
    auto dir = File::applicationStorageDirectory()->resolvePath(u"d");
    dir->createDirectory();
    EXPECT_THROW(dir->moveTo(dir->resolvePath(u"inner")), IOError);
    EXPECT_TRUE(dir->isDirectory());
}

TEST_F(FileTest, TemporaryFilesAreNewEmptyAndDistinct) {
    auto a = File::createTempFile(), b = File::createTempFile();
    EXPECT_TRUE(a->exists());
    EXPECT_EQ(a->size(), 0.0);
    EXPECT_NE(a->nativePath(), b->nativePath());
    // Temporary files lie outside both application roots, yet they can be moved into storage, as
    // the next step does.
    EXPECT_EQ(a->root(), File::Root::None);
    a->moveTo(File::applicationStorageDirectory()->resolvePath(u"moved"), true);
    EXPECT_FALSE(a->exists());
    EXPECT_TRUE(File::applicationStorageDirectory()->resolvePath(u"moved")->exists());
    b->deleteFile();
    EXPECT_FALSE(b->exists());
}

// One stream object is opened and closed repeatedly on the same file, and each part works on the
// bytes left by the one before.
TEST_F(FileTest, SyncStreamWritesReadsAppendsAndUpdates) {
    auto f = File::applicationStorageDirectory()->resolvePath(u"new/dir/file.bin");
    FileStream s;
    s.open(f, FileMode::WRITE);  // makes the folders
    // The accented letter takes two bytes in UTF-8, so these five characters are six bytes in the
    // file.
    s.writeUTFBytes(u"h\u00e9llo");
    ByteArray b;
    b.writeRaw(std::string_view("\x01\x02\x03", 3));
    // The offset 1 skips the first byte, so 02 and 03 are written and the file has 8 bytes; the
    // appended "!" makes it 9.
    s.writeBytes(b, 1);
    s.close();
    EXPECT_EQ(readFileBytes(storageRoot() / "new/dir/file.bin"), "h\xc3\xa9llo\x02\x03");

    s.open(f, FileMode::APPEND);
    s.writeMultiByte(u"!", u"us-ascii");
    s.close();

    s.open(f, FileMode::READ);
    EXPECT_EQ(s.bytesAvailable(), 9u);
    // The argument counts bytes, not characters: six bytes give back the five characters.
    EXPECT_EQ(s.readUTFBytes(6), String(u"h\u00e9llo"));
    EXPECT_EQ(s.position(), 6);
    // Three bytes are left, so asking for four fails as a whole and consumes nothing; the read
    // that follows still gets all three.
    EXPECT_THROW(s.readUTFBytes(4), EOFError);
    EXPECT_EQ(s.position(), 6) << "a failed read leaves the position";
    ByteArray rest;
    s.readBytes(rest);
    EXPECT_EQ(rest.view(), std::string_view("\x02\x03!", 3));
    EXPECT_THROW(s.writeUTFBytes(u"x"), IOError) << "READ mode does not write";
    s.close();

    s.open(f, FileMode::UPDATE);
    // UPDATE keeps the old content and overwrites in place. At position 1 the letter E replaces
    // C3, the first byte of the accented letter, and A9 stays behind it, as the byte check below
    // shows.
    s.setPosition(1);
    s.writeUTFBytes(u"E");
    s.setPosition(0);
    EXPECT_EQ(s.readMultiByte(2, u"iso-8859-1"), String(u"hE"));
    s.close();
    EXPECT_THROW(s.readUTFBytes(1), IOError) << "closed";
    EXPECT_EQ(readFileBytes(storageRoot() / "new/dir/file.bin").substr(0, 3), "hE\xa9");

    // Opening in WRITE mode and closing again, without a single write, is enough to empty the
    // file.
    s.open(f, FileMode::WRITE);
    s.close();
    EXPECT_EQ(fs::file_size(storageRoot() / "new/dir/file.bin"), 0u) << "WRITE empties the file";
}

// In sync mode each failure is thrown from open() itself: a missing file gives 3003, an unknown
// mode an ArgumentError, a null file a TypeError and a folder an IOError.
TEST_F(FileTest, SyncOpenErrors) {
    FileStream s;
    auto missing = File::applicationStorageDirectory()->resolvePath(u"missing.txt");
    try {
        s.open(missing, FileMode::READ);
        FAIL() << "opened a missing file";
    } catch (const IOError& e) {
        EXPECT_EQ(e.errorID(), 3003);
    }
    EXPECT_FALSE(missing->exists()) << "READ never creates";
    EXPECT_THROW(s.open(missing, u"readwrite"), ArgumentError);
    EXPECT_THROW(s.open(nullptr, FileMode::READ), TypeError);
    EXPECT_THROW(s.open(File::applicationStorageDirectory(), FileMode::READ), IOError) << "a folder";
}

TEST_F(FileTest, AsyncReadCompletesThroughTheLoopInChunks) {
    // Two full chunks and 100 bytes make three progress events, with 65536, 131072 and 131172
    // bytes loaded. The marked first and last bytes show that the ends arrive in place.
    std::string content(FileStream::kAsyncChunk * 2 + 100, 'x');
    content[0] = 'A';
    content.back() = 'Z';
    writeFileBytes(appRoot() / "big.bin", content);
    FileStream s;
    std::vector<std::string> events;
    std::vector<double> loaded;
    s.addEventListener(ProgressEvent::PROGRESS, [&](Event& e) {
        auto& p = static_cast<ProgressEvent&>(e);
        events.push_back("progress");
        loaded.push_back(p.bytesLoaded);
        EXPECT_EQ(p.bytesTotal, content.size());
        // The listener reads nothing, so what is available equals what has been loaded so far.
        EXPECT_EQ(s.bytesAvailable(), p.bytesLoaded);
    });
    s.addEventListener(Event::COMPLETE, [&](Event&) { events.push_back("complete"); });
    s.addEventListener(Event::CLOSE, [&](Event&) { events.push_back("close"); });
    s.openAsync(File::applicationDirectory()->resolvePath(u"big.bin"), FileMode::READ);
    EXPECT_TRUE(events.empty()) << "nothing inside the call";
    EXPECT_EQ(s.bytesAvailable(), 0u);
    // The stream is open but still empty, so a read fails just as it does past the end of a file.
    EXPECT_THROW(s.readUTFBytes(1), EOFError) << "no byte has arrived yet";
    turns();
    EXPECT_EQ(events, (std::vector<std::string>{"progress", "progress", "progress", "complete"}));
    EXPECT_EQ(loaded, (std::vector<double>{65536, 131072, double(content.size())}));
    EXPECT_EQ(s.readUTFBytes(1), String(u"A"));
    ByteArray rest;
    s.readBytes(rest);
    EXPECT_EQ(rest.length(), content.size() - 1);
    EXPECT_EQ(rest[rest.length() - 1], 'Z');
    s.close();
    // close() also reports through the loop, so its event needs another turn to show up.
    EXPECT_EQ(events.back(), "complete") << "CLOSE comes on a later turn";
    turns();
    EXPECT_EQ(events.back(), "close");
}

// Opening a missing file in async mode does not throw; the same 3003 arrives as an event on a
// later turn.
TEST_F(FileTest, AsyncFailureIsAnEventAndCloseStopsTheChunks) {
    FileStream s;
    std::vector<std::string> events;
    s.addEventListener(IOErrorEvent::IO_ERROR, [&](Event& e) {
        events.push_back("ioError " + std::to_string(static_cast<IOErrorEvent&>(e).errorID()));
    });
    s.addEventListener(ProgressEvent::PROGRESS, [&](Event&) {
        events.push_back("progress");
        // Closing from inside a progress listener has to stop the work still to come, both further
        // chunks and the completion.
        s.close();  // stop after the first chunk
    });
    s.addEventListener(Event::COMPLETE, [&](Event&) { events.push_back("complete"); });
    s.openAsync(File::applicationStorageDirectory()->resolvePath(u"nope"), FileMode::READ);
    EXPECT_TRUE(events.empty());
    turns();
    EXPECT_EQ(events, std::vector<std::string>{"ioError 3003"});

    // One byte more than a chunk needs a second chunk, so a close that came without effect would
    // show as another progress event.
    writeFileBytes(storageRoot() / "two.bin", std::string(FileStream::kAsyncChunk + 1, 'y'));
    events.clear();
    s.openAsync(File::applicationStorageDirectory()->resolvePath(u"two.bin"), FileMode::READ);
    turns();
    EXPECT_EQ(events, std::vector<std::string>{"progress"}) << "no chunk and no COMPLETE after close";
}

}  // namespace
