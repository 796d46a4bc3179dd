#pragma once
// flash.system.LoaderContext: the settings a library load is given. Data only: every library
// defines into the one application domain whatever applicationDomain says, and allowCodeImport
// has no effect, since a loaded file is only ever read as data, never run.
#include "rt/ApplicationDomain.h"

namespace rt {

class LoaderContext : public Object {
    RT_CLASS(LoaderContext, Object)
public:
    explicit LoaderContext(bool checkPolicyFile = false, Ref<ApplicationDomain> applicationDomain = nullptr,
                           Value securityDomain = null)
        : checkPolicyFile(checkPolicyFile),
          applicationDomain(std::move(applicationDomain)),
          securityDomain(std::move(securityDomain)) {}

    bool checkPolicyFile = false;
    Ref<ApplicationDomain> applicationDomain;
    Value securityDomain;
    bool allowCodeImport = true;
};

}  // namespace rt
