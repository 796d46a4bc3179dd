/*
 * Keeps a two-way registry between alias texts and class descriptions, used to find a class from
 * its tag and a tag from its class. Registration updates both maps together; lookups read one of
 * them. A singleton reset empties both.
 */
#include "rt/ClassAlias.h"

#include <unordered_map>

#include "rt/Error.h"
#include "rt/Reflection.h"
#include "rt/Singletons.h"

namespace rt {

namespace {

struct Aliases {
    std::unordered_map<String, const ClassInfo*> byAlias;
    std::unordered_map<const ClassInfo*, String> byClass;
    bool hooked = false;
};

Aliases& aliases() {
    static Aliases a;
    if (!a.hooked) {
        a.hooked = true;
        Singletons::onReset([] { aliases() = Aliases{}; });
    }
    return a;
}

}  // namespace

void registerClassAlias(const String& alias, const ClassInfo& cls) {
    if (alias.isEmpty())
        throw TypeError(u"Error #2007: Parameter aliasName must be non-null.", 2007);
    Aliases& a = aliases();
    auto old = a.byAlias.find(alias);
    // When an alias moves from class X to Y, X loses its reverse entry only if that entry is still
    // this alias; if X was since registered as "b", it keeps "b".
    if (old != a.byAlias.end() && old->second != &cls) {
        auto back = a.byClass.find(old->second);
        if (back != a.byClass.end() && back->second == alias) a.byClass.erase(back);
    }
    a.byAlias[alias] = &cls;
    // The class's earlier aliases stay in byAlias, so they still resolve to it.
    a.byClass[&cls] = alias;
}

const ClassInfo* findClassByAlias(const String& alias) {
    Aliases& a = aliases();
    auto it = a.byAlias.find(alias);
    return it == a.byAlias.end() ? nullptr : it->second;
}

const ClassInfo& getClassByAlias(const String& alias) {
    if (const ClassInfo* c = findClassByAlias(alias)) return *c;
    throw ReferenceError(u"Error #1014: Class " + alias + u" could not be found.", 1014);
}

String aliasOfClass(const ClassInfo& cls) {
    Aliases& a = aliases();
    auto it = a.byClass.find(&cls);
    return it == a.byClass.end() ? String() : it->second;
}

}  // namespace rt
