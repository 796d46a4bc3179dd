#include "game/utils/SharedObjectManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/utils/Log.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/JSON.h"
#include "rt/SharedObject.h"
#include "support/TempDir.h"

using game::utils::Log;
using game::utils::SharedObjectManager;
namespace fs = std::filesystem;

namespace {

const rt::String kServer = u"s1.example.com:8080";  // opens the store "s1.example.com_8080"
const rt::String kStore = u"s1.example.com_8080";
const rt::String kOther = u"s2.example.com:8080";
const rt::String kOtherStore = u"s2.example.com_8080";

// A fresh storage root per test, the manual clock, and the log lines.
class SharedObjectManagerTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        Log::setTraceSink([this](const rt::String& l) { log.push_back(l.toUtf8()); });
    }

    // The value stored on disk for the store named `store` (undefined when not written).
    rt::Value onDisk(const rt::String& store, const rt::String& uid, const rt::String& module,
                     const rt::String& key) {
        const fs::path file = rt::SharedObject::getLocal(store, u"/")->path();
        if (!fs::is_regular_file(file)) return rt::Value();
        rt::Value v = rt::JSON::parse(std::string_view(testsupport::readFileBytes(file)));
        for (const rt::String& level : {uid, module, key}) {
            auto o = v.as<rt::DynObject>();
            if (!o) return rt::Value();
            v = o->get(level);
        }
        return v;
    }
    // The data object of a store, as the runtime holds it in memory.
    rt::Ref<rt::DynObject> data(const rt::String& store) { return rt::SharedObject::getLocal(store, u"/")->data(); }
    int logLinesStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const auto& l : log) n += l.rfind(prefix, 0) == 0;
        return n;
    }

    std::vector<std::string> log;
};

TEST_F(SharedObjectManagerTest, StoreNameReplacesTheFirstColonOnly) {
    struct Case {
        const char16_t* server;
        const char16_t* store;
    } cases[] = {{u"host:8080", u"host_8080"}, {u"a:b:c", u"a_b:c"}, {u"App", u"App"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(SharedObjectManager::write2(c.server, u"App", u"App", u"isLoginOut", true));
        EXPECT_TRUE(rt::toBoolean(onDisk(c.store, u"App", u"App", u"isLoginOut"))) << rt::String(c.server);
        EXPECT_TRUE(rt::toBoolean(SharedObjectManager::read(c.server, u"App", u"App", u"isLoginOut")));
    }
}

TEST_F(SharedObjectManagerTest, TimedFlushWritesEveryMarkedStoreEveryTenTicks) {
    SharedObjectManager::write(kServer, u"100", u"sound", u"music", true);
    SharedObjectManager::write(kServer, u"100", u"sound", u"effect", 0.5);
    SharedObjectManager::write(kServer, u"100", u"chat", u"layout", u"left");
    // A read that opens another store does not make the first one's changes be forgotten.
    SharedObjectManager::read(kOther, u"7", u"fight", u"auto");
    SharedObjectManager::write(kOther, u"7", u"fight", u"auto", 1);

    // Visible at once, before any write to storage.
    EXPECT_TRUE(rt::strictEquals(SharedObjectManager::read(kServer, u"100", u"sound", u"effect"), 0.5));

    advance(9000);
    EXPECT_TRUE(onDisk(kStore, u"100", u"sound", u"music").isUndefined());
    EXPECT_TRUE(onDisk(kOtherStore, u"7", u"fight", u"auto").isUndefined());

    advance(1000);  // tick 10: both stores are written
    EXPECT_TRUE(rt::strictEquals(onDisk(kStore, u"100", u"sound", u"music"), true));
    EXPECT_TRUE(rt::strictEquals(onDisk(kStore, u"100", u"sound", u"effect"), 0.5));
    EXPECT_TRUE(rt::strictEquals(onDisk(kStore, u"100", u"chat", u"layout"), u"left"));
    EXPECT_TRUE(rt::strictEquals(onDisk(kOtherStore, u"7", u"fight", u"auto"), 1));

    // A later write waits for the next multiple of ten ticks.
    advance(3000);
    SharedObjectManager::write(kServer, u"100", u"sound", u"music", false);
    advance(6000);
    EXPECT_TRUE(rt::strictEquals(onDisk(kStore, u"100", u"sound", u"music"), true));
    advance(1000);
    EXPECT_TRUE(rt::strictEquals(onDisk(kStore, u"100", u"sound", u"music"), false));
}

TEST_F(SharedObjectManagerTest, FailedTimedFlushKeepsTheStoreMarkedAndIsLogged) {
    auto cyclic = rt::make<rt::DynObject>();
    cyclic->set(u"self", cyclic);  // cannot be written
    SharedObjectManager::write(kServer, u"100", u"task", u"bad", cyclic);
    SharedObjectManager::write(kServer, u"100", u"task", u"done", 3);

    advance(10000);
    EXPECT_EQ(logLinesStartingWith("[sharedObject] Error...Could not write SharedObject to disk s1.example.com_8080"), 1);
    EXPECT_TRUE(onDisk(kStore, u"100", u"task", u"done").isUndefined());

    // Nothing is written through the manager meanwhile: the store is still marked, so once the
    // value can be written the next timed flush writes every change.
    cyclic->remove(u"self");
    advance(10000);
    EXPECT_TRUE(rt::strictEquals(onDisk(kStore, u"100", u"task", u"done"), 3));
    EXPECT_EQ(logLinesStartingWith("[sharedObject] Error"), 1);
}

TEST_F(SharedObjectManagerTest, FlushAllWritesEveryMarkedStoreAtOnce) {
    SharedObjectManager::write(kServer, u"100", u"sound", u"autoPlay", 0);
    SharedObjectManager::write(kOther, u"7", u"fight", u"auto", 1);
    auto cyclic = rt::make<rt::DynObject>();
    cyclic->set(u"self", cyclic);
    SharedObjectManager::write(u"broken", u"1", u"m", u"k", cyclic);
    EXPECT_FALSE(SharedObjectManager::flushAll()) << "one store cannot be written";
    EXPECT_TRUE(rt::strictEquals(onDisk(kStore, u"100", u"sound", u"autoPlay"), 0));
    EXPECT_TRUE(rt::strictEquals(onDisk(kOtherStore, u"7", u"fight", u"auto"), 1));
    cyclic->remove(u"self");
    EXPECT_TRUE(SharedObjectManager::flushAll()) << "it stayed marked";
    EXPECT_TRUE(SharedObjectManager::flushAll()) << "nothing left to write";
}

TEST_F(SharedObjectManagerTest, ReadCacheIsPerStoreUserAndModuleAndDroppedByWritesAndDeletes) {
    SharedObjectManager::write2(kServer, u"1", u"spirit", u"locks", u"u1");
    SharedObjectManager::write2(kServer, u"2", u"spirit", u"locks", u"u2");
    SharedObjectManager::write2(kOther, u"1", u"spirit", u"locks", u"other");

    // Same module name under other users and stores: each read gets its own.
    EXPECT_TRUE(rt::strictEquals(SharedObjectManager::read(kServer, u"1", u"spirit", u"locks"), u"u1"));
    EXPECT_TRUE(rt::strictEquals(SharedObjectManager::read(kServer, u"2", u"spirit", u"locks"), u"u2"));
    EXPECT_TRUE(rt::strictEquals(SharedObjectManager::read(kOther, u"1", u"spirit", u"locks"), u"other"));

    // A module the user does not hold yet, then a write within the cache lifetime.
    EXPECT_TRUE(SharedObjectManager::read(kServer, u"1", u"guide", u"step").isNull());
    SharedObjectManager::write(kServer, u"1", u"guide", u"step", 4);
    EXPECT_TRUE(rt::strictEquals(SharedObjectManager::read(kServer, u"1", u"guide", u"step"), 4));

    // Deletes are seen at once too.
    EXPECT_TRUE(SharedObjectManager::remove(kServer, u"1", u"guide", u"step"));
    EXPECT_TRUE(SharedObjectManager::read(kServer, u"1", u"guide", u"step").isNull());
    EXPECT_TRUE(onDisk(kStore, u"1", u"guide", u"step").isUndefined());
    EXPECT_TRUE(SharedObjectManager::clearModule(kServer, u"2", u"spirit"));
    EXPECT_TRUE(SharedObjectManager::read(kServer, u"2", u"spirit", u"locks").isNull());
    EXPECT_TRUE(onDisk(kStore, u"2", u"spirit", u"locks").isUndefined());

    // The cache's bookkeeping is not in the user's data: "readTime" is an ordinary key.
    EXPECT_TRUE(SharedObjectManager::read(kServer, u"1", u"spirit", u"readTime").isNull());
    EXPECT_FALSE(data(kStore)->getAs<rt::DynObject>(u"1")->getAs<rt::DynObject>(u"spirit")->hasOwn(u"readTime"));
    SharedObjectManager::write(kServer, u"1", u"spirit", u"readTime", u"mine");
    EXPECT_TRUE(rt::strictEquals(SharedObjectManager::read(kServer, u"1", u"spirit", u"readTime"), u"mine"));
}

TEST_F(SharedObjectManagerTest, CachedModuleLivesCacheTimeMilliseconds) {
    SharedObjectManager::write2(kServer, u"1", u"buy", u"confirm", 1);
    EXPECT_TRUE(rt::strictEquals(SharedObjectManager::read(kServer, u"1", u"buy", u"confirm"), 1));
    // Someone replaces the module object behind the manager's back.
    auto replaced = rt::make<rt::DynObject>();
    replaced->set(u"confirm", 2);
    data(kStore)->getAs<rt::DynObject>(u"1")->set(u"buy", replaced);

    struct Step {
        double advanceMs;
        std::uint32_t cacheTime;
        double expected;
    } steps[] = {
        {1999, 2000, 1},  // within the lifetime: the cached module
        {0, 0, 2},        // cacheTime 0: always from the store (and cached anew)
        {1999, 2000, 2},
        {1, 2000, 2},     // exactly cacheTime old: read again
    };
    for (const Step& s : steps) {
        advance(s.advanceMs);
        EXPECT_TRUE(rt::strictEquals(SharedObjectManager::read(kServer, u"1", u"buy", u"confirm", s.cacheTime),
                                     s.expected))
            << "after " << s.advanceMs << " ms, cacheTime " << s.cacheTime;
    }
}

TEST_F(SharedObjectManagerTest, AbsentLevelsReadAsNull) {
    // A user level, module or key the store does not hold is an empty answer without a log
    // line (a new user's first login reads every module so); a store that cannot be opened is
    // logged.
    EXPECT_TRUE(SharedObjectManager::read(kServer, u"9", u"sound", u"music").isNull()) << "a user never seen";
    EXPECT_TRUE(SharedObjectManager::read(kOther, u"9", u"sound", u"music", 0).isNull()) << "a store never written";
    EXPECT_TRUE(log.empty()) << (log.empty() ? "" : log.front());
    SharedObjectManager::write(kServer, u"9", u"sound", u"music", true);
    log.clear();  // the write's timer start
    EXPECT_TRUE(SharedObjectManager::read(kServer, u"9", u"task", u"music").isNull()) << "a module never seen";
    EXPECT_TRUE(SharedObjectManager::read(kServer, u"9", u"sound", u"volume").isNull()) << "a key never seen";
    EXPECT_TRUE(rt::toBoolean(SharedObjectManager::read(kServer, u"9", u"sound", u"music"))) << "the write is seen";
    EXPECT_TRUE(log.empty()) << (log.empty() ? "" : log.front());

    EXPECT_TRUE(SharedObjectManager::read(u"", u"9", u"sound", u"music").isNull());  // a name the runtime refuses
    EXPECT_EQ(logLinesStartingWith("[shareObject] readModule:server:uid:9module:sounderror:"), 1);
}

TEST_F(SharedObjectManagerTest, RemoveDeletesOnlyTruthyValuesAndWritesAtOnce) {
    struct Case {
        const char16_t* key;
        rt::Value value;
        bool removed;
    } cases[] = {
        {u"false", false, false}, {u"zero", 0, false},   {u"empty", u"", false},
        {u"null", rt::null, false}, {u"one", 1, true},  {u"text", u"x", true},
    };
    for (const Case& c : cases) SharedObjectManager::write(kServer, u"1", u"feature", c.key, c.value);
    for (const Case& c : cases) {
        EXPECT_EQ(SharedObjectManager::remove(kServer, u"1", u"feature", c.key), c.removed) << rt::String(c.key);
        EXPECT_EQ(data(kStore)->getAs<rt::DynObject>(u"1")->getAs<rt::DynObject>(u"feature")->hasOwn(c.key),
                  !c.removed);
    }
    // The remove wrote the store (with the remaining values) at once.
    EXPECT_TRUE(rt::strictEquals(onDisk(kStore, u"1", u"feature", u"zero"), 0));
    EXPECT_TRUE(onDisk(kStore, u"1", u"feature", u"one").isUndefined());
    EXPECT_FALSE(SharedObjectManager::remove(kServer, u"nobody", u"feature", u"one"));
    EXPECT_FALSE(SharedObjectManager::clearModule(kServer, u"nobody", u"feature"));
}

TEST_F(SharedObjectManagerTest, ClearUidDropsOneUserLevelAndWritesAtOnce) {
    SharedObjectManager::write(kServer, u"1", u"sound", u"music", true);
    SharedObjectManager::write(kServer, u"2", u"sound", u"music", true);
    ASSERT_TRUE(rt::toBoolean(SharedObjectManager::read(kServer, u"1", u"sound", u"music")));

    EXPECT_TRUE(SharedObjectManager::clearUid(kServer, u"1"));
    EXPECT_FALSE(data(kStore)->hasOwn(u"1"));
    EXPECT_TRUE(onDisk(kStore, u"1", u"sound", u"music").isUndefined());
    EXPECT_TRUE(rt::toBoolean(onDisk(kStore, u"2", u"sound", u"music")));  // the other user stays
    EXPECT_TRUE(SharedObjectManager::read(kServer, u"1", u"sound", u"music").isNull());
}

TEST_F(SharedObjectManagerTest, ClearServerDropsTheWholeStoreAndItsFile) {
    SharedObjectManager::write2(kServer, u"1", u"sound", u"music", true);
    SharedObjectManager::write2(kOther, u"1", u"sound", u"music", true);
    const fs::path file = rt::SharedObject::getLocal(kStore, u"/")->path();
    ASSERT_TRUE(fs::is_regular_file(file));

    EXPECT_TRUE(SharedObjectManager::clearServer(kServer));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(data(kStore)->hasOwn(u"1"));
    EXPECT_TRUE(SharedObjectManager::read(kServer, u"1", u"sound", u"music").isNull());
    EXPECT_TRUE(rt::toBoolean(SharedObjectManager::read(kOther, u"1", u"sound", u"music")));
    EXPECT_FALSE(SharedObjectManager::clearServer(u""));  // a name the runtime refuses
}

TEST_F(SharedObjectManagerTest, WriteIntoALevelThatIsNotAnObjectFails) {
    SharedObjectManager::write(kServer, u"1", u"chat", u"x", 1);
    data(kStore)->set(u"2", 5);  // a user level holding a number
    EXPECT_THROW(SharedObjectManager::write(kServer, u"2", u"chat", u"x", 1), rt::ReferenceError);
    EXPECT_TRUE(rt::strictEquals(data(kStore)->get(u"2"), 5));
}

}  // namespace
