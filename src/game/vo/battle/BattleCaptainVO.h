#pragma once
// The captain skill shown with an attack or a hit.
#include "rt/Reflection.h"

namespace game::vo::battle {

class BattleCaptainVO : public rt::Object {
    RT_CLASS(BattleCaptainVO, rt::Object)
public:
    // The captain skill's shown text.
    rt::String magic = u"";
    // The captain skill's code, such as "C_030".
    rt::String magic_name = u"";
    // The captain's line.
    rt::String talk = u"";
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<BattleCaptainVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::battle
