#pragma once
// The item window's equipment inheritance tab. So far its options' radio group and the chosen
// option (EnhanceSimpleVO, null before the first choice; the tab's inherit button acts on it),
// kept for the run, and the chosen parent equipment; the tab's view comes with the inheritance
// feature.
#include "game/display/GameSprite.h"

namespace game::components {
class RadioButtonGroup;
}
namespace game::vo::fleet {
class EnhanceSimpleVO;
class EquipmentRoleSimpleVO;
}  // namespace game::vo::fleet

namespace game::module::item {

class EquipInheritTab : public display::GameSprite {
    RT_CLASS(EquipInheritTab, display::GameSprite)
public:
    EquipInheritTab();
    ~EquipInheritTab() override;

    // The group of the inheritance options' radio buttons (EquipInheritRaido).
    static rt::Ref<components::RadioButtonGroup>& group();
    // The chosen option; null before the first choice.
    static rt::Ref<vo::fleet::EnhanceSimpleVO>& selectInheritRadio();

    // The equipment chosen as the inheritance parent (null while none).
    const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& parentEquip() const { return _parentEquip; }
    void setParentEquip(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& value);
    // After an inheritance: the slots are renewed from the refreshed equipment.
    void setInheritShips() {}

private:
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> _parentEquip;
};

}  // namespace game::module::item
