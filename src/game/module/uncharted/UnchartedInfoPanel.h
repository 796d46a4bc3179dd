#pragma once
// The panel that tells what a step in the uncharted waters met: the mirrored portrait and the
// event text typed out; a tap anywhere on the stage then closes it and leads on. One panel for
// the run, on the view-3 layer. The step request opens it for a cell with an event, after it has
// left the event on the main model locator (unchartedEvent, unchartedEventDetail,
// unchartedBattleID) and asked for the reply's rewards to be held (MainVO::unchartedResult).
//
//   UnchartedInfoPanel::canMove();   // the step gate: a step request goes out only while it is open
//   UnchartedInfoPanel::show();      // hides the panel when it is up, shows it again
//
// The gate starts open; a sent step closes it; a failed step, a step onto an empty or visited
// cell, the panel's close and the module's show open it. After a battle it stays closed until
// the module is shown again (the battle's way back).
//
// A show switches the uncharted module's mouse input off (in the uncharted scene), loads the
// portrait, and the panel enters, types its text and arms its one close as every event panel does
// (EventInfoPanel.h). Closing opens the gate and acts by kind: a battle
// closes the gate again and plays the battle of unchartedBattleID; a kind the client does not
// know is told in an alert; the listed kinds do nothing more. Then the guide hides, the panel
// leaves the view-3 layer and the rewards are shown: for a reward kind (bonus, treasure, game
// bonus, miracle) the module plays its treasure movie and only the held tips are shown now (the
// movie's chest shows the rest); for any other kind the module takes the mouse again and the held
// rewards are shown whole.
//
// Placement: centred on the stage (524 x 141, scaled by APP_GOLBA_SCALE), again on every
// "gameStageResize" while shown.
//
// Layout: Uncharted.xml "unchartedInfoPanel" (its listed display objects, texts and buttons;
// imgLoad, infoTxt, textLink property; mouse property and view).
#include "game/module/EventInfoPanel.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::uncharted {

class UnchartedInfoPanel : public EventInfoPanel, public rt::Singleton<UnchartedInfoPanel> {
    RT_CLASS(UnchartedInfoPanel, EventInfoPanel)
public:
    static constexpr double PANEL_WIDTH = 524;
    static constexpr double PANEL_HEIGHT = 141;

    explicit UnchartedInfoPanel(Token);
    void onCreated(Token);

    // The step gate (one for the process).
    static bool& canMove();
    // Hides the panel when it is up and shows it again (timeOutShow); the argument is not read.
    static void show(const rt::Value& value = rt::null);
    // Makes the panel on the first call (centred), puts it on the view-3 layer and starts the show.
    static void timeOutShow();

    void initPositionResize(rt::Event* e = nullptr) override;

    rt::Ref<components::GameLoader> imgLoad;

private:
    void loadPictures() override;
    rt::String eventDetail() const override;
    // Opens the gate and leads on by unchartedEvent (before the panel leaves).
    void confirm() override;
    // The held rewards (after the panel has left).
    void afterLeaving() override;
};

}  // namespace game::module::uncharted
