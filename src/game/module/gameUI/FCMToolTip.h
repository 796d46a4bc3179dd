#pragma once
// The hover tip of the fatigue indicator: the yield in per cent with its coloured status line
// (100 green, 50 amber, anything else red), the play time counted so far (the server's count
// plus the seconds since the state arrived) and the rest time as received. Its background is
// as wide as the rest-time line and 78 high. Not a singleton: the indicator makes and keeps one.
// Built from the element "fcmToolTip" of the "GameUI" document.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/Forward.h"

namespace game::module::gameUI {

class FCMToolTip : public ToolTipInfo {
    RT_CLASS(FCMToolTip, ToolTipInfo)
public:
    FCMToolTip();

    // Fills the tip from the state and shows it as a hover tip; null does nothing.
    void setData(const rt::Ref<vo::main::FCMVO>& vo);

    rt::Ref<display::GameTextField> nowStatusTxe, yieldTxe, onLinetimeTxe, outLineTimeTxe;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void clear();
    void onResize();

    int _padding = 10;
    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::gameUI
