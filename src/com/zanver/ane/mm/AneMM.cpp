#include "com/zanver/ane/mm/AneMM.h"

#include "com/zanver/ane/mm/contexts/MMContext.h"
#include "com/zanver/ane/mm/enum/ANEContext.h"
#include "rt/Capabilities.h"
#include "rt/Error.h"
#include "rt/ExtensionContext.h"
#include "rt/Singletons.h"

namespace com::zanver::ane::mm {

namespace {

// Where the one wrapper is kept: in the registry, so that a reset starts without it.
struct Kept {
    rt::Ref<contexts::MMContext> context;
};

}  // namespace

bool AneMM::isSupported() { return rt::Capabilities::os().contains(u"Linux"); }

const rt::Ref<contexts::MMContext>& AneMM::mmContext() {
    const rt::Ref<Kept>& kept = rt::Singletons::instance<Kept>([] { return rt::make<Kept>(); });
    if (!kept->context) {
        if (!isSupported()) throw rt::TypeError(u"The native extension is not supported on this device!");
        kept->context = rt::make<contexts::MMContext>(
            rt::ExtensionContext::createExtensionContext(EXT_ID, enum_::ANEContext::MM));
    }
    return kept->context;
}

}  // namespace com::zanver::ane::mm
