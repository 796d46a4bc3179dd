#pragma once
// The uncharted cell tip: the event's title (white) over its description, on a background
// 2 x 10 px wider than the wider of the two texts (a text wider than 180 px is cut to 180 and the
// description wraps there) and the description's height + 35 high. setData fills it and shows it
// after the tips' delay; removeEvent (the base's) hides it. The reward line is only ever emptied.
//
// Layout: Uncharted.xml "UnchartedToolTip": the texts nameText, infoText and rewardText.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Singleton.h"

namespace game::module::uncharted {

class UnchartedToolTip : public gameUI::ToolTipInfo, public rt::Singleton<UnchartedToolTip> {
    RT_CLASS(UnchartedToolTip, gameUI::ToolTipInfo)
public:
    static constexpr double MAX_TEXT_WIDTH = 180;

    explicit UnchartedToolTip(Token) {}
    void onCreated(Token);

    void setData(const rt::String& title, const rt::String& introduction);
    rt::String title() const;
    rt::String introduction() const;

    rt::Ref<display::GameTextField> nameText, infoText, rewardText;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void initData();
    void clear();
    void onResize();

    std::uint32_t _padding = 10;
    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::uncharted
