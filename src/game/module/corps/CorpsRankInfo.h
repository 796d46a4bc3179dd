#pragma once
// The guild battle's rankings panel: two tab titles (the guild ranking "3000152", the member
// ranking "3000158"; the chosen one in ffca00, the other in 383838), the expand button that
// shows or hides the ranking view, and the ranking view (CorpsRank). In the application build
// the panel docks small at the top right with a tap area over it; a tap enlarges it over a modal
// layer with a close button, which docks it again.
//
// Layout: Corps.xml "corps/corpsArenaInfo" (expandBtn, titleText, titleText2; corpsArena).
//
// Lifetime: the handlers go with the panel.
#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::corps {

class CorpsRank;

class CorpsRankInfo : public display::GameSprite {
    RT_CLASS(CorpsRankInfo, display::GameSprite)
public:
    CorpsRankInfo();

    // Visible with the ranking view shown (and the tap area on top) / invisible with it hidden.
    void show() override;
    void hide() override;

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
