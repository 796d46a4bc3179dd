#pragma once
// flash.system.ApplicationDomain: the one name space of classes that the program and every
// loaded library share.
//
// Compiled classes (RT_DEFINE_CLASS) come first and stay for the whole run; names defined at run
// time (the symbols of asset libraries) join it through define() and go at the next registry
// reset, so every test starts with the compiled classes alone. The first definition of a name
// wins: a library symbol named like a compiled class, or like an earlier symbol, is the ignored
// later definition. Lookups are exact and case-sensitive; "a.b::C" is the same name as "a.b.C";
// there is no match by short name or prefix.
//
//   const rt::ClassInfo& c = rt::ApplicationDomain::currentDomain()->getDefinition(u"MCLoading");
//   // rt::ReferenceError "Error #1065: Variable MCLoading is not defined." on a miss
//
// getDefinitionByName (rt/Reflection.h) goes through the current domain.
#include "rt/Reflection.h"

namespace rt {

class ApplicationDomain : public Object {
    RT_CLASS(ApplicationDomain, Object)
public:
    // The program's domain (one object per registry lifetime).
    static const Ref<ApplicationDomain>& currentDomain();
    ApplicationDomain();

    // The class of that name; ReferenceError #1065 when nothing defines it.
    const ClassInfo& getDefinition(const String& name) const;
    bool hasDefinition(const String& name) const;
    // The class of that name, or null.
    const ClassInfo* findDefinition(const String& name) const;
    // Enters a class made at run time; false when the name is already defined (the earlier
    // definition stays). The caller keeps info alive until the next registry reset.
    bool define(const ClassInfo& info);
    // A domain object has no parent: every library defines into the one domain.
    Ref<ApplicationDomain> parentDomain() const { return nullptr; }
};

}  // namespace rt
