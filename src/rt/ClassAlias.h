#pragma once
// registerClassAlias / getClassByAlias: the tags under which typed objects are stored in local
// stores (SharedObject) and come back as objects of their class. The registry starts empty
// after every singleton reset; the game registers its tags at start-up.
#include "rt/Reflection.h"
#include "rt/String.h"

namespace rt {

// Registers cls under alias. A later registration of the same alias replaces the class; a
// class registered under several aliases is written with the last one. A null or empty alias
// throws TypeError 2007.
void registerClassAlias(const String& alias, const ClassInfo& cls);
// The same for a C++ class, which must have its own registration (else its base would be
// stored under the tag).
template <class T>
void registerClassAlias(const String& alias) {
    static_assert(Registered<T>, "a class stored under a tag needs its own RT_CLASS(T, Base)");
    registerClassAlias(alias, T::staticClassInfo());
}
// The class registered under alias; throws ReferenceError 1014 when there is none.
const ClassInfo& getClassByAlias(const String& alias);
// The same without throwing: null when there is none.
const ClassInfo* findClassByAlias(const String& alias);
// The alias a class is written with (its last registration); a null text when it has none.
String aliasOfClass(const ClassInfo& cls);

}  // namespace rt
