#pragma once
// The persistent cache of built static tables, kept in the local store of the current server
// (Common::shareObjectKeyWithoutUID(), user level "static_date", module
// "localSharedStaticDate") from one run to the next, plus this run's map of the values read or
// written under each key.
//
// Tables are stored typed: the constructor enters every class that can stand in a cached
// table under its type tag (rt::registerClassAlias), so a table read back holds objects of
// the same classes. The store decodes typed records when it is opened, so the start-up makes
// this object before anything else opens the server's store.
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::common {

class LocalSharedStaticDate : public rt::Object, public rt::Singleton<LocalSharedStaticDate> {
    RT_CLASS(LocalSharedStaticDate, rt::Object)
public:
    static constexpr const char16_t* USER_LEVEL = u"static_date";
    static constexpr const char16_t* MODULE = u"localSharedStaticDate";
    static constexpr const char16_t* STATIC_VER = u"static_ver";

    explicit LocalSharedStaticDate(Token);

    // Every class of a cached table under its tag (also done by the constructor).
    static void registerClassAliases();

    // The value under key: this run's value when it is truthy, else read from the store.
    rt::Value getDate(const rt::String& key);
    // Reads key from the store (read cache 2000 ms), remembers it for this run and returns it;
    // null when the store has no such key or cannot be opened (logged).
    rt::Value readLocalStaticSharedData(const rt::String& key);
    // Remembers value for this run and writes it to the store on the store's own schedule.
    void writeLocalStaticSharedData(const rt::String& key, const rt::Value& value);
    // Forgets key in this run and deletes it from the store at once (an entry that did not
    // decode as expected).
    void removeLocalStaticSharedData(const rt::String& key);
    // Brings the cache in step with the static-data version: when the store holds a
    // "static_ver" that differs (loose comparison) from staticVer, the whole module is cleared
    // (whatever CommonNew::useShared() says, so tables cached under another version are never
    // marked current); then staticVer is written under "static_ver".
    void syncVersion(const rt::String& staticVer);

    // This run's values by key.
    rt::Ref<rt::DynObject> date;
};

}  // namespace game::common
