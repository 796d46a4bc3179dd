#pragma once
// The arena model, one for the run (ArenaModelLocator::arenaVO), updated in place by the arena
// data and reward replies: the player's rank and three figures the views do not show, the
// ladder (ArenaRankVO by user_id) and the two fight logs (ArenaLogoVO by challenger_id), in
// reply order. Each update replaces all of it (a list missing from the reply becomes null)
// and then notifies "arenaUpdate" with a change stamp, so every update is announced.
#include <cstdint>
#include <limits>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"

namespace game::vo::arena {

class ArenaVO : public utils::bind::Data {
    RT_CLASS(ArenaVO, utils::bind::Data)
public:
    // Also its signal "arenaUpdate".
    bool announces(const rt::String& name) const override;
    ArenaVO();

    std::uint32_t total = 0;
    std::uint32_t rank = 0;
    std::uint32_t top_rank = 0;
    std::uint32_t challenge_reputation = 0;
    rt::Ref<utils::HashMap> ranks;
    rt::Ref<utils::HashMap> self_logs;
    rt::Ref<utils::HashMap> logs;
    // The change stamp announced as "arenaUpdate" (never stored or sent); NaN before the first.
    double _arenaUpdate = std::numeric_limits<double>::quiet_NaN();

    // A new model from a reply object (the lists null where the reply has no such key).
    static rt::Ref<ArenaVO> getInstanceByObject(const rt::Value& object);
    // Copies a reply into instance (logs, ranks, self_logs, then the four figures) and
    // notifies "arenaUpdate".
    static void updataByInstance(const rt::Ref<ArenaVO>& instance, const rt::Value& object);
};

}  // namespace game::vo::arena
