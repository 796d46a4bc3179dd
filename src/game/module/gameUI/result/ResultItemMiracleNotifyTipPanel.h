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
#include "game/Forward.h"
#include "game/module/gameUI/result/ResultNoticeTip.h"
#include "rt/Singleton.h"

namespace game::module::gameUI::result {

class ResultItemMiracleNotifyTipPanel : public ResultNoticeTip, public rt::Singleton<ResultItemMiracleNotifyTipPanel> {
    RT_CLASS(ResultItemMiracleNotifyTipPanel, ResultNoticeTip)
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

private:
    void addIcon() override;
    void toUseClick(rt::MouseEvent& e) override;
    void initPositionResize() override;

    bool _shown = false;
    rt::Ref<components::GameLoader> _icon;
};

}  // namespace game::module::gameUI::result
