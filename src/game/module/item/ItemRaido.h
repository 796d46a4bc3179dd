#pragma once
// One entry of the items tab's category filter (an ItemRadioSimpleVO): a radio button of the
// tab's group (ItemsTab::group) labelled with the entry's label, its value the entry. The entry
// whose label matches the tab's chosen one (or the first, while none is chosen) is turned on
// and becomes the chosen one (ItemsTab::selectRadio), so a refill keeps the choice. A click
// turns the button on and reports ITEMRENDER_SELECTED with the cell; the list's selection
// shows only through the radio button. A gone or refilled cell's button leaves the group.
//
// Layout: Item.xml "depot/itemRadioList" (itemStyle: the radio button's style; nameText,
// numbText).
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/ui/Layout.h"
#include "rt/Connections.h"

namespace rt {
class MouseEvent;
}
namespace game::components {
class RadioButton;
}
namespace game::display {
class GameTextField;
}

namespace game::module::item {

class ItemRaido : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ItemRaido, components::velmarComponents::abstract::ItemRendererBase)
public:
    ItemRaido();
    ~ItemRaido() override;

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}

    ui::Layout config;
    rt::Ref<display::GameTextField> nameText, numbText;
    const rt::Ref<components::RadioButton>& radio() const { return _local3; }

protected:
    virtual void clickHandler(rt::MouseEvent& e);

private:
    rt::Ref<components::RadioButton> _local3;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::item
