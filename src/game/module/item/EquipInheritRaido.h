#pragma once
// One inheritance option of the inheritance tab (an EnhanceSimpleVO), 180 x 28: a radio button
// of the tab's group (EquipInheritTab::group), its value the option. Option 1 (by coins) while
// the main model holds the coin preview (coinsInheritEquipment), option 2 (by gold) while it
// holds the gold one: the label "380048" / "380049", coinTxet the level difference between
// the item window's parent equipment (IItem::parentEquip) and the preview ("710113" with it, or
// "710114" with its size when the preview is higher) and the cell's tool tip the price
// ("380084" with the coins / "380085" with the golds). Another option, or one without its
// preview, gets a button without label and leaves the text and tip. The option whose enhance_id
// matches the tab's chosen one (or the first, while none is chosen) is turned on and becomes the
// chosen one (EquipInheritTab::selectInheritRadio). A click turns the button on and reports
// ITEMRENDER_SELECTED with the cell; the list's selection shows only through the radio button.
//
// Layout: Item.xml "equipInheritTab/radioItem" (itemStyle: the radio button's style; acceptBtn;
// coinTxet).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/ui/Layout.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::item {

class EquipInheritRaido : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(EquipInheritRaido, components::velmarComponents::abstract::ItemRendererBase)
public:
    EquipInheritRaido();
    ~EquipInheritRaido() override;  // takes its radio out of the shared group

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}

    ui::Layout config;
    rt::Ref<display::GameTextField> coinTxet;
    rt::Ref<components::Button> acceptBtn;
    const rt::Ref<components::RadioButton>& radio() const { return _local3; }

protected:
    virtual void clickHandler(rt::MouseEvent& e);

private:
    rt::Ref<components::RadioButton> _local3;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::item
