#pragma once
// The state the client keeps on the device between runs, in the runtime's local stores
// (rt::SharedObject): one store per server text, and in it values addressed by user level,
// module and key.
//
//   SharedObjectManager::write(Common::sharedObjectKey, Common::uid, u"sound", u"music", true);
//   bool on = rt::toBoolean(SharedObjectManager::read(Common::sharedObjectKey, Common::uid,
//                                                     u"sound", u"music"));
//
// write only changes the store in memory and marks it; the shared one-second timer writes every
// marked store to storage every WRITE_INTERVAL_S ticks (a store whose write fails stays marked
// and the failure is logged). write2 and the deletes write at once.
//
// Reads go through a cache per (store, user level, module) that lives cacheTime milliseconds;
// every write and delete of that module drops its entry, so a read always sees the last write.
#include <cstdint>

#include "rt/Value.h"

namespace game::utils {

class SharedObjectManager {
public:
    static constexpr const char16_t* CODE = u":";
    static constexpr const char16_t* REPLACE_CODE = u"_";
    static constexpr const char16_t* TIMER_KEY_SHARE_OBJECT = u"timerKeyShareObject";
    static constexpr std::int32_t WRITE_INTERVAL_S = 10;

    SharedObjectManager() = delete;

    // Stores value in memory and marks the store for the timed write; always true. Subscribes
    // to the shared timer on the first call. A level of the tree that holds a value other than
    // an object fails with rt::ReferenceError; a store name the runtime refuses fails with its
    // error.
    static bool write(const rt::String& server, const rt::String& uid, const rt::String& module,
                      const rt::String& key, const rt::Value& value);
    // Stores value and writes the store at once; false (and a log line) when that fails.
    static bool write2(const rt::String& server, const rt::String& uid, const rt::String& module,
                       const rt::String& key, const rt::Value& value);
    // The stored value, or null when the key, its module or its user level is absent (silently)
    // or the store cannot be opened (logged). A module read from storage is reused for
    // cacheTime milliseconds.
    static rt::Value read(const rt::String& server, const rt::String& uid, const rt::String& module,
                          const rt::String& key, std::uint32_t cacheTime = 2000);
    // Deletes one key (only when its value is truthy) and writes the store at once; true when
    // written.
    static bool remove(const rt::String& server, const rt::String& uid, const rt::String& module,
                       const rt::String& key);
    // Deletes one module of a user level and writes the store at once; true when written.
    static bool clearModule(const rt::String& server, const rt::String& uid, const rt::String& module);
    // Deletes one user level and writes the store at once; true when written.
    static bool clearUid(const rt::String& server, const rt::String& uid);
    // Drops the whole store, its stored copy included; false when opening or clearing fails.
    static bool clearServer(const rt::String& server);
    // Writes every store with changes not yet written at once (the application's exit); true
    // when all were written (a failure is logged and the store stays marked).
    static bool flushAll();

private:
    static void initTimer();
    static rt::String getReplaceString(const rt::String& server);
    static void onTimer();
};

}  // namespace game::utils
