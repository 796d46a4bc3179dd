#pragma once
// The notice of a newly found miracle: the big miracle icon (its tip names the miracle), a fixed
// message, a link that opens the achievements window's miracle catalogue on it, and a close
// button, 330 left of the right edge and 150 above the bottom edge of the game stage. One
// instance for the run, on the view-3 layer; built from the "resultItemMiracleNotifyTipPanel"
// element of the "MainUI" document.
//
// The reward feedback holds a found miracle's entry (setValue) and sets
// Common::isExitUnchartedShowMiracle; after the next scene switch the UI manager shows what is
// held (setData(getValue())). Showing writes the miracle's title into the entry, forgets the held
// value and clears the flag; while the miracle catalogue is hidden the value stays held. The
// notice keeps whether it is shown itself: a stage resize moves a shown notice to the new corner
// and leaves a hidden one hidden.
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Singleton.h"

namespace rt {
class MovieClip;
class SimpleButton;
}  // namespace rt
namespace game::components {
class GameLoader;
}
namespace game::display {
class GameTextField;
}

namespace game::module::gameUI::result {

class ResultItemMiracleNotifyTipPanel : public ToolTipInfo, public rt::Singleton<ResultItemMiracleNotifyTipPanel> {
    RT_CLASS(ResultItemMiracleNotifyTipPanel, ToolTipInfo)
public:
    explicit ResultItemMiracleNotifyTipPanel(Token) {}
    void onCreated(Token);

    void initData();
    // Holds the entry; shows nothing.
    void setValue(const rt::Value& value) { _vo = value; }
    // The entry held, or null.
    rt::Value getValue() const { return _vo; }
    void setData(const rt::Value& value);
    void removeEvent(const rt::Value& obj = rt::null) override;

    // Shown by setData and not closed since.
    bool shown() const { return _shown; }

    rt::Ref<rt::Sprite> _bgLayer;
    rt::Ref<display::GameTextField> nameTxt;
    rt::Ref<display::GameTextField> toUseTxt;
    rt::Ref<rt::MovieClip> _iconBg;
    const rt::Ref<rt::SimpleButton>& closeBtn() const { return _closeBtn; }

private:
    void toUseClick(rt::MouseEvent& e);
    void closeClick(rt::MouseEvent& e);
    void initPositionResize();
    void showAtCorner();

    std::int32_t _padding = 0;
    bool _shown = false;
    rt::Value _data = rt::null;
    rt::Value _vo = rt::null;
    rt::Ref<rt::SimpleButton> _closeBtn;
    rt::Ref<components::GameLoader> _icon;
    rt::Connections _listeners;  // its parts and the stage resize, for the run
};

}  // namespace game::module::gameUI::result
