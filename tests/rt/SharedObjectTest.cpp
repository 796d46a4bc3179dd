// Local stores: persistence across a restart, typed objects through class aliases, bad files
// kept aside, file names that stay in the store folder, failed writes that keep the data.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/ClassAlias.h"
#include "rt/Date.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/SharedObject.h"
#include "rt/Singletons.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace rt;

namespace sotest {

// Both members are registered as stored variables, so a Captain carries its whole state through
// the file, alone or nested in a Ship.
class Captain : public Object {
    RT_CLASS(Captain, Object)
public:
    String name;
    std::int32_t level = 0;
};

// Mixes the sorts of member a store has to tell apart: numbers, text, a typed reference, an
// untyped Value, a hidden variable and a read-only getter. The tests expect the last two to be
// absent from what is read back.
class Ship : public Object {
    RT_CLASS(Ship, Object)
public:
    std::int32_t ship_id = 0;
    String shipName;
    double speed = 0;
    Ref<Captain> captain;
    Value cargo;
    // The default matters: a test sets 99 before storing, so reading 7 afterwards shows that the
    // member was never restored and kept its initial value.
    std::int32_t secret = 7;  // hidden: not stored
    String label() const { return u"ship"; }
};

RT_DEFINE_CLASS(Captain, "test.so.Captain") {
    c.var(u"name", &Captain::name).var(u"level", &Captain::level).constructible();
}
// A new stored field needs a var() entry here. Registering it with hiddenVar() or getter() instead
// keeps it out of the file, which the tests for typed and for plain objects both check.
RT_DEFINE_CLASS(Ship, "test.so.Ship") {
    c.var(u"ship_id", &Ship::ship_id)
        .var(u"shipName", &Ship::shipName)
        .var(u"speed", &Ship::speed)
        .var(u"captain", &Ship::captain)
        .var(u"cargo", &Ship::cargo)
        .hiddenVar(u"secret", &Ship::secret)
        .getter(u"label", &Ship::label)
        .constructible();
}

}  // namespace sotest

namespace {

using sotest::Captain;
using sotest::Ship;

using testsupport::readFileBytes;
using testsupport::writeFileBytes;

// The local stores in a fresh storage root.
class SharedObjectTest : public StorageFixture {
protected:
    // Tests that plant or inspect files by hand build their paths from this, so it has to match
    // the folder that getLocal() reads from.
    fs::path storeDir() const { return storageRoot() / "SharedObjects"; }
    // Writes, forgets everything in memory, and opens the store again from its file.
    Ref<SharedObject> restart(const Ref<SharedObject>& so, const String& name, const String& path = u"/") {
        // The flush has to come before the cache is dropped, because the reopened store has
        // nothing but the file to load from.
        EXPECT_EQ(so->flush(), String(u"flushed"));
        SharedObject::dropCacheForRestart();
        auto again = SharedObject::getLocal(name, path);
        // The caller still holds the old object, so its address cannot be reused. A different
        // pointer therefore proves that the store was opened anew and not handed back from the
        // cache.
        EXPECT_NE(again.get(), so.get());
        return again;
    }
};

// Puts many kinds of value in one store, among them NaN and minus infinity, which JSON numbers
// cannot express, and checks type as well as content after a reload.
TEST_F(SharedObjectTest, ValuesComeBackAsThemselvesAfterRestart) {
    auto so = SharedObject::getLocal(u"App", u"/");
    auto d = so->data();
    d->set(u"flag", true);
    d->set(u"count", 42.5);
    d->set(u"nan", NAN);
    d->set(u"inf", -INFINITY);
    d->set(u"text", String(u"caf\u00e9 \u4e2d \"q\"\n"));
    d->set(u"none", null);
    d->set(u"missing", undefined);
    d->set(u"when", make<Date>(1700000000123.0));
    // The undefined element sits in the middle, so the checks for length 4 and for index 2 show
    // that it keeps its slot and is neither skipped nor closed up.
    d->set(u"list", make<Array>(std::initializer_list<Value>{1, u"two", undefined, make<Array>()}));
    auto dict = make<Dictionary>();
    // The key goes in as a number and is looked up after the restart as the text "1001"; both have
    // to reach the same entry.
    dict->set(1001, u"a");
    dict->set(u"k", 2);
    d->set(u"dict", dict);
    // The explicit length 3 is needed because the data begins with a zero byte; without it the
    // string would end there and be empty.
    d->set(u"bytes", ByteArray::fromBytes(std::string("\0\xff\x01", 3)));
    auto tricky = make<DynObject>();
    tricky->set(u"@type", u"Date");  // a plain member named like the format's tag
    tricky->set(u"x", 1);
    d->set(u"tricky", tricky);
    // A function has no stored form. It has to be left out without making the flush fail or
    // harming its neighbours, and the last check looks for the missing key.
    d->set(u"fn", makeFunction([](const std::vector<Value>&) {}));

    auto r = restart(so, u"App")->data();
    EXPECT_TRUE(r->getBoolean(u"flag"));
    EXPECT_EQ(r->getNumber(u"count"), 42.5);
    EXPECT_TRUE(std::isnan(r->getNumber(u"nan")));
    EXPECT_EQ(r->getNumber(u"inf"), -INFINITY);
    EXPECT_EQ(r->getString(u"text"), String(u"caf\u00e9 \u4e2d \"q\"\n"));
    EXPECT_TRUE(r->get(u"none").isNull());
    // The key is checked as well as the value, so that a member stored as undefined is told apart
    // from one that was lost.
    EXPECT_TRUE(r->hasOwn(u"missing"));
    EXPECT_TRUE(r->get(u"missing").isUndefined());
    ASSERT_TRUE(r->getAs<Date>(u"when"));
    EXPECT_EQ(r->getAs<Date>(u"when")->getTime(), 1700000000123.0);
    auto list = r->getAs<Array>(u"list");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->length(), 4u);
    EXPECT_EQ(toString(list->get(1)), String(u"two"));
    EXPECT_TRUE(list->get(2).isUndefined());
    EXPECT_TRUE(list->get(3).is<Array>());
    auto rd = r->getAs<Dictionary>(u"dict");
    ASSERT_TRUE(rd);
    EXPECT_EQ(toString(rd->get(u"1001")), String(u"a"));
    EXPECT_EQ(toNumber(rd->get(u"k")), 2);
    auto bytes = r->getAs<ByteArray>(u"bytes");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->view(), std::string_view("\0\xff\x01", 3));
    auto t = r->getAs<DynObject>(u"tricky");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->getString(u"@type"), String(u"Date"));
    EXPECT_EQ(t->getNumber(u"x"), 1);
    EXPECT_FALSE(r->hasOwn(u"fn"));
}

// A name cut inside a surrogate pair (by a length limit) is written as a lone surrogate escape;
// the store reads back after a restart, the gold beside it included.
TEST_F(SharedObjectTest, TextCutInsideAnEmojiSurvivesRestart) {
    // "Sea Hawk " takes nine UTF-16 units and the emoji two more, so cutting at ten keeps the high
    // surrogate and drops the low one.
    String name = String(u"Sea Hawk \U0001F600").substr(0, 10);  // ends with the first half only
    ASSERT_EQ(name.length(), 10u);
    auto so = SharedObject::getLocal(u"Cut", u"/");
    so->data()->set(u"name", name);
    so->data()->set(u"gold", 1234);
    auto r = restart(so, u"Cut")->data();
    // Compares UTF-16 units directly, since a lone surrogate has no valid UTF-8 form to compare
    // through.
    EXPECT_EQ(r->getString(u"name").view(), name.view());
    EXPECT_EQ(r->getNumber(u"gold"), 1234);
    // A store that could not be read back would have been renamed with this suffix, so the scan
    // confirms that the file itself was accepted.
    for (const auto& entry : fs::directory_iterator(storeDir()))
        EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << "moved aside: " << entry.path();
}

// The name and the path together identify a store: the same pair gives the same object, and
// changing either one gives another.
TEST_F(SharedObjectTest, OneObjectPerNameAndPathAndSeparateStores) {
    auto a = SharedObject::getLocal(u"selectedBigArea", u"/");
    EXPECT_EQ(SharedObject::getLocal(u"selectedBigArea", u"/").get(), a.get());
    auto b = SharedObject::getLocal(u"App", u"/");
    auto c = SharedObject::getLocal(u"selectedBigArea", u"/other");
    EXPECT_NE(b.get(), a.get());
    EXPECT_NE(c.get(), a.get());
    a->data()->set(u"who", u"a");
    b->data()->set(u"who", u"b");
    a->flush();
    b->flush();
    EXPECT_NE(a->path(), b->path());
    SharedObject::dropCacheForRestart();
    EXPECT_EQ(SharedObject::getLocal(u"selectedBigArea", u"/")->data()->getString(u"who"), String(u"a"));
    EXPECT_EQ(SharedObject::getLocal(u"App", u"/")->data()->getString(u"who"), String(u"b"));
    // This store shares its name with the first one and was never given data, so finding it empty
    // shows that the path keeps the two apart on disk too.
    EXPECT_TRUE(SharedObject::getLocal(u"selectedBigArea", u"/other")->data()->empty());
}

TEST_F(SharedObjectTest, TypedObjectsComeBackAsTheirClassThroughAliases) {
    // restart() drops the cached stores but leaves the alias registrations in force, so the
    // classes are known both when the file is written and when it is read.
    registerClassAlias(u"test.Ship", Ship::staticClassInfo());
    registerClassAlias(u"test.Captain", Captain::staticClassInfo());
    auto ship = make<Ship>();
    ship->ship_id = 12;
    ship->shipName = u"Swift";
    ship->speed = 3.5;
    ship->secret = 99;
    ship->captain = make<Captain>();
    ship->captain->name = u"Ann";
    ship->captain->level = 4;
    ship->cargo = Value(make<Array>(std::initializer_list<Value>{u"rum", 3}));
    auto so = SharedObject::getLocal(u"fleet", u"/");
    so->data()->set(u"data", ship);
    so->data()->set(u"plain", make<Captain>());  // registered too: comes back typed

    auto back = restart(so, u"fleet")->data()->getAs<Ship>(u"data");
    ASSERT_TRUE(back) << "a registered class comes back as its class";
    EXPECT_EQ(back->ship_id, 12);
    EXPECT_EQ(back->shipName, String(u"Swift"));
    EXPECT_EQ(back->speed, 3.5);
    EXPECT_EQ(back->secret, 7) << "hidden members are not stored";
    ASSERT_TRUE(back->captain);
    EXPECT_EQ(back->captain->name, String(u"Ann"));
    EXPECT_EQ(back->captain->level, 4);
    auto cargo = back->cargo.as<Array>();
    ASSERT_TRUE(cargo);
    EXPECT_EQ(cargo->join(), String(u"rum,3"));
}

// Without an alias the class is lost but the data is not: stored members come back under their
// registered names on a plain object.
TEST_F(SharedObjectTest, UnregisteredClassesComeBackAsPlainObjects) {
    auto ship = make<Ship>();
    ship->ship_id = 5;
    ship->shipName = u"Plain";
    auto so = SharedObject::getLocal(u"plain", u"/");
    so->data()->set(u"s", ship);
    auto back = restart(so, u"plain")->data()->get(u"s");
    EXPECT_FALSE(back.is<Ship>());
    auto o = back.as<DynObject>();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->getNumber(u"ship_id"), 5);
    EXPECT_EQ(o->getString(u"shipName"), String(u"Plain"));
    EXPECT_FALSE(o->hasOwn(u"label")) << "read-only members are not stored";
    EXPECT_FALSE(o->hasOwn(u"secret"));
}

// The file names a class that the new run does not know. Reading must fall back to a plain object
// and keep the members, not reject the store.
TEST_F(SharedObjectTest, AliasStoredButNotRegisteredAfterRestartReadsAsPlainObject) {
    registerClassAlias(u"test.Captain", Captain::staticClassInfo());
    auto cap = make<Captain>();
    cap->name = u"Bo";
    auto so = SharedObject::getLocal(u"cap", u"/");
    so->data()->set(u"c", cap);
    // Flushes by hand instead of calling restart(), because that helper would leave the alias
    // registered.
    so->flush();
    Singletons::reset();  // a new run: no aliases registered yet
    // The reset also discards what the fixture had set up, so the clock set-up is run again and
    // the roots are pointed back at the temporary folder where the flushed file lies.
    ManualClockFixture::SetUp();
    pointRootsAtTempDir();
    auto c = SharedObject::getLocal(u"cap", u"/")->data()->get(u"c");
    EXPECT_FALSE(c.is<Captain>());
    ASSERT_TRUE(c.is<DynObject>());
    EXPECT_EQ(c.as<DynObject>()->getString(u"name"), String(u"Bo"));
}

TEST_F(SharedObjectTest, BadFilesGiveEmptyDataAndAreKeptAside) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The last two cases parse as JSON but have the wrong shape at the top, so a syntax check
    // alone is not enough. The garbage case passes its length, 10, because it starts with a zero
    // byte.
    const Case cases[] = {
        {"garbage", std::string("\x00\x01not json", 10)},
        {"truncated", "{\"data\":{\"a\":"},
        {"empty", ""},
        {"a list, not an object", "[1,2,3]"},
        {"a tagged value at the top", "{\"@type\":\"Date\",\"time\":1}"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new name per round, bad0 to bad4, gives a fresh cache entry and a fresh ".corrupt-1"
        // each time.
        String name = String::fromUtf8("bad" + std::to_string(n++));
        fs::path file = storeDir() / SharedObject::fileNameFor(name, u"/");
        // The file has to be in place before the first getLocal() for this name, since a cached
        // store would be returned without looking at the disk.
        writeFileBytes(file, c.bytes);
        auto so = SharedObject::getLocal(name, u"/");
        EXPECT_TRUE(so->data()->empty());
        EXPECT_FALSE(fs::exists(file));
        ASSERT_TRUE(fs::exists(file.string() + ".corrupt-1"));
        EXPECT_EQ(readFileBytes(file.string() + ".corrupt-1"), c.bytes) << "kept byte for byte";
        so->data()->set(u"fresh", 1);
        EXPECT_EQ(so->flush(), String(u"flushed"));
        EXPECT_EQ(readFileBytes(file.string() + ".corrupt-1"), c.bytes) << "a flush never replaces the kept file";
    }
}

TEST_F(SharedObjectTest, ASecondBadFileGetsTheNextFreeNumber) {
    fs::path file = storeDir() / SharedObject::fileNameFor(u"App", u"/");
    writeFileBytes(file, "first bad");
    // The returned store is not needed: opening it is what moves the bad file aside and frees the
    // original name.
    SharedObject::getLocal(u"App", u"/");
    // Without this the second getLocal() would return the cached store and never see the second
    // bad file.
    SharedObject::dropCacheForRestart();
    writeFileBytes(file, "second bad");
    SharedObject::getLocal(u"App", u"/");
    EXPECT_EQ(readFileBytes(file.string() + ".corrupt-1"), "first bad");
    EXPECT_EQ(readFileBytes(file.string() + ".corrupt-2"), "second bad");
}

TEST_F(SharedObjectTest, UnreadableStoreIsMovedAside) {
    fs::path file = storeDir() / SharedObject::fileNameFor(u"App", u"/");
    fs::create_directories(file);  // a folder where the file should be
    // A file inside the folder shows later that the folder was moved whole, with its contents, and
    // not deleted or replaced.
    writeFileBytes(file / "inside", "keep me");
    auto so = SharedObject::getLocal(u"App", u"/");
    EXPECT_TRUE(so->data()->empty());
    EXPECT_EQ(readFileBytes(fs::path(file.string() + ".corrupt-1") / "inside"), "keep me");
    so->data()->set(u"a", 1);
    EXPECT_EQ(so->flush(), String(u"flushed"));
}

TEST_F(SharedObjectTest, NamesMapToDistinctFilesInsideTheStoreFolder) {
    // Names that a careless mapping would let escape or collide: parent steps, slashes, bare dots,
    // and "%41" beside "A", which is what it decodes to as a percent escape.
    const char16_t* names[] = {u"../x", u"../../etc/passwd", u"a/b", u"..", u".", u"%41", u"A",
                               u"a b", u"\u4e2d\u6587", u"a~b", u"a.json"};
    std::set<std::string> files;
    for (const char16_t* n : names) {
        SCOPED_TRACE(String(n).toUtf8());
        auto so = SharedObject::getLocal(n, u"/");
        so->data()->set(u"name", String(n));
        so->flush();
        fs::path p(so->path());
        EXPECT_EQ(p.parent_path(), storeDir());
        EXPECT_TRUE(fs::is_regular_file(p));
        // insert() reports false in second when the file name is already in the set, which catches
        // two names mapped to one file.
        EXPECT_TRUE(files.insert(p.filename().string()).second) << "two names share " << p;
    }
    // Nothing was written anywhere else.
    std::size_t top = 0, stores = 0;
    for (auto& e : fs::directory_iterator(storageRoot())) {
        EXPECT_EQ(e.path(), storeDir());
        ++top;
    }
    // The walk is recursive so that a file in a subfolder would be found and fail the parent
    // check. The total must equal the eleven names, which also rules out leftovers.
    for (auto& e : fs::recursive_directory_iterator(storeDir())) {
        EXPECT_EQ(e.path().parent_path(), storeDir()) << e.path();
        ++stores;
    }
    EXPECT_EQ(top, 1u);
    EXPECT_EQ(stores, std::size(names));
    SharedObject::dropCacheForRestart();
    for (const char16_t* n : names)
        EXPECT_EQ(SharedObject::getLocal(n, u"/")->data()->getString(u"name"), String(n));
}

TEST_F(SharedObjectTest, BadNamesAreRefused) {
    // String() is a null text and the next case an empty one; both must throw and not fall back to
    // some default file.
    EXPECT_THROW(SharedObject::getLocal(String(), u"/"), Error);
    EXPECT_THROW(SharedObject::getLocal(u"", u"/"), Error);
    EXPECT_THROW(SharedObject::getLocal(String(std::u16string(200, u'/')), u"/"), Error);
}

TEST_F(SharedObjectTest, FailedFlushThrowsAndKeepsTheData) {
    auto so = SharedObject::getLocal(u"App", u"/");
    so->data()->set(u"keep", u"me");
    // An ordinary file in the folder's place makes the write fail without touching permissions.
    // This relies on getLocal() and set() not having created the folder already.
    writeFileBytes(storeDir(), "a file where the folder should be");
    try {
        so->flush();
        // FAIL() returns from the test and throws nothing, so the handler below cannot mistake it
        // for the expected error.
        FAIL() << "flush reported success";
    } catch (const Error& e) {
        EXPECT_EQ(e.errorID(), 2130);
    }
    EXPECT_EQ(so->data()->getString(u"keep"), String(u"me"));
    // With the obstacle gone, the same object is flushed again without setting its data anew, so a
    // failed flush can simply be retried.
    fs::remove(storeDir());
    EXPECT_EQ(so->flush(), String(u"flushed"));
    EXPECT_EQ(restart(so, u"App")->data()->getString(u"keep"), String(u"me"));
}

TEST_F(SharedObjectTest, CyclicDataFailsToFlushAndLeavesTheOldFile) {
    auto so = SharedObject::getLocal(u"App", u"/");
    so->data()->set(u"v", 1);
    so->flush();
    // These are the bytes of the last good flush. The failing one must find the cycle before it
    // replaces the file, or the later comparison would differ.
    std::string before = readFileBytes(so->path());
    auto loop = make<DynObject>();
    loop->set(u"self", loop);
    so->data()->set(u"loop", loop);
    EXPECT_THROW(so->flush(), Error);
    EXPECT_EQ(readFileBytes(so->path()), before);
    EXPECT_TRUE(so->data()->hasOwn(u"loop"));
    loop->remove(u"self");  // break the cycle for the test's own clean-up
}

TEST_F(SharedObjectTest, ClearDeletesTheFileAndSizeFollowsTheData) {
    auto so = SharedObject::getLocal(u"App", u"/");
    EXPECT_EQ(so->size(), 0u);
    so->data()->set(u"a", u"hello");
    so->flush();
    // After a flush the reported size has to equal the real length of the file, not an estimate
    // made from the values.
    EXPECT_EQ(so->size(), fs::file_size(so->path()));
    EXPECT_GT(so->size(), 0u);
    so->clear();
    EXPECT_TRUE(so->data()->empty());
    EXPECT_FALSE(fs::exists(so->path()));
    EXPECT_EQ(so->size(), 0u);
    // Forces the last check to go to the disk, so an empty result means that the file is gone and
    // not merely that the cached object was emptied.
    SharedObject::dropCacheForRestart();
    EXPECT_TRUE(SharedObject::getLocal(u"App", u"/")->data()->empty());
}

TEST_F(SharedObjectTest, NoTemporaryFileIsLeftBehind) {
    auto so = SharedObject::getLocal(u"App", u"/");
    so->data()->set(u"a", 1);
    so->flush();
    // The first flush creates the file and the second replaces an existing one; neither may leave
    // another entry in the folder.
    so->flush();
    for (auto& e : fs::directory_iterator(storeDir())) EXPECT_EQ(e.path().string(), so->path());
}

}  // namespace
