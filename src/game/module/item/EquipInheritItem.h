#pragma once
// The panel that describes one equipment taking part in an inheritance (an
// EquipmentRoleSimpleVO; not a list cell): its title, level and kind ("710038" armour, "710039"
// head, "710040" poop, "710041" weapon; another place leaves the kind as it was); setting it
// hides both arrows and empties the inherited level. No value changes nothing; effectsText and
// titleBG are the inheritance tab's.
//
// Layout: Item.xml "equipInheritTab/equipInheritItem" (titleBG, upArrow, downArrow; nameText,
// typeText, levelText, inheritLevelText, effectsText).
#include "game/Forward.h"
#include "game/ui/Layout.h"
#include "rt/Sprite.h"

namespace game::module::item {

class EquipInheritItem : public rt::Sprite {
    RT_CLASS(EquipInheritItem, rt::Sprite)
public:
    EquipInheritItem();

    void setData(const rt::Value& value);

    ui::Layout config;
    rt::Ref<rt::DisplayObject> upArrow, downArrow, titleBG;
    rt::Ref<display::GameTextField> nameText, typeText, levelText, inheritLevelText, effectsText;
};

}  // namespace game::module::item
