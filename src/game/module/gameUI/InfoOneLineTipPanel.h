#pragma once
// The hover tip of a title, a separator and one block of information (the guild notice board
// of the navigation screen); in the application build initAppString shows the same content
// centred with a close button. Built from the element "infoOneLineTipPanel".
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class InfoOneLineTipPanel : public ToolTipInfo, public rt::Singleton<InfoOneLineTipPanel> {
    RT_CLASS(InfoOneLineTipPanel, ToolTipInfo)
public:
    explicit InfoOneLineTipPanel(Token) {}
    void onCreated(Token);

    // An empty title shows nothing.
    void setString(const rt::String& title = u"", const rt::String& info = u"");
    void initAppString(const rt::String& title = u"", const rt::String& info = u"");

    rt::Ref<display::GameTextField> titleText, introductionText;
    rt::Ref<rt::DisplayObject> tipLine;
    const rt::Ref<TipBg>& bg() const { return _bg; }
    // The application build's close button (null in the web build).
    const rt::Ref<rt::InteractiveObject>& closeBtn() const { return _closeBtn; }

private:
    bool fill(const rt::String& title, const rt::String& info);
    void onResize();
    void closeBtnClickHandler(rt::Event& e);

    rt::Ref<TipBg> _bg;
    rt::Ref<rt::InteractiveObject> _closeBtn;
};

}  // namespace game::module::gameUI
