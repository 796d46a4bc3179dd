/*
 * Exposes bufferTime and checkPolicyFile to reflection as variables and marks the class
 * constructible.
 */
#include "rt/SoundLoaderContext.h"

namespace rt {

RT_DEFINE_CLASS(SoundLoaderContext, "flash.media.SoundLoaderContext") {
    c.var(u"bufferTime", &SoundLoaderContext::bufferTime)
        .var(u"checkPolicyFile", &SoundLoaderContext::checkPolicyFile)
        .constructible();
}

}  // namespace rt
