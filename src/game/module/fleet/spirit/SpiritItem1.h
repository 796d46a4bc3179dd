#pragma once
// One warning row of the spirit tab: "1400380" with {0} = index + 1 and {1} = 10 x (index + 1),
// hidden once drawn; the tab shows the rows below the selected ship's effects. The list's
// selection never changes it.
//
// Layout: Fleet.xml "spiritTab/spiritItem1" (warningText).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"

namespace game::module::fleet::spirit {

class SpiritItem1 : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(SpiritItem1, components::velmarComponents::abstract::ItemRendererBase)
public:
    SpiritItem1();

    void setData(const rt::Value& value) override;
    void setSelected(bool value) override;
    void checkSelected(bool) {}

    rt::Ref<display::GameTextField> warningText;
};

}  // namespace game::module::fleet::spirit
