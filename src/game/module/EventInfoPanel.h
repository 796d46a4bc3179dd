#pragma once
// What the two voyage event panels share (the discovery's DiscoverInfoPanel and the uncharted
// waters' UnchartedInfoPanel): the event kinds, the entry tween from y 600 and alpha 0 over 0.5 s
// that takes no mouse input meanwhile, the event text typed out at the tween's end (MoveHtmlText),
// and the one confirmation per show: an empty text arms it at once, another one when its typing
// ends; armed, the link text ("201400") and the click picture show and the stage's next click
// confirms. Confirming hides them, drops the stage listener, reports the guide funnel's step,
// stops the text, leads on (confirm), hides the guide, takes the panel off the view-3 layer and
// then runs afterLeaving. The stage click and the "gameStageResize" listeners go with the panel's
// removal from the stage and with the panel; a panel taken off the stage stops its tween and text
// (a later show starts afresh).
//
// A panel class is an rt::Singleton of itself and says what differs: its pictures (loadPictures),
// its text (eventDetail), its placement (initPositionResize) and what the confirmation leads to.
//
//   class DiscoverInfoPanel : public EventInfoPanel, public rt::Singleton<DiscoverInfoPanel> { ... };
#include <initializer_list>

#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/tween/Held.h"

namespace game::module {

class EventInfoPanel : public rt::Sprite {
    RT_CLASS(EventInfoPanel, rt::Sprite)
public:
    // The event kinds of the server's voyage events, each its own name.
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

    static constexpr double TWEEN_SECONDS = 0.5;
    static constexpr const char16_t* PORTRAIT = u"ch_pirates65X65";

    // Where a show stands.
    enum class State { Hidden, Entering, Typing, Armed, Confirmed };

    // Loads the pictures and plays the entry tween.
    void startShow();
    // Places the panel for the stage.
    virtual void initPositionResize(rt::Event* e = nullptr) = 0;

    State state() const { return _state; }
    bool armed() const { return _state == State::Armed; }

    rt::Ref<utils::MoveHtmlText> infoTxt;
    rt::Ref<display::GameTextField> textLink;
    const rt::Ref<rt::Sprite>& mouseClick() const { return _mouseClick; }

protected:
    EventInfoPanel() = default;

    static bool oneOf(const rt::String& event, std::initializer_list<const char16_t*> kinds);
    // The kinds whose confirmation leads to nothing of their own: the empty kind, the rewards,
    // the harbour, chest, disaster, spa, trap and the refreshes.
    static bool quietKind(const rt::String& event);
    // The reward kinds: bonus, treasure, game bonus, miracle.
    static bool rewardKind(const rt::String& event);
    // Takes a shown panel off the view-3 layer (a show's first step).
    static void takeDown(const rt::Ref<EventInfoPanel>& panel);

    // The mirrored portrait loader (65 x 65 at x 65), placed as the layout's name.
    rt::Ref<components::GameLoader> placePortrait(const ui::Layout& layout, const rt::String& name);
    // Builds the typed text, the click picture and the hidden link text of the layout, and listens
    // for the typing's end and the panel's removal.
    void buildPrompt(const ui::Layout& layout);
    // Listens for the resize, puts the panel on the view-3 layer as visible says and starts the show.
    void enter(bool visible);

    virtual void loadPictures() = 0;
    // The text typed out.
    virtual rt::String eventDetail() const = 0;
    // What the confirmation leads to, before the panel leaves.
    virtual void confirm() = 0;
    // After the panel has left.
    virtual void afterLeaving() {}

private:
    void onTweenInit();
    void onTweenComplete();
    void textOver(rt::Event& e);
    void arm();
    void disarm();
    void okClick(rt::MouseEvent& e);
    void onStageResize(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);
    void listenResize();

    State _state = State::Hidden;
    rt::Ref<rt::Sprite> _mouseClick;
    rt::tween::Held<> _tween;
    rt::Connections _ownListeners;    // the text's end and the removal, on the panel's own parts
    rt::Connections _stageListeners;  // the armed stage click and the resize, while shown
};

}  // namespace game::module
