#pragma once
// An attack of a round (or an answering attack) with its targets, ship states and dialogue.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::battle {
class BattleCaptainVO;
}
namespace rt {
class Array;
}

namespace game::vo::battle {

class BattleRoundAttackVO : public rt::Object {
    RT_CLASS(BattleRoundAttackVO, rt::Object)
public:
    std::int32_t slot = 0;
    rt::String magic = u"";
    rt::String magic_name = u"";
    // "CRIT" for a critical hit
    rt::String type = u"";
    rt::Ref<rt::Array> targets;
    rt::Ref<rt::Array> addTargets;
    rt::Ref<rt::Array> ships;
    rt::Ref<rt::Array> dialogs;
    rt::Ref<game::vo::battle::BattleCaptainVO> captain;
    // The lists start empty.
    BattleRoundAttackVO();
    ~BattleRoundAttackVO() override;
};

}  // namespace game::vo::battle
