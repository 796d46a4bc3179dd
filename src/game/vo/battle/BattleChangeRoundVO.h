#pragma once
// A round marker of the playback action list.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::battle {

class BattleChangeRoundVO : public rt::Object {
    RT_CLASS(BattleChangeRoundVO, rt::Object)
public:
    std::int32_t currentRound = 0;
    explicit BattleChangeRoundVO(std::uint32_t round) : currentRound(static_cast<std::int32_t>(round)) {};
};

}  // namespace game::vo::battle
