#pragma once
// The hover tip of the online-gift icons: a status line (still counting down, or ready), the
// gift's title and its introduction. Built from the element "onLineGiftToolTip".
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class OnLineGiftToolTip : public ToolTipInfo, public rt::Singleton<OnLineGiftToolTip> {
    RT_CLASS(OnLineGiftToolTip, ToolTipInfo)
public:
    explicit OnLineGiftToolTip(Token) {}
    void onCreated(Token);

    // value: the gift's title (null shows nothing). The introduction is taken only while the
    // item model has a selected gift; otherwise the previous one stays.
    void setData(const rt::String& value, const rt::String& introduction);

    rt::Ref<display::GameTextField> flagText, titleText, introductionText;
    rt::Ref<rt::DisplayObject> tipLine;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void onResize();

    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::gameUI
