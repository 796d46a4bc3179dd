#pragma once
// The harbour boss of a running boss activity as the server sends it under "boss": its id,
// level and harbour, its life and the seconds it has left, the player's buff and damage, and
// its stages keyed by stage number.
#include <cstdint>
#include <limits>

#include "game/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::boss {

class BossSimpleVO;
class BossStageSimpleVO;

class BossVO : public rt::Object {
    RT_CLASS(BossVO, rt::Object)
public:
    BossVO();

    // The player's damage to this boss; in the HUD's hit queue, the damage of one hit.
    std::uint32_t bloods = 0;
    std::uint32_t boss_id = 0;
    std::uint32_t level = 0;
    double life = std::numeric_limits<double>::quiet_NaN();
    std::uint32_t rank = 0;
    std::uint32_t total_life = 0;
    std::uint32_t left_seconds = 0;
    std::uint32_t harbor_id = 0;
    std::uint32_t buff_level = 0;
    std::uint32_t buff_max_level = 0;
    std::uint32_t buff_upgrade_military = 0;
    // Gold for the next buff level; 0: the gold upgrade is not offered.
    std::uint32_t buff_upgrade_golds = 0;
    std::uint32_t stage = 0;
    // BossStageSimpleVO by stage number (never null).
    rt::Ref<utils::HashMap> stages;
    std::uint32_t game_id = 0;
    // The static boss of boss_id (null while the static boss table has none). A boss read before
    // the table is loaded (the login's) looks it up again when asked.
    const rt::Ref<BossSimpleVO>& bossSimpleVO() const;
    void bossSimpleVO(const rt::Ref<BossSimpleVO>& value) { _bossSimpleVO = value; }

    rt::Value hashMapKey() const { return rt::Value(boss_id); }
    // The stage under `stage`; null when the stages hold none.
    rt::Ref<BossStageSimpleVO> currentStage() const;

    // A boss from the reply's "boss" object: its members copied by name, its stages (a list of
    // stage objects; anything else leaves the map empty) keyed by stage number, its static boss
    // looked up by boss_id.
    static rt::Ref<BossVO> getInstanceByObject(const rt::Value& object);
    // The same into an existing boss (of this class or one built on it: the copy by name
    // follows the target's own class).
    static void fill(BossVO& target, const rt::Value& object);

private:
    mutable rt::Ref<BossSimpleVO> _bossSimpleVO;
};

}  // namespace game::vo::boss
