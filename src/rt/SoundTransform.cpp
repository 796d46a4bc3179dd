/*
 * Exposes volume and pan to reflection and marks the class constructible.
 */
#include "rt/SoundTransform.h"

namespace rt {

RT_DEFINE_CLASS(SoundTransform, "flash.media.SoundTransform") {
    c.var(u"volume", &SoundTransform::volume).var(u"pan", &SoundTransform::pan).constructible();
}

}  // namespace rt
