/*
 * Registers the four settings of LoaderContext as reflected variables and makes the class
 * constructible by name; no code here acts on their values.
 */
#include "rt/LoaderContext.h"

namespace rt {

RT_DEFINE_CLASS(LoaderContext, "flash.system.LoaderContext") {
    c.var(u"checkPolicyFile", &LoaderContext::checkPolicyFile)
        .var(u"applicationDomain", &LoaderContext::applicationDomain)
        .var(u"securityDomain", &LoaderContext::securityDomain)
        .var(u"allowCodeImport", &LoaderContext::allowCodeImport)
        .constructible();
}

}  // namespace rt
