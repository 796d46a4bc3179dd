#pragma once
// flash.media.SoundLoaderContext: buffering hints for Sound.load (kept; the null output does
// not buffer).
#include "rt/Object.h"
#include "rt/Reflection.h"

namespace rt {

class SoundLoaderContext : public Object {
    RT_CLASS(SoundLoaderContext, Object)
public:
    explicit SoundLoaderContext(double bufferTime = 1000, bool checkPolicyFile = false)
        : bufferTime(bufferTime), checkPolicyFile(checkPolicyFile) {}

    double bufferTime = 1000;
    bool checkPolicyFile = false;
};

}  // namespace rt
