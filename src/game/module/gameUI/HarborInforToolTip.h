#pragma once
// The tip of the harbour on the HUD's notice board: its title, introduction, scale line and its
// prosperity as a number pair and a bar towards the next scale (frame n for n per cent, 1 to
// 100; a next threshold of 0 or a prosperity past it shows the full bar). Built from the
// element "down" of the notice board's element "noticeBoard".
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class HarborInforToolTip : public ToolTipInfo, public rt::Singleton<HarborInforToolTip> {
    RT_CLASS(HarborInforToolTip, ToolTipInfo)
public:
    explicit HarborInforToolTip(Token) {}
    void onCreated(Token);

    // The bar's frame for a prosperity towards a threshold.
    static std::int32_t barFrame(std::uint32_t prosperity, std::uint32_t next);

    // With a harbour fills and shows the tip; null does nothing.
    void setData(const rt::Ref<vo::harbor::HarborSimpleVO>& value);

    rt::Ref<display::GameTextField> harborNameText, harborInfoText, lvText, nowNumText;
    rt::Ref<rt::MovieClip> progressbar;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void onResize();

    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::gameUI
