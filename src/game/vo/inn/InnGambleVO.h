#pragma once
// The player's gamble at the inn: the stage the run has reached (quantity,
// coins won so far), whether the last throw failed and may be reversed for
// gold, the reversal price, the host's line and what it points to, the reward
// ladder (InnGambleRewardVO keyed by quantity, in reply order) and the recent
// events (InnGambleLogVO, in reply order).
#include <cstdint>

#include "game/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::inn {

class InnGambleTargetVO;

class InnGambleVO : public rt::Object {
    RT_CLASS(InnGambleVO, rt::Object)
public:
    InnGambleVO();

    std::uint32_t quantity = 0;
    bool is_allow_change = false;
    std::int32_t change_require_gold = 0;
    std::int32_t change_free_times = 0;
    rt::Ref<utils::HashMap> stages;
    rt::String talk = rt::String::empty();
    rt::Ref<InnGambleTargetVO> target;
    rt::Ref<utils::HashMap> logs;

    // The quantity of the ladder's last entry (not the largest); 0 without
    // stages.
    std::uint32_t max_quantity() const;

    // A new gamble from a reply: each key only when the reply holds it (a stages
    // or logs value that is not a list gives an empty map).
    static rt::Ref<InnGambleVO> getInstance(const rt::Value& object);
    // A new map of log lines from a list: a text element is its line, any other a
    // null line.
    static rt::Ref<utils::HashMap> logsFrom(const rt::Value& list);
};

}  // namespace game::vo::inn
