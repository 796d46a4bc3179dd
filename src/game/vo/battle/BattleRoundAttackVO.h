#pragma once
// An attack of a round (or an answering attack) with its targets, ship states and dialogue.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::battle {

class BattleCaptainVO;
class BattleKeyPath;

class BattleRoundAttackVO : public rt::Object {
    RT_CLASS(BattleRoundAttackVO, rt::Object)
public:
    // The lists start empty.
    BattleRoundAttackVO();

    // The attacking ship.
    std::int32_t slot = 0;
    // Playback flags, false after parsing: the additional targets were handled, the captain
    // skill was shown.
    bool isAddTargetDone = false;
    bool captainNeedDone = false;
    // The skill's shown text; empty for a plain cannon attack.
    rt::String magic;
    // The skill's code ("A_011"), the key of its animation in the fight layout.
    rt::String magic_name = u"";
    // The buff the attack applies ("CURE" for a healing attack).
    rt::String buff;
    // The kind of attack; "CRIT" when one of `targets` was hit critically.
    rt::String type = u"";
    rt::Ref<rt::Array> targets;
    rt::Ref<rt::Array> addTargets;
    rt::Ref<rt::Array> ships;
    rt::Ref<rt::Array> dialogs;
    // The attacker's captain skill, or null.
    rt::Ref<BattleCaptainVO> captain;

    bool isCrit() const { return type == u"CRIT"; }

    // An attack from one decoded object (see BattleReportVO for what fails).
    static rt::Ref<BattleRoundAttackVO> getInstanceByObject(const rt::Value& object);
    // The same at a key path of a report (the path a failure names).
    static rt::Ref<BattleRoundAttackVO> read(const rt::Value& object, const BattleKeyPath& path);
};

}  // namespace game::vo::battle
