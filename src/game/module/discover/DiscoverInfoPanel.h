#pragma once
// The panel that tells what a discovery voyage met: the event's picture (400 x 300), the mirrored
// portrait and the event text typed out; a click anywhere on the stage then confirms and leads on.
// One panel for the run, on the view-3 layer; the home harbour's scene switch shows it after a
// voyage (every kind but EVENT_NONE and EVENT_OTHER_SEA) and it reads the outcome the voyage left
// on the main model locator (discoverEvent, discoverEventDetail, discoverBattleID).
//
//   DiscoverInfoPanel::show();   // hides the panel when it is up, shows it again
//
// A show: the picture of the kind (pictureKey) and the portrait load, and the panel enters, types
// its text and arms its one confirmation as every event panel does (EventInfoPanel.h); the
// confirmation acts by kind (confirm()):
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
//
// Layout: Discover.xml "discoverInfoPanel" (its listed display objects, texts and buttons;
// imgLoad, photoLoad, infoTxt, textLink property; mouse property and view).
#include "game/module/EventInfoPanel.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::discover {

class DiscoverInfoPanel : public EventInfoPanel, public rt::Singleton<DiscoverInfoPanel> {
    RT_CLASS(DiscoverInfoPanel, EventInfoPanel)
public:
    // The voyage went to another sea region.
    static constexpr const char16_t* EVENT_OTHER_SEA = u"EVENT_OTHER_SEA";

    static constexpr double PANEL_WIDTH = 524;
    static constexpr double PANEL_HEIGHT = 449;

    explicit DiscoverInfoPanel(Token);
    void onCreated(Token);

    // Hides the panel when it is up and shows it again (timeOutShow); the argument is not read.
    static void show(const rt::Value& value = rt::null);
    // Makes the panel on the first call (centred), then places it, puts it on the view-3 layer
    // and starts the show.
    static void timeOutShow();
    // The picture key of an event kind: "EVENT_DISCOVER" for the reward kinds, the kind itself
    // for the harbour, chest, battle, uncharted, disaster and spa, "EVENT_NONE" for the rest.
    static rt::String pictureKey(const rt::String& event);

    // Places the panel (see above).
    void initPositionResize(rt::Event* e = nullptr) override;

    rt::Ref<components::GameLoader> imgLoad, photoLoad;

private:
    void loadPictures() override;
    rt::String eventDetail() const override;
    // What the confirmation leads to, by discoverEvent.
    void confirm() override;
};

}  // namespace game::module::discover
