#pragma once
// The hover tip of a set of rewards under a one-line title: a story chest's rewards (setData)
// or a day of the seven-day gift (setData2). Its constructor is public; getInstance keeps the
// one instance the screens share.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/Forward.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::module::gameUI {

class RewardTipPanel : public ToolTipInfo {
    RT_CLASS(RewardTipPanel, ToolTipInfo)
public:
    RewardTipPanel();

    // The shared instance, made on the first call and added to the view-3 layer.
    static const rt::Ref<RewardTipPanel>& getInstance();
    static rt::Ref<RewardTipPanel> existing();

    // A chest absent from the static chest table (or null) shows nothing.
    void setData(const rt::Ref<vo::story::ChestSimpleVO>& value);
    void setData2(const rt::Ref<vo::common::ResultVO>& value, std::uint32_t role_days);

    rt::Ref<inn::RewardSprite> rewardIcon;
    rt::Ref<display::GameTextField> titleTxt;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void onResize();

    std::uint32_t _padding = 11;
    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::gameUI
