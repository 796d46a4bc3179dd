#pragma once
// The harbour-war state: the war id, the declaration, the harbours, world games and war log,
// the preparation data and the battles of a watched war.
#include <cstdint>

#include "game/utils/bind/Data.h"

namespace game::utils {
class HashMap;
}

namespace game::vo::war {

class WarBattleVO;
class WarDeclareInfoSimpleVO;
class WarPrepareInfoVO;

class WarVO : public game::utils::bind::Data {
    RT_CLASS(WarVO, game::utils::bind::Data)
public:
    // Empty maps and records; no battles until a watch reply brings them.
    WarVO();
    ~WarVO() override;

    std::int32_t war_id = 0;
    rt::Ref<WarDeclareInfoSimpleVO> warDeclareInfoSimpleVO;
    rt::Ref<game::utils::HashMap> harbors;
    rt::Ref<game::utils::HashMap> gameList;
    rt::Ref<game::utils::HashMap> game_logs;
    rt::Ref<WarPrepareInfoVO> prepare_info;
    rt::Ref<WarBattleVO> warBattle;
};

}  // namespace game::vo::war
