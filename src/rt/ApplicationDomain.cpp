#include "rt/ApplicationDomain.h"

#include "rt/Error.h"
#include "rt/Singletons.h"

namespace rt {

RT_DEFINE_CLASS(ApplicationDomain, "flash.system.ApplicationDomain") {}

const Ref<ApplicationDomain>& ApplicationDomain::currentDomain() {
    return Singletons::instance<ApplicationDomain>([] { return make<ApplicationDomain>(); });
}

ApplicationDomain::ApplicationDomain() = default;

const ClassInfo* ApplicationDomain::findDefinition(const String& name) const { return ClassRegistry::find(name); }

bool ApplicationDomain::hasDefinition(const String& name) const { return findDefinition(name) != nullptr; }

const ClassInfo& ApplicationDomain::getDefinition(const String& name) const {
    if (const ClassInfo* c = findDefinition(name)) return *c;
    throw ReferenceError(String(u"Error #1065: Variable ") + name + String(u" is not defined."), 1065);
}

bool ApplicationDomain::define(const ClassInfo& info) { return ClassRegistry::defineIfFree(info); }

const ClassInfo* getDefinitionByName(const String& name) {
    return ApplicationDomain::currentDomain()->findDefinition(name);
}

}  // namespace rt
