#pragma once
// One bonus that holding a fort gives; effect_title is its display line.
#include "rt/Reflection.h"

namespace game::vo::corps {

class CorpsFortEffectVO : public rt::Object {
    RT_CLASS(CorpsFortEffectVO, rt::Object)
public:
    rt::String effect = rt::String::empty();
    rt::String effect_value = rt::String::empty();
    rt::String effect_title = rt::String::empty();

    // A new bonus copied by name.
    static rt::Ref<CorpsFortEffectVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
