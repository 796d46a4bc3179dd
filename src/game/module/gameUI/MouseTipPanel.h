#pragma once
// The pointer tip of one HTML string: it follows the pointer until its owner closes it (the
// guild battle's hints). Built from the element "mouseTipPanel" of the HUD layout document.
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class MouseTipPanel : public ToolTipInfo, public rt::Singleton<MouseTipPanel> {
    RT_CLASS(MouseTipPanel, ToolTipInfo)
public:
    explicit MouseTipPanel(Token) {}
    void onCreated(Token);

    // Shows str as a pointer tip; an empty one only empties the text (a shown tip stays).
    void setString(const rt::String& str);

    rt::Ref<display::GameTextField> titleText;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void onResize();

    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::gameUI
