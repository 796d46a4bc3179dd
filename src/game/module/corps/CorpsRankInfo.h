#pragma once
// The guild battle's rankings panel: two tab titles (the guild ranking "3000152", the member
// ranking "3000158"; the chosen one in ffca00, the other in 383838), the expand button that
// shows or hides the ranking view, and the ranking view (CorpsRank). In the application build
// the panel docks small at the top right with a tap area over it; a tap enlarges it over a modal
// layer with a close button, which docks it again.
//
// Layout: Corps.xml "corps/corpsArenaInfo" (expandBtn, titleText, titleText2; corpsArena).
//
// A plain sprite, drawn as soon as the scene holds it (a view that fades in and out would take
// itself off the scene until shown through its own show, which this panel's show is not).
//
// Lifetime: the handlers go with the panel.
#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::corps {

class CorpsRank;

class CorpsRankInfo : public rt::Sprite {
    RT_CLASS(CorpsRankInfo, rt::Sprite)
public:
    CorpsRankInfo();

    // Visible with the ranking view shown (and the tap area on top) / invisible with it hidden.
    void show();
    void hide();

    rt::Ref<rt::DisplayObject> expandBtn;
    rt::Ref<display::GameTextField> titleText, titleText2;
    const rt::Ref<CorpsRank>& corpsArena() const { return _corpsArena; }
    const rt::Ref<rt::DisplayObject>& closeBtn() const { return _closeBtn; }
    const rt::Ref<rt::DisplayObject>& maskSprite() const { return _mask; }

private:
    void ArrestWarrantBtnClickHandler(rt::Event& e);
    void expandBtnClickHandler(rt::Event& e);
    void initAppCloseHandler();
    void initMaskHandler();
    void titles(bool member);

    rt::Ref<CorpsRank> _corpsArena;
    rt::Ref<rt::DisplayObject> _closeBtn, _mask;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::corps
