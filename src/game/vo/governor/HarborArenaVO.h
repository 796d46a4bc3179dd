#pragma once
// The harbour arena, one for the run (GovernorModelLocator::harborArenaVO): the ladder as the
// server sent it (HarborArenaRankSimpleVO by rank, in reply order; null until the first arena
// reply) and the rival the server sends with it. Each real change is announced under its name;
// updataRank always makes a new map, so a repeated ladder is announced too.
#include "game/Forward.h"
#include "game/utils/bind/Data.h"
#include "rt/Forward.h"

namespace game::vo::governor {

class HarborArenaRankSimpleVO;

class HarborArenaVO : public utils::bind::Data {
    RT_CLASS(HarborArenaVO, utils::bind::Data)
public:
    HarborArenaVO();

    GAME_BINDABLE(rt::Ref<utils::HashMap>, ranks);
    GAME_BINDABLE(rt::Ref<HarborArenaRankSimpleVO>, rival);

    // A new ladder of the list's entries, in its order. A value that is not a list is logged and
    // leaves the ladder as it was.
    void updataRank(const rt::Value& list);
};

}  // namespace game::vo::governor
