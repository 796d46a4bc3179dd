#pragma once
// The war scene's participation view: the top bar, the paged fleet grid and the bottom bar, with
// the two arrows that page the grid (nothing past the first or the last page; they are never
// hidden). The scene keeps it for the run and lays its parts out.
//
// Layout: War.xml "war/WarParticipateSprite" (leftArrow, rightArrow; the parts' own nodes).
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::war {

class WarBottomBarSprite;
class WarFleetListSprite;
class WarTopBarSprite;

class WarParticipateSprite : public rt::Sprite {
    RT_CLASS(WarParticipateSprite, rt::Sprite)
public:
    WarParticipateSprite();

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    rt::Ref<rt::DisplayObject> leftArrow, rightArrow;
    rt::Ref<WarTopBarSprite> warTopBarSprite;
    rt::Ref<WarFleetListSprite> warFleetListSprite;
    rt::Ref<WarBottomBarSprite> warBottomBarSprite;

private:
    void leftArrowClickHandler(rt::MouseEvent& e);
    void rightArrowClickHandler(rt::MouseEvent& e);
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::war
