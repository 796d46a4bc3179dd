#pragma once
// What the item, ship and officer tips share: their back (TipBg), the application build's close
// button and the bindings that follow the shown value between chatDisplayInfoBind and clearBind.
// In the application build a tip shows with the close button at its back's right edge, scaled
// to the screen where it stands; the close button hides it at once.
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Forward.h"

namespace game::module::gameUI {

class AppTipPanel : public ToolTipInfo {
    RT_CLASS(AppTipPanel, ToolTipInfo)
public:
    // The bindings on; off again with clearBind, which also closes the tip and forgets what it
    // showed.
    void chatDisplayInfoBind();
    void clearBind();
    // The close button's click: the button hides, the scale returns to 1, the modal layer hides
    // and the tip goes at once.
    void closeBtnClickHandler(rt::Event& e);

    // The parts all three layouts name, stored by name.
    rt::Ref<display::GameTextField> titleText, introductionText;
    rt::Ref<rt::DisplayObject> tipLine;

    const rt::Ref<TipBg>& bg() const { return _bg; }
    // The application build's close button (null in the web build).
    const rt::Ref<rt::InteractiveObject>& closeBtn() const { return _closeBtn; }

protected:
    AppTipPanel() = default;

    // The application build's close button at (x, 0).
    void makeCloseBtn(double x);
    // The close button is the application build's only.
    void hideCloseBtn();
    // The application build's showing of the laid-out tip.
    void showAppTip();
    // Forgets the value shown (clearBind's last step before the modal layer hides).
    virtual void forgetShown() = 0;

    rt::Ref<TipBg> _bg;
    rt::Ref<rt::InteractiveObject> _closeBtn;
    utils::bind::Bindings _bindings;  // bound between chatDisplayInfoBind and clearBind
};

}  // namespace game::module::gameUI
