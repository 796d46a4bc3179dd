#pragma once
// One running or announced world activity, keyed by game_id.
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/Forward.h"

namespace game::vo::main {

class WorldGameRoleSimpleVO;

class WorldGameVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(WorldGameVO, rt::Object)
public:
    std::uint32_t game_id = 0;
    rt::String category;
    rt::Ref<assistent::AssistentGameSimpleVO> info;
    std::uint32_t level = 0;
    std::int32_t left = 0;
    std::uint32_t capacity = 0;
    std::uint32_t left_seconds = 0;
    std::uint32_t harbor_id = 0;
    rt::String winner_id;
    // WorldGameRankVO in reply order; null unless the reply has "ranks".
    rt::Ref<utils::HashMap> ranks;
    rt::Ref<WorldGameRoleSimpleVO> me;
    std::uint32_t target_id = 0;
    std::int32_t reduce = 0;
    double buy_gold;
    double require_vip;
    rt::String ship_id;
    rt::String partner_id;
    double stop_time = 0;
    std::uint32_t stage = 0;
    // The stages of a staged activity (BossStageSimpleVO), in reply order.
    rt::Ref<utils::HashMap> stages;

    // buy_gold and require_vip NaN, stages empty.
    WorldGameVO();

    rt::Value hashMapKey() const override { return rt::Value(game_id); }
    // Copied by name, then info, ranks, me and stages from their keys (the two lists as a server
    // writes a list: VOUtil::listAsWritten).
    static rt::Ref<WorldGameVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
