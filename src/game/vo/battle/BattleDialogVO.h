#pragma once
// One dialogue line of a battle report; carried whole into the playback.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::battle {

class BattleDialogVO : public rt::Object {
    RT_CLASS(BattleDialogVO, rt::Object)
public:
    // The speaking ship.
    std::int32_t slot = 0;
    // The speaker's shown name.
    rt::String actor = u"";
    // The speaker's head picture key (compared with the players' `header`).
    rt::String head = u"";
    rt::String talk = u"";
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<BattleDialogVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::battle
