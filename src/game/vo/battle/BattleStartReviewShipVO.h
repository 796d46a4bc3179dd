#pragma once
// The playback action that reviews the ships at the start; the report parser makes none.
#include "rt/Reflection.h"

namespace game::vo::battle {

class BattleStartReviewShipVO : public rt::Object {
    RT_CLASS(BattleStartReviewShipVO, rt::Object)
};

}  // namespace game::vo::battle
