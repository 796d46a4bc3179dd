#pragma once
// One dialogue line of a battle report; carried whole into the playback.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::battle {

class BattleDialogVO : public rt::Object {
    RT_CLASS(BattleDialogVO, rt::Object)
public:
    rt::String name = u"";
    rt::String talk = u"";
    rt::String header = u"";
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<BattleDialogVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::battle
