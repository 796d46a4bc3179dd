#pragma once
// The uncharted-waters activity's small panel, one for the run, on the view-3 layer: the
// introduction of the activity that ran when the panel was made (it is not rebound), the entries
// left ("201431" with " <red>tokens / token_total</red>") and the enter button, enabled while
// an entry is left. The button closes the panel, then sends "assistant/enter_uncharted"; the
// reply opens the uncharted waters.
//
//   UnchartedActivityPanel::showPanel(record);   // "cd"."uncharted_game" of the entry reply
//
// A record that is no object, or is missing (a reply whose "cd" lacks "uncharted_game"), shows
// "0 / 0" with the button disabled.
//
// Layout: GameUI.xml "unchartedActivity" (titleText, timesText, okBtn).
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::gameUI::worldActivity::chest {

class UnchartedActivityPanel : public SinglePanel1, public rt::Singleton<UnchartedActivityPanel> {
    RT_CLASS(UnchartedActivityPanel, SinglePanel1)
public:
    static void showPanel(const rt::Value& value = rt::null);

    explicit UnchartedActivityPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;
    // Writes the activity's introduction (nothing without the record or its calendar entry).
    void onWorldGameChange(const rt::Value& value);

    rt::Ref<components::Button> okBtn;
    rt::Ref<display::GameTextField> titleText, timesText;

protected:
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void okBtnClick(rt::MouseEvent& e);

    rt::Ref<vo::main::MainVO> _main;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::chest
