#pragma once
// flash.media.SoundTransform: volume (0 silent .. 1 full) and pan (-1 left .. 1 right).
// Values are kept as set (the platform does not clamp them either).
#include "rt/Object.h"
#include "rt/Reflection.h"

namespace rt {

class SoundTransform : public Object {
    RT_CLASS(SoundTransform, Object)
public:
    explicit SoundTransform(double vol = 1, double panning = 0) : volume(vol), pan(panning) {}

    double volume = 1;
    double pan = 0;

    Ref<SoundTransform> copy() const { return make<SoundTransform>(volume, pan); }
};

}  // namespace rt
