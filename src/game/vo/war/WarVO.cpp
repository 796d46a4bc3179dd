/*
 * Registers the fields of the harbour-war state with reflection and sets up a new state.
 */
#include "game/vo/war/WarVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/war/WarBattleVO.h"
#include "game/vo/war/WarDeclareInfoSimpleVO.h"
#include "game/vo/war/WarPrepareInfoVO.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarVO, "game.vo.war.WarVO") {
    c.var(u"warDeclareInfoSimpleVO", &WarVO::warDeclareInfoSimpleVO)
        .var(u"harbors", &WarVO::harbors)
        .var(u"gameList", &WarVO::gameList)
        .var(u"war_id", &WarVO::war_id)
        .var(u"game_logs", &WarVO::game_logs)
        .var(u"prepare_info", &WarVO::prepare_info)
        .var(u"warBattle", &WarVO::warBattle)
        .constructible();
}

// Views can read the maps and records straight after construction without a null test, while
// warBattle and war_id keep their declared defaults until a reply fills them.
WarVO::WarVO()
    : warDeclareInfoSimpleVO(rt::make<WarDeclareInfoSimpleVO>()),
      harbors(rt::make<game::utils::HashMap>()),
      gameList(rt::make<game::utils::HashMap>()),
      game_logs(rt::make<game::utils::HashMap>()),
      prepare_info(rt::make<WarPrepareInfoVO>()) {}

}  // namespace game::vo::war
