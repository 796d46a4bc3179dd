#pragma once
// The harbour-war state: the war id, the declaration, the harbours, world games and war log,
// the preparation data and the battles of a watched war.
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"

namespace game::vo::war {

class WarBattleVO;
class WarDeclareInfoSimpleVO;
class WarPrepareInfoVO;

class WarVO : public game::utils::bind::Data {
    RT_CLASS(WarVO, game::utils::bind::Data)
public:
    // Empty maps and records; no battles until a watch reply brings them.
    WarVO();

    // Plain fields: setting one announces nothing; the views re-read them when a command asks
    // them to redraw.
    rt::Ref<WarDeclareInfoSimpleVO> warDeclareInfoSimpleVO;
    // The harbours offered for a declaration (DiscoverSimpleHarborVO, keyed by harbour id).
    rt::Ref<game::utils::HashMap> harbors;
    // The war's activity calendar entries (AssistentGameSimpleVO).
    rt::Ref<game::utils::HashMap> gameList;
    std::int32_t war_id = 0;
    // The war log (WarDeclareInfoEventSimpleVO, no keys: an ordered list).
    rt::Ref<game::utils::HashMap> game_logs;
    rt::Ref<WarPrepareInfoVO> prepare_info;
    // The last watched battle report; null until one is watched.
    rt::Ref<WarBattleVO> warBattle;
};

}  // namespace game::vo::war
