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
};

}  // namespace game::vo::battle
