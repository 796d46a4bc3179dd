#pragma once
// A ship state set by a round's line-up; carried whole into the playback.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::battle {

class BattleRoundStateVO : public rt::Object {
    RT_CLASS(BattleRoundStateVO, rt::Object)
public:
    std::int32_t slot = 0;
    rt::String effect = u"";
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<BattleRoundStateVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::battle
