#pragma once
// The panel that tells what a discovery voyage met: the event's picture (400 x 300), the mirrored
// portrait and the event text typed out; a click anywhere on the stage then confirms and leads on.
// One panel for the run, on the view-3 layer; the home harbour's scene switch shows it after a
// voyage (every kind but EVENT_NONE and EVENT_OTHER_SEA) and it reads the outcome the voyage left
// on the main model locator (discoverEvent, discoverEventDetail, discoverBattleID).
//
//   DiscoverInfoPanel::show();   // hides the panel when it is up, shows it again
//
// A show: the picture of the kind (pictureKey) and the portrait load; the panel tweens in from
// y 600 and alpha 0 over 0.5 s, taking no mouse input meanwhile; at the tween's end the text
// types out (MoveHtmlText). An empty text arms the confirmation at once, another one when its
// typing ends: the link text ("201400") and the click area show and the stage's next click
// confirms, once per show. Confirming hides them, drops the stage listener, reports the guide
// funnel's step, stops the text and acts by kind (confirm()):
//   - the return kinds and an empty kind: back to the discovery scene (returnDiscover);
//   - EVENT_UNCHARTED: the uncharted waters when the voyage brought their run (MainVO.uncharted),
//     else back to the discovery scene; the discovery panel stays hidden in both;
//   - EVENT_BATTLE: the battle of discoverBattleID, whose exit returns to the discovery scene;
//   - any other text: an alert with the kind as plain text, whose closing returns to the
//     discovery scene (so the interface always comes back);
// then the guide hides and the panel leaves the view-3 layer.
//
// Placement: centred on the stage in the web build ((stage - 524 x 449) / 2), then scaled and
// placed for the device (AppManager::initAppSinglePanel), on every "gameStageResize" while shown.
// The stage click and the resize listeners go with the panel's removal from the stage and with
// the panel; a panel taken off the stage stops its tween and text (a later show starts afresh).
//
// Layout: Discover.xml "discoverInfoPanel" (its listed display objects, texts and buttons;
// imgLoad, photoLoad, infoTxt, textLink property; mouse property and view).
#include <cstdint>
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

namespace game::module::discover {

class DiscoverInfoPanel : public rt::Sprite, public rt::Singleton<DiscoverInfoPanel> {
    RT_CLASS(DiscoverInfoPanel, rt::Sprite)
public:
    // The event kinds of the server's discovery events, each its own name.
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
    // The voyage went to another sea region.
    static constexpr const char16_t* EVENT_OTHER_SEA = u"EVENT_OTHER_SEA";

    static constexpr double PANEL_WIDTH = 524;
    static constexpr double PANEL_HEIGHT = 449;
    static constexpr double TWEEN_SECONDS = 0.5;
    static constexpr const char16_t* PORTRAIT = u"ch_pirates65X65";

    // Where a show stands.
    enum class State { Hidden, Entering, Typing, Armed, Confirmed };

    explicit DiscoverInfoPanel(Token);
    void onCreated(Token);

    // Hides the panel when it is up and shows it again (timeOutShow); the argument is not read.
    static void show(const rt::Value& value = rt::null);
    // Every show so far, in order (the arguments).
    static const std::vector<rt::Value>& shown();
    // Makes the panel on the first call (centred), then places it, puts it on the view-3 layer
    // and starts the show.
    static void timeOutShow();
    // The picture key of an event kind: "EVENT_DISCOVER" for the reward kinds, the kind itself
    // for the harbour, chest, battle, uncharted, disaster and spa, "EVENT_NONE" for the rest.
    static rt::String pictureKey(const rt::String& event);

    // Loads the pictures and plays the entry tween.
    void startShow();
    // Places the panel (see above).
    void initPositionResize(rt::Event* e = nullptr);

    State state() const { return _state; }
    bool armed() const { return _state == State::Armed; }

    rt::Ref<components::GameLoader> imgLoad, photoLoad;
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
    // What the confirmation leads to, by discoverEvent.
    void confirm();
    void onStageResize(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);
    void listenResize();

    State _state = State::Hidden;
    rt::Ref<rt::Sprite> _mouseClick;
    rt::tween::Held<> _tween;
    rt::Connections _ownListeners;    // the text's end and the removal, on the panel's own parts
    rt::Connections _stageListeners;  // the armed stage click and the resize, while shown
};

}  // namespace game::module::discover
