#pragma once
// The info panel of an inheritance slot: the ship's name, rarity stars, level, enhancement
// experience gained and needed (with the bar at the percent, InheritRules::barFrame) and spirit
// level, and the inheritance preview's fields (inheritLevelText, inheritSpiritText, the arrows
// and arrowText), which clear hides and empties. A click on the title background opens the ship
// detail panel on the panel's ship. A panel given no ship keeps what it shows; a ship without a
// spirit state keeps the spirit texts.
//
// Layout: Shipyard.xml "shipInheritTab/shipInheritItem" (enhanceProcessBar, upArrow, downArrow,
// titleBG, upSpiritArrow, downSpiritArrow; nameText, levelText, inheritLevelText,
// enhanceValueText, spiritText, inheritSpiritText, spiritTitleText, arrowText; rareStar).
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::shipyard::inherit {

class ShipInheritItem : public rt::Sprite {
    RT_CLASS(ShipInheritItem, rt::Sprite)
public:
    ShipInheritItem();

    // Hides the arrows and arrowText and empties the inheritance preview's texts.
    void clear();
    // Shows the ship (nothing for null).
    void setData(const rt::Ref<vo::shipyard::ShipSimpleVO>& value);
    const rt::Ref<vo::shipyard::ShipSimpleVO>& data() const { return selectShip; }

    rt::Ref<rt::MovieClip> enhanceProcessBar;
    rt::Ref<rt::DisplayObject> upArrow, downArrow, titleBG, upSpiritArrow, downSpiritArrow;
    rt::Ref<display::GameTextField> nameText, levelText, inheritLevelText, enhanceValueText, spiritText,
        inheritSpiritText, spiritTitleText, arrowText;
    rt::Ref<gameUI::StartNumberScript> rareStar;

private:
    void titleBGClickHandler(rt::MouseEvent& e);

    rt::Ref<vo::shipyard::ShipSimpleVO> selectShip;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::shipyard::inherit
