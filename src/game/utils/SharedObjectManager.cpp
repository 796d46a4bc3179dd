/*
 * Keeps values in local stores as a tree of user level, module and key, with a list of unsaved
 * stores and a read cache beside it. A change goes into the store's object in memory first, then
 * drops the cache entries it touches, and then either marks the store for the timer or flushes it
 * at once. A failed flush falls back on the timer, so both ways of writing meet in flushNow, which
 * alone decides whether a store stays marked after a write attempt.
 */
#include "game/utils/SharedObjectManager.h"

#include <algorithm>
#include <exception>
#include <map>
#include <tuple>
#include <vector>

#include "game/utils/Log.h"
#include "game/utils/MyTimerManager.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/SharedObject.h"
#include "rt/Singletons.h"
#include "rt/TimerEvent.h"

namespace game::utils {

namespace {

constexpr const char16_t* kLocalPath = u"/";
constexpr const char16_t* kWriteError = u"Error...Could not write SharedObject to disk";

using CacheKey = std::tuple<rt::String, rt::String, rt::String>;  // store, user level, module

// A null module is a valid entry: it remembers that the module was absent, so repeated reads
// within the cache time do not open the store again.
struct CacheEntry {
    rt::Ref<rt::DynObject> module;  // the store's own module object; null when it has none
    double readTime = 0;            // when it was read from the store (epoch ms)
};

// The manager's static state; fresh after every registry reset.
struct StoreState : rt::Object {
    // True once the timer listener is registered, so that it is added once per state object.
    bool isFrist = false;
    // True while onTimer is writing; a tick arriving during that pass returns without starting a
    // second one.
    bool _saveing = false;
    // Ticks counted since the listener was registered.
    std::int32_t _times = 0;
    // The stores with changes not yet written, in the order they were first marked.
    std::vector<std::pair<rt::String, rt::Ref<rt::SharedObject>>> _dirty;
    std::map<CacheKey, CacheEntry> _moduleData;
};

// Fetched from the registry at each use and not kept in a static variable, so that after a reset
// the next call works on the new object.
StoreState& state() {
    return *rt::Singletons::instance<StoreState>([] { return rt::make<StoreState>(); });
}

rt::Ref<rt::SharedObject> open(const rt::String& name) {
    return rt::SharedObject::getLocal(name, kLocalPath, false);
}

// A store already in the list keeps its place, so many writes between two timed passes cost one
// flush.
void markDirty(const rt::String& name, const rt::Ref<rt::SharedObject>& so) {
    auto& dirty = state()._dirty;
    for (const auto& d : dirty)
        if (d.second == so) return;
    dirty.emplace_back(name, so);
}

void markClean(const rt::Ref<rt::SharedObject>& so) {
    auto& dirty = state()._dirty;
    dirty.erase(std::remove_if(dirty.begin(), dirty.end(), [&](const auto& d) { return d.second == so; }),
                dirty.end());
}

void forget(const rt::String& name, const rt::String& uid, const rt::String& module) {
    state()._moduleData.erase(CacheKey{name, uid, module});
}

// Drops the cached modules of a store, or of one user level in it.
void forgetAll(const rt::String& name, const rt::String* uid = nullptr) {
    auto& cache = state()._moduleData;
    for (auto it = cache.begin(); it != cache.end();) {
        const auto& [store, user, module] = it->first;
        // The user level comes as a pointer so that null can mean the whole store, while an empty
        // string still names a level of its own.
        if (store == name && (!uid || user == *uid))
            it = cache.erase(it);
        else
            ++it;
    }
}

rt::String errorText(const std::exception& e) { return Log::text(e); }

// The object under name in parent, made (as an empty object) when the entry is not truthy.
rt::Ref<rt::DynObject> level(rt::DynObject& parent, const rt::String& name) {
    rt::Value v = parent.get(name);
    // Null, false, 0 or an empty string at this level is replaced by a new object. A truthy value
    // that is no object, such as the number 5, is not overwritten and ends in the error below.
    if (!rt::toBoolean(v)) {
        auto made = rt::make<rt::DynObject>();
        parent.set(name, made);
        return made;
    }
    auto obj = v.as<rt::DynObject>();
    if (!obj) throw rt::ReferenceError(u"Cannot create a property on " + rt::typeNameOf(v) + u".");
    return obj;
}

// Missing levels are created on the way down: storing true for user "u1", module "sound" and key
// "music" in an empty store gives {u1: {sound: {music: true}}}.
void setValue(rt::SharedObject& so, const rt::String& uid, const rt::String& module,
              const rt::String& key, const rt::Value& value) {
    level(*level(*so.data(), uid), module)->set(key, value);
}

// Writes the store to storage; true when written. A failed write keeps the store marked for
// the timed write and is logged with the store name, `what` (the addressed levels) and the error.
template <class... A>
bool flushNow(const rt::String& name, const rt::Ref<rt::SharedObject>& so, const A&... what) {
    try {
        // Any result other than kFlushed counts as not written: the store stays marked and no line
        // is logged. Only an exception reaches the log.
        if (so->flush(0) == rt::String(rt::SharedObject::kFlushed)) {
            markClean(so);
            return true;
        }
        markDirty(name, so);
        return false;
    } catch (const std::exception& e) {
        markDirty(name, so);
        Log::print(u"sharedObject", kWriteError, name, what..., errorText(e));
        return false;
    }
}

}  // namespace

// Each public method that takes a server text converts it here first, so the store name, the cache
// key and the name in the log agree. Only the first ":" is replaced: "s1:8080" becomes "s1_8080",
// and a text without one stays as it is.
rt::String SharedObjectManager::getReplaceString(const rt::String& server) {
    if (server.isEmpty()) return server;
    int at = server.indexOf(CODE);
    if (at < 0) return server;
    return server.substring(0, at) + REPLACE_CODE + server.substring(at + 1);
}

void SharedObjectManager::initTimer() {
    StoreState& s = state();
    if (s.isFrist) return;
    MyTimerManager::getInstance()->addEventListenerByKey(
        TIMER_KEY_SHARE_OBJECT, rt::TimerEvent::TIMER, rt::ListenerId::key(&s, u"onTimer"),
        [](rt::Event&) { SharedObjectManager::onTimer(); });
    // Set after the registration, so if that throws, the next call tries again.
    s.isFrist = true;
}

void SharedObjectManager::onTimer() {
    StoreState& s = state();
    // Counted before the early returns, so the writing ticks are fixed at multiples of 10 whenever
    // a change comes: a store marked after tick 13 is written at tick 20, after at most 10 ticks
    // of waiting.
    ++s._times;
    if (s._dirty.empty() || s._saveing) return;
    if (s._times % WRITE_INTERVAL_S != 0) return;
    s._saveing = true;
    // Iterates over a copy because flushNow removes written stores from _dirty, which would
    // invalidate the loop's iterators.
    auto stores = s._dirty;
    for (const auto& [name, so] : stores) flushNow(name, so);
    s._saveing = false;
}

bool SharedObjectManager::flushAll() {
    auto stores = state()._dirty;
    bool all = true;
    // flushNow stands left of && so that it runs for each store; the other way round, the first
    // failure would skip the rest.
    for (const auto& [name, so] : stores) all = flushNow(name, so) && all;
    return all;
}

bool SharedObjectManager::write(const rt::String& server, const rt::String& uid,
                                const rt::String& module, const rt::String& key,
                                const rt::Value& value) {
    initTimer();
    rt::String name = getReplaceString(server);
    rt::Ref<rt::SharedObject> so = open(name);
    // Errors pass to the caller from here, before the cache entry is dropped or the store is
    // marked.
    setValue(*so, uid, module, key, value);
    forget(name, uid, module);
    markDirty(name, so);
    return true;
}

bool SharedObjectManager::write2(const rt::String& server, const rt::String& uid,
                                 const rt::String& module, const rt::String& key,
                                 const rt::Value& value) {
    rt::String name = getReplaceString(server);
    rt::Ref<rt::SharedObject> so;
    try {
        so = open(name);
        setValue(*so, uid, module, key, value);
    } catch (const std::exception& e) {
        // Nothing was stored at this point, so the store is not marked and no retry follows.
        Log::print(u"sharedObject", kWriteError, name, uid, module, key, errorText(e));
        return false;
    }
    forget(name, uid, module);
    // Here false does not mean that the value is lost: it is in memory, reads see it, and the
    // marked store is tried again by the timer.
    if (!flushNow(name, so, uid, module, key)) {
        initTimer();  // the timed write retries it
        return false;
    }
    Log::print(u"sharedObject", u"Value flushed to disk");
    return true;
}

rt::Value SharedObjectManager::read(const rt::String& server, const rt::String& uid,
                                    const rt::String& module, const rt::String& key,
                                    std::uint32_t cacheTime) {
    StoreState& s = state();
    rt::String name = getReplaceString(server);
    CacheKey ck{name, uid, module};
    double now = rt::Date::now();
    rt::Ref<rt::DynObject> mod;
    auto hit = s._moduleData.find(ck);
    // With a module read at 1000 and a cacheTime of 2000, a read at 2999 uses the entry and one at
    // 3000 opens the store again. A cacheTime of 0 refuses an entry read in the same millisecond
    // too.
    if (hit != s._moduleData.end() && now - hit->second.readTime < cacheTime) {
        mod = hit->second.module;
    } else {
        try {
            rt::Ref<rt::SharedObject> so = open(name);
            rt::Value user = so->data()->get(uid);
            // A missing user level returns before the cache is filled, so the next read looks in
            // the store again.
            if (user.isNullish()) {
                // A user level never written (a first run): logged, but no script error.
                Log::print(u"shareObject", u"readModule:" + rt::String(u"server:") + name + u"uid:" + Log::text(uid) +
                                               u"module:" + Log::text(module) + u"error:no such user level");
                return rt::null;
            }
            if (auto u = user.as<rt::DynObject>()) {
                rt::Value m = u->get(module);
                // mod stays null when the module is absent or no object, and that result is cached
                // below.
                if (rt::toBoolean(m)) mod = m.as<rt::DynObject>();
            }
        } catch (const std::exception& e) {
            Log::print(u"shareObject", u"readModule:" + rt::String(u"server:") + name + u"uid:" +
                                           Log::text(uid) + u"module:" + Log::text(module) +
                                           u"error:" + errorText(e));
            return rt::null;
        }
        s._moduleData[ck] = CacheEntry{mod, now};
    }
    // Presence is tested, not truthiness, so a stored false or 0 comes back as itself and not as
    // null.
    if (!mod || !mod->hasOwn(key)) return rt::null;
    return mod->get(key);
}

bool SharedObjectManager::remove(const rt::String& server, const rt::String& uid,
                                 const rt::String& module, const rt::String& key) {
    rt::String name = getReplaceString(server);
    try {
        rt::Ref<rt::SharedObject> so = open(name);
        auto user = so->data()->get(uid);
        if (!rt::toBoolean(user)) return false;
        auto u = user.as<rt::DynObject>();
        if (!u) return false;
        auto m = u->get(module);
        if (!rt::toBoolean(m)) return false;
        auto mod = m.as<rt::DynObject>();
        // A stored false, 0 or empty string counts as nothing to delete: the key stays and the
        // result is false.
        if (!mod || !rt::toBoolean(mod->get(key))) return false;
        mod->remove(key);
        // Dropped before the flush, since the key has already left the object in memory whether or
        // not the write succeeds.
        forget(name, uid, module);
        if (!flushNow(name, so, uid, module, key)) {
            initTimer();
            return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool SharedObjectManager::clearModule(const rt::String& server, const rt::String& uid,
                                      const rt::String& module) {
    rt::String name = getReplaceString(server);
    try {
        rt::Ref<rt::SharedObject> so = open(name);
        if (!so->data()) return false;
        auto user = so->data()->get(uid);
        if (!rt::toBoolean(user)) return false;
        auto u = user.as<rt::DynObject>();
        if (!u) return false;
        // The module's presence is not tested, so the store is flushed even if the user level
        // never had it, and the result tells only about the write.
        u->remove(module);
        forget(name, uid, module);
        if (!flushNow(name, so, uid, module)) {
            initTimer();
            return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool SharedObjectManager::clearUid(const rt::String& server, const rt::String& uid) {
    rt::String name = getReplaceString(server);
    try {
        rt::Ref<rt::SharedObject> so = open(name);
        if (!so->data()) return false;
        so->data()->remove(uid);
        // Modules are cached one by one, so every entry under this user level has to go, not a
        // single key.
        forgetAll(name, &uid);
        if (!flushNow(name, so, uid)) {
            initTimer();
            return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool SharedObjectManager::clearServer(const rt::String& server) {
    rt::String name = getReplaceString(server);
    try {
        rt::Ref<rt::SharedObject> so = open(name);
        // Unmarked before clearing, so that the next timed pass does not flush this store again.
        markClean(so);  // nothing is left to write
        forgetAll(name);
        so->clear();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace game::utils
