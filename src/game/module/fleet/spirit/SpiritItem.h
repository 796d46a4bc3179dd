#pragma once
// One spirit effect of the spirit tab's effect list: a lock box (ticked: the effect is kept by
// the next refresh), the lock picture the tab shows while the box is ticked, and the effect's
// text in its rarity colour (rarity 0 and 1 take the colour of 11). A disabled effect is drawn
// in the layout's enableColor and followed by the red "1400403" (tip "1400395"); an effect at its
// maximum by the red "1400427". Every click on the cell asks the fleet window to recompute the
// locks (IFleet::initFreshBtnTip); a click on the text toggles the box as a click on the box
// would, unless the box is hidden.
//
// selected() is the box's tick; setSelected does nothing, so the list's own selection never
// changes a cell. checkSelected(v) ticks or unticks the box (the tab restores stored locks).
//
// Layout: Fleet.xml "spiritTab/spiritItem" (checkBox@property; config@enableColor; lockIcon,
// spiritText and decorations).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::fleet::spirit {

class SpiritItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(SpiritItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    SpiritItem();

    void setData(const rt::Value& value) override;
    // Whether the lock box is ticked.
    bool selected() const;
    void setSelected(bool value) override;
    void checkSelected(bool value);
    // The colour index of a rarity: 11 for 0 and 1, otherwise the rarity.
    static std::int32_t colorIndex(std::uint32_t rare);

    rt::Ref<components::CheckBox> checkBox;
    rt::Ref<display::GameTextField> spiritText;
    rt::Ref<rt::DisplayObject> lockIcon;

private:
    void clickHandler(rt::MouseEvent& e);
    void spiritTextClickHandler(rt::MouseEvent& e);

    rt::String _enableColor;
    rt::Connections _listeners;
};

}  // namespace game::module::fleet::spirit
