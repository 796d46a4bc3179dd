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
// portrait and tweens the panel in from y 600 and alpha 0 over 0.5 s, taking no mouse input
// meanwhile; at the tween's end the text types out (MoveHtmlText). An empty text arms the close
// at once, another one when its typing ends: the link text ("201400") and the tap picture show and
// the stage's next tap closes, once per show. Closing hides them, drops the stage listener,
// reports the guide funnel's step, stops the text, opens the gate and acts by kind: a battle
// closes the gate again and plays the battle of unchartedBattleID; a kind the client does not
// know is told in an alert; the listed kinds do nothing more. Then the guide hides, the panel
// leaves the view-3 layer and the rewards are shown: for a reward kind (bonus, treasure, game
// bonus, miracle) the module plays its treasure movie and only the held tips are shown now (the
// movie's chest shows the rest); for any other kind the module takes the mouse again and the held
// rewards are shown whole.
//
// Placement: centred on the stage (524 x 141, scaled by APP_GOLBA_SCALE), again on every
// "gameStageResize" while shown. The stage tap and the resize listeners go with the panel's
// removal from the stage and with the panel; a panel taken off the stage stops its tween and text.
//
// Layout: Uncharted.xml "unchartedInfoPanel" (its listed display objects, texts and buttons;
// imgLoad, infoTxt, textLink property; mouse property and view).
#include <vector>

#include "rt/Connections.h"
#include "rt/Singleton.h"
#include "rt/Sprite.h"
#include "rt/Value.h"
#include "rt/tween/Held.h"

namespace rt {
class Event;
class MouseEvent;
}  // namespace rt
namespace game::components {
class GameLoader;
}
namespace game::display {
class GameTextField;
}
namespace game::utils {
class MoveHtmlText;
}

namespace game::module::uncharted {

class UnchartedInfoPanel : public rt::Sprite, public rt::Singleton<UnchartedInfoPanel> {
    RT_CLASS(UnchartedInfoPanel, rt::Sprite)
public:
    // The event kinds of the server's uncharted cells, each its own name.
    static constexpr const char16_t* EVENT_TRAP = u"EVENT_TRAP";
    static constexpr const char16_t* EVENT_HARBOR = u"EVENT_HARBOR";
    static constexpr const char16_t* EVENT_CHEST = u"EVENT_CHEST";
    static constexpr const char16_t* EVENT_DISASTER = u"EVENT_DISASTER";
    static constexpr const char16_t* EVENT_NONE = u"EVENT_NONE";
    static constexpr const char16_t* EVENT_UNCHARTED = u"EVENT_UNCHARTED";
    static constexpr const char16_t* EVENT_BATTLE = u"EVENT_BATTLE";
    static constexpr const char16_t* EVENT_SPA = u"EVENT_SPA";
    static constexpr const char16_t* EVENT_BONUS = u"EVENT_BONUS";
    static constexpr const char16_t* EVENT_TREASURE = u"EVENT_TREASURE";
    static constexpr const char16_t* EVENT_GAME_BONUS = u"EVENT_GAME_BONUS";
    static constexpr const char16_t* EVENT_MIRACLE = u"EVENT_MIRACLE";
    static constexpr const char16_t* EVENT_CD = u"EVENT_CD";
    static constexpr const char16_t* EVENT_TOKEN = u"EVENT_TOKEN";
    static constexpr const char16_t* EVENT_DAILY_TASK_TOKEN = u"EVENT_DAILY_TASK_TOKEN";
    static constexpr const char16_t* EVENT_DAILY_TASK_REFRESH = u"EVENT_DAILY_TASK_REFRESH";
    static constexpr const char16_t* EVENT_SPECIALTIES_REFRESH = u"EVENT_SPECIALTIES_REFRESH";
    static constexpr const char16_t* EVENT_PARTNER_REFRESH = u"EVENT_PARTNER_REFRESH";
    static constexpr const char16_t* EVENT_STORY = u"EVENT_STORY";

    static constexpr double PANEL_WIDTH = 524;
    static constexpr double PANEL_HEIGHT = 141;
    static constexpr double TWEEN_SECONDS = 0.5;
    static constexpr const char16_t* PORTRAIT = u"ch_pirates65X65";

    // Where a show stands.
    enum class State { Hidden, Entering, Typing, Armed, Closed };

    explicit UnchartedInfoPanel(Token);
    void onCreated(Token);

    // The step gate (one for the process).
    static bool& canMove();
    // Hides the panel when it is up and shows it again (timeOutShow); the argument is not read.
    static void show(const rt::Value& value = rt::null);
    // The events shown so far, in order (the locator's unchartedEvent at each show).
    static const std::vector<rt::Value>& shown();
    // Makes the panel on the first call (centred), puts it on the view-3 layer and starts the show.
    static void timeOutShow();

    // Loads the portrait and plays the entry tween.
    void startShow();
    void initPositionResize(rt::Event* e = nullptr);

    State state() const { return _state; }
    bool armed() const { return _state == State::Armed; }

    rt::Ref<components::GameLoader> imgLoad;
    rt::Ref<utils::MoveHtmlText> infoTxt;
    rt::Ref<display::GameTextField> textLink;
    const rt::Ref<rt::Sprite>& mouseClick() const { return _mouseClick; }

private:
    void onTweenInit();
    void onTweenComplete();
    void textOver(rt::Event& e);
    void arm();
    void disarm();
    void okClick(rt::MouseEvent& e);
    // The sequel by unchartedEvent (before the panel leaves).
    void sequel();
    // The held rewards (after the panel has left).
    void rewards();
    void onStageResize(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);
    void listenResize();

    State _state = State::Hidden;
    rt::Ref<rt::Sprite> _mouseClick;
    rt::tween::Held<> _tween;
    rt::Connections _ownListeners;    // the text's end and the removal, on the panel's own parts
    rt::Connections _stageListeners;  // the armed stage tap and the resize, while shown
};

}  // namespace game::module::uncharted
