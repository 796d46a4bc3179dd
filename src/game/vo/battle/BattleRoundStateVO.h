#pragma once
// A ship state set by a round's line-up; carried whole into the playback.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::battle {

class BattleRoundStateVO : public rt::Object {
    RT_CLASS(BattleRoundStateVO, rt::Object)
public:
    // The ship's new numbers; 0 is no change.
    std::int32_t sailors = 0;
    std::int32_t supply = 0;
    std::int32_t mp = 0;
    // The line-up's ship (the line-up parser writes its own slot over the state's).
    std::int32_t slot = 0;
    // The state's name.
    rt::String label = u"";
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<BattleRoundStateVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::battle
