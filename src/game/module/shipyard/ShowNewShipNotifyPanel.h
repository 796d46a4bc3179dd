#pragma once
// The notice of a ship just bought: an animated card on the top layer with the ship's picture,
// its name in its rarity colour, its rarity stars, its introduction and origin, its attribute
// sheet (ShipSkillSprite), the number of each kind of cabin, a close button and a button to the
// fleet's enhancement tab. One notice for the run; the common update of a "shipyard/ship_buy"
// reply shows it with the new ship.
//
//   ShowNewShipNotifyPanel::getInstance()->showNewShipPanel(ship);
//
// The card is the class "NewShipNotifyMovie" of the library "newShip" (loaded through the
// opener row "newShip" on the first showing, with the loading bar); its layers play from the
// card's cue frames (panel 7, ship 15, title 23, rarity 30, attributes 46, cabins 62,
// introduction 86, button 96; at 100 the notice counts as shown
// (Common::IS_SHOW_NEW_SHIP_NOTIFY_PANEL) and the guide checks its data, once per showing). A
// cue runs when its frame is reached, not again while a clip rests on it. The card stops itself
// at its last frame. In the application build every layer is put at its end state and the card rests
// on frame 100. Each showing starts on the next turn (a 0 ms timer), which hiding cancels; a
// second ship replaces the first.
//
// Layout: Shipyard.xml "showNewShipNotifyPanel": titleText, rareTitleText, introductionText,
// numText and enhanceBtn (property).
// The card's eight layers, their holders and the five stars are looked up by name as the card
// is built: a card lacking one fails there.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/ui/Layout.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Timers.h"

namespace game::module::shipyard {

class ShipSkillSprite;

class ShowNewShipNotifyPanel : public rt::Object, public rt::Singleton<ShowNewShipNotifyPanel> {
    RT_CLASS(ShowNewShipNotifyPanel, rt::Object)
public:
    explicit ShowNewShipNotifyPanel(Token);

    // Shows the ship (null: the static ship 34); the card's library loads first when needed.
    void showNewShipPanel(const rt::Ref<vo::shipyard::ShipSimpleVO>& value);
    // The library is there: builds the card once, resets it and starts it on the next turn.
    void newShipNotify();
    // Stops and hides the card, cancels a start not yet run and hides the modal backdrop.
    void hideNewShipPanel();
    // Hides the notice and opens the fleet's enhancement tab.
    void enhanceBtnClickHandler(rt::MouseEvent* e = nullptr);
    // The stage point the guide shows the enhancement button at; null while it is hidden.
    rt::Ref<rt::Point> getEnahceBtnPoint() const;

    const rt::Ref<rt::MovieClip>& movie() const { return _newShipNotifyPanel; }
    const rt::Ref<vo::shipyard::ShipSimpleVO>& ship() const { return _ship; }
    const rt::Ref<SinglePanel1>& singlePanel() const { return _singlePanel; }
    const rt::Ref<ShipSkillSprite>& shipSkillSprite() const { return _shipSkillSprite; }
    rt::Ref<rt::MovieClip> layer(const rt::String& name) const;
    // A cabin clip's count ("x 3"), by its clip name ("sailorMc", ...).
    rt::String cabinText(const rt::String& clip) const;

    rt::Ref<display::GameTextField> titleText;
    rt::Ref<components::Button> enhanceBtn;
    rt::Ref<display::GameTextField> _rareTitleText, _introductionText;

private:
    void init();
    void initPositionResize(rt::Event& e);
    void place(bool atInit);
    void addSpaceHandler(const rt::String& category, const rt::Ref<rt::MovieClip>& clip);
    void playOrStopRareHandler(bool play);
    void stopSpaceHandler();
    void addShip();
    void addPanel();
    void closeHandler(rt::MouseEvent& e);
    void startMovieHandler();
    void onMovieComplete(rt::Event& e);
    void rareLayerMovieComplete(rt::Event& e);
    void btnLayerMovieComplete(rt::Event& e);
    void spaceLayerMovieComplete(rt::Event& e);
    void hideStarsAbove();
    void setShown();
    void enhanceClicked(rt::MouseEvent& e) { enhanceBtnClickHandler(&e); }
    rt::Ref<display::GameTextField> textIn(const rt::Ref<rt::DisplayObjectContainer>& holder, const rt::String& entry);

    ui::Layout _config;
    rt::Ref<rt::MovieClip> _newShipNotifyPanel;
    rt::Ref<rt::MovieClip> _panelLayer, _panelLittleImg, _panelImg;
    rt::Ref<SinglePanel1> _singlePanel;
    rt::Ref<rt::MovieClip> _shipLayer, _shipImg;
    rt::Ref<vo::shipyard::ShipSimpleVO> _ship;
    rt::Ref<rt::MovieClip> _titleLayer, _titleMc, _rareLayer, _rareTitleMc, _introductionLayer, _introductionTextMc,
        _skillLayer, _skillMc, _btnLayer, _btnMc, _spaceLayer, _sailorMc, _supplyMc, _cargoMc, _paocangMc;
    rt::Ref<ShipSkillSprite> _shipSkillSprite;
    rt::Timers::Id _timeOutId = 0;
    bool _shownCueDone = false;  // the frame-100 cue of this showing has run
    // The frame each clip's cues last ran at (a cue runs when its frame is reached, not again
    // while the clip rests on it).
    struct Seen {
        int movie = 0, rare = 0, btn = 0, space = 0;
    } _seen;
    rt::Timers _timers;
    rt::Connections _frameListeners;  // the card's and its layers' frame listeners
    rt::Connections _listeners;       // the resize, the buttons; the last member: it goes first
};

}  // namespace game::module::shipyard
