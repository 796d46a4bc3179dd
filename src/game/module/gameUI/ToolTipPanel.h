#pragma once
// The tip of one free HTML text, sized to the text, on the grid-9 background of the style
// "toolTip1" (read again at every text). It shows where it stands (the placed show), back on the
// view-3 layer when a close took it off; in the application build it is centred and scaled over
// the modal layer and closed with its own close button.
#include "game/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class ToolTipPanel : public ToolTipInfo, public rt::Singleton<ToolTipPanel> {
    RT_CLASS(ToolTipPanel, ToolTipInfo)
public:
    static constexpr const char16_t* STYLE_NAME = u"toolTip1";

    explicit ToolTipPanel(Token) {}
    void onCreated(Token);

    // Lays out and shows the text; without the style it logs and keeps what it showed.
    void setText(const rt::String& value);
    void selectChangeApp();

    const rt::Ref<display::GameTextField>& label() const { return _label; }
    const rt::Ref<rt::Sprite>& bg() const { return _bg; }
    const rt::Ref<rt::InteractiveObject>& closeBtn() const { return _closeBtn; }

private:
    void closeBtnClickHandler(rt::Event& e);

    rt::Ref<display::GameTextField> _label;
    rt::Ref<rt::Sprite> _bg;
    rt::Ref<rt::InteractiveObject> _closeBtn;
};

}  // namespace game::module::gameUI
