#pragma once
// A battle report: the server's record of one battle, which the client plays back. Bindable:
// views follow `original` and `result`.
#include "game/utils/bind/Data.h"

namespace rt {
class Array;
}

namespace game::vo::battle {

class BattleOriginalVO;
class BattleResultVO;

class BattleReportVO : public game::utils::bind::Data {
    RT_CLASS(BattleReportVO, game::utils::bind::Data)
public:
    // The report starts empty: no rounds, no dialogue, no sides, no result.
    BattleReportVO();
    ~BattleReportVO() override;

    // Background names joined by "|".
    rt::String scene = u"";
    // Background variant; "" for none.
    rt::String scene_bg = u"";
    rt::String type = u"";
    // The rounds in playing order (BattleRoundVO).
    rt::Ref<rt::Array> battles;
    // The dialogue before the first round (BattleDialogVO).
    rt::Ref<rt::Array> dialogs;

    GAME_BINDABLE(rt::Ref<BattleOriginalVO>, original);
    GAME_BINDABLE(rt::Ref<BattleResultVO>, result);

    // The report last played (null until a battle has been played; reset with the registries).
    static rt::Ref<BattleReportVO>& CURRENT_BATTLE_DATA();
    // A report from the server's battle record. So far its scene and type are read; the rounds,
    // dialogue, sides and result come with the sea battle, and so does is_allow_skip.
    static rt::Ref<BattleReportVO> getInstanceByObject(const rt::Value& value, bool is_allow_skip = false);
};

}  // namespace game::vo::battle
