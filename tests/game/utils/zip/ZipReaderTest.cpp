/*
 * Tests a ZIP reader and the entry record that goes with it. The archives are built in memory by
 * ziptest::zipBytes, then patched at known offsets to damage one thing at a time. That separates
 * two kinds of failure: faults in the end record or the central directory show when the reader is
 * constructed, while faults in an entry's data show when that entry is asked for. The record tests
 * cover name handling, filling from data and the events sent when a property changes.
 */
#include "game/utils/zip/ZipReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/utils/zip/FileEntryVO.h"
#include "game/utils/zip/PropertyChangeEvent.h"
#include "game/utils/zip/ZipEntry.h"
#include "game/utils/zip/ZipTestWriter.h"
#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/Date.h"
#include "rt/Error.h"

using game::utils::zip::FileEntryVO;
using game::utils::zip::PropertyChangeEvent;
using game::utils::zip::ZipEntry;
using game::utils::zip::ZipReader;

namespace {

rt::Ref<ZipReader> open(const std::string& bytes) {
    return rt::make<ZipReader>(rt::ByteArray::fromBytes(bytes));
}

std::string str(const rt::Ref<rt::ByteArray>& b) { return std::string(b->view()); }

std::vector<std::string> names(const ZipReader& z) {
    std::vector<std::string> out;
    for (const rt::Value& v : z.names()->items()) out.push_back(rt::toString(v).toUtf8());
    return out;
}

// Builds an array of rows that are alike but for the number, each with a three-byte UTF-8
// character: json(2) gives [{"id":0,"name":"船"},{"id":1,"name":"船"}].
std::string json(int rows) {
    std::string s = "[";
    for (int i = 0; i < rows; ++i) s += (i ? "," : "") + std::string("{\"id\":") + std::to_string(i) + ",\"name\":\"船\"}";
    return s + "]";
}

TEST(ZipReader, EntriesByNameStoredAndDeflated) {
    std::vector<ziptest::Entry> entries = {
        {"a/", "", 0, ""},
        {"a/b.json", json(200), 8, "table b"},
        {"vip.gz", "{\"vip\":1}", 0, ""},
        {"empty.txt", "", 8, ""},
        {"vip.gz", "{\"vip\":2}", 8, ""},  // a repeated name: the later entry wins
    };
    auto zip = open(ziptest::zipBytes(entries));
    EXPECT_EQ(names(*zip), (std::vector<std::string>{"a/", "a/b.json", "vip.gz", "empty.txt", "vip.gz"}));
    EXPECT_EQ(zip->size(), 5);

    // A directory entry yields a null array, unlike empty.txt below, which yields an array of
    // length 0.
    EXPECT_TRUE(zip->getFile(u"a/").isNull());
    auto b = zip->getFile(u"a/b.json");
    EXPECT_EQ(b->position(), 0u);
    EXPECT_EQ(str(b), json(200));
    EXPECT_EQ(str(zip->getFile(u"vip.gz")), "{\"vip\":2}");
    EXPECT_EQ(zip->getFile(u"empty.txt")->length(), 0u);

    // The same array on every request: a reader's position is seen by the next caller.
    b->setPosition(5);
    EXPECT_EQ(zip->getFile(u"a/b.json"), b);
    EXPECT_EQ(zip->getFile(u"a/b.json")->position(), 5u);

    auto entry = zip->getEntry(u"a/b.json");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->method(), 8);
    EXPECT_EQ(entry->comment(), rt::String(u"table b"));
    // Months count from 0 here, so 6 is July, matching the writer's fixed date.
    EXPECT_EQ(entry->time(), rt::Date(2014, 6, 7, 16, 30, 10).getTime());
    EXPECT_EQ(entry->size(), static_cast<std::int64_t>(json(200).size()));

    EXPECT_THROW(zip->getFile(u"missing.gz"), rt::ArgumentError);
}

TEST(ZipReader, DamagedArchivesFailToOpen) {
    std::string good = ziptest::zipBytes({{"x.json", json(10), 8, ""}, {"y.json", "{}", 0, ""}});
    auto patched = [&](std::size_t at, char v) {
        std::string s = good;
        s[at] = v;
        return s;
    };
    // With no archive comment the end record is 22 bytes long. In it, byte 10 starts the total
    // entry count, so 0x40 claims 64 entries where there are 2, and byte 19 is the top byte of the
    // directory offset, so 0x7F moves that past 2 billion.
    std::size_t eocd = good.size() - 22;
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a zip", std::string(100, 'z')},
        {"cut in the end record", good.substr(0, good.size() - 5)},
        {"cut in the central directory", good.substr(0, eocd - 10) + good.substr(eocd)},
        {"central directory offset beyond the data", patched(eocd + 19, '\x7F')},
        {"entry count beyond the directory", patched(eocd + 10, '\x40') },
        {"bad central header signature", patched(good.rfind(std::string("PK\x01\x02", 4)), 'Q')},
        {"encrypted entries", ziptest::zipBytes({{"s.txt", "secret", 0, ""}}, 1)},
    };
    for (const Case& c : cases) EXPECT_THROW(open(c.bytes), rt::IOError) << c.what;
}

TEST(ZipReader, DamagedEntryDataFailsOnEveryRead) {
    std::string content = json(50);
    std::string good = ziptest::zipBytes({{"d.json", content, 8, ""}, {"s.json", content, 0, ""}});
    auto dataAt = good.find("d.json") + 6;  // the deflated data follows the local name
    // find() stops at the first match, in the local header; the central directory repeats the name
    // later.
    auto storedAt = good.find("s.json") + 6;
    auto corrupt = [&](std::size_t at) {
        std::string s = good;
        // XOR with a non-zero value changes the byte whatever it held, which writing a fixed value
        // could not promise.
        s[at] ^= 0x55;
        s[at + 1] ^= 0x55;
        return s;
    };
    std::size_t sCentral = good.rfind(std::string("PK\x01\x02", 4));  // s.json's central header
    std::string badMethod = good;
    // Offset 10 of the central header is the method. The local header still says 0, so this case
    // fails only if the reader goes by the central one.
    badMethod[sCentral + 10] = 9;
    std::string pastTheEnd = good;
    // The size field covers offsets 20 to 23, so this byte stands for 0x7F0000, about 8.3 million
    // bytes.
    pastTheEnd[sCentral + 22] = '\x7F';  // compressed size far beyond the archive
    struct Case {
        const char* what;
        std::string bytes;
        const char16_t* entry;
    } cases[] = {
        {"damaged deflate data", corrupt(dataAt + 3), u"d.json"},
        {"stored data not matching its CRC", corrupt(storedAt + 3), u"s.json"},
        {"unknown method", badMethod, u"s.json"},
        {"data beyond the archive", pastTheEnd, u"s.json"},
    };
    for (const Case& c : cases) {
        rt::Ref<ZipReader> zip;
        ASSERT_NO_THROW(zip = open(c.bytes)) << c.what;  // the directory itself is sound
        EXPECT_THROW(zip->getFile(c.entry), rt::IOError) << c.what;
        // The failed first read must not leave a result behind that a second request would hand
        // out.
        EXPECT_THROW(zip->getFile(c.entry), rt::IOError) << c.what << " (second read)";
    }
}

TEST(FileEntryVO, NameTests) {
    struct Case {
        const char16_t* name;
        const char16_t* localName;
        bool dir, back;
    } cases[] = {
        {u"a/b/c.txt", u"c.txt", false, false},
        {u"a/b/", u"b", true, false},
        {u"plain", u"plain", false, false},
        {u"a/../", u"..", true, true},
    };
    for (const Case& c : cases) {
        FileEntryVO e(c.name);
        EXPECT_EQ(e.localName(), rt::String(c.localName));
        EXPECT_EQ(e.isDirectory(), c.dir);
        EXPECT_EQ(e.isBackDirectory(), c.back);
    }
    struct ChildCase {
        const char16_t* name;
        const char16_t* parent;
        bool child;
    } children[] = {
        {u"a/b/c", u"a/", true},
        {u"a/", u"a/", false},
        {u"ab", u"a", true},
        {u"b/a", u"a", false},
    };
    // The expected results are those of a prefix match that leaves out the name itself: "ab"
    // counts as a child of "a" without a slash between, while "a/" is no child of "a/".
    for (const ChildCase& c : children)
        EXPECT_EQ(FileEntryVO(c.name).isChild(rt::make<FileEntryVO>(c.parent)), c.child) << rt::String(c.name);

    // Without a name these queries throw instead of answering false or empty.
    FileEntryVO nameless;
    EXPECT_THROW(nameless.isDirectory(), rt::TypeError);
    EXPECT_THROW(nameless.localName(), rt::TypeError);
    EXPECT_THROW(FileEntryVO(u"a").isChild(nullptr), rt::TypeError);
}

TEST(FileEntryVO, FreshRecordCreateDataAndZipEntry) {
    FileEntryVO e;
    EXPECT_EQ(e.method(), -1);
    EXPECT_TRUE(std::isnan(e.time()));
    // The size is still 0, and the ratio is given as 0 instead of the NaN that 0/0 would give.
    EXPECT_EQ(e.compressedPerent(), 0);
    EXPECT_TRUE(e.bytes().isNull());

    e.setName(u"n.txt");
    // This one call fills in the size, CRC and time, and marks the record as new.
    e.createData(rt::ByteArray::fromBytes("123456789"));
    EXPECT_TRUE(e.isNew);
    EXPECT_EQ(e.size(), 9);
    EXPECT_EQ(e.crc, 0xCBF43926u);
    EXPECT_FALSE(std::isnan(e.time()));
    e.setCompressedSize(3);
    EXPECT_DOUBLE_EQ(e.compressedPerent(), 3.0 / 9.0);

    e.setMethod(0);
    e.setComment(u"c");
    auto stored = e.createZipEntry();
    EXPECT_EQ(stored->size(), 9);
    EXPECT_EQ(stored->crc(), 0xCBF43926u);
    EXPECT_EQ(stored->comment(), rt::String(u"c"));
    e.setMethod(8);
    auto deflated = e.createZipEntry();
    EXPECT_EQ(deflated->method(), 8);
    EXPECT_EQ(deflated->size(), -1);  // sizes and CRC only for stored records
    EXPECT_EQ(deflated->crc(), 0u);

    // The old data is gone even though the call fails: the record held nine bytes before it and
    // holds null after.
    EXPECT_THROW(e.createData(nullptr), rt::TypeError);
    EXPECT_TRUE(e.bytes().isNull());
}

TEST(FileEntryVO, ChangesAreAnnouncedOnlyWhenTheValueDiffers) {
    FileEntryVO e(u"x");
    std::vector<std::string> seen;
    e.addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](rt::Event& ev) {
        auto& pc = dynamic_cast<PropertyChangeEvent&>(ev);
        EXPECT_EQ(pc.kind, rt::String(PropertyChangeEvent::UPDATE));
        EXPECT_EQ(pc.source, &e);
        seen.push_back(rt::toString(pc.property).toUtf8() + ":" + rt::toString(pc.oldValue).toUtf8() + ">" +
                       rt::toString(pc.newValue).toUtf8());
    });
    e.setSize(0);  // unchanged
    e.setSize(5);
    e.setName(u"x");
    e.setName(u"y");
    e.setTime(NAN);  // NaN differs from NaN
    e.setMethod(-1);
    e.setComment(u"c");
    // Seven calls give four events: repeating the current size, name or method passes silently.
    EXPECT_EQ(seen, (std::vector<std::string>{"size:0>5", "name:x>y", "time:NaN>NaN", "comment:null>c"}));
}

}  // namespace
