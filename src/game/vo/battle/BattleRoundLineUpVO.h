#pragma once
// The line-up of a round: its dialogue and the ship states it sets.
#include "rt/Reflection.h"
#include <cstdint>

namespace rt {
class Array;
}

namespace game::vo::battle {

class BattleRoundLineUpVO : public rt::Object {
    RT_CLASS(BattleRoundLineUpVO, rt::Object)
public:
    rt::Ref<rt::Array> dialogs;
    rt::Ref<rt::Array> effects;
    // The lists start empty.
    BattleRoundLineUpVO();
    ~BattleRoundLineUpVO() override;
};

}  // namespace game::vo::battle
