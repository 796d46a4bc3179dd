#pragma once
// The item window's equipment inheritance tab. So far its options' radio group and the chosen
// option (EnhanceSimpleVO, null before the first choice; the tab's inherit button acts on it),
// kept for the run; the tab comes with the inheritance feature.
#include "rt/Reflection.h"

namespace game::components {
class RadioButtonGroup;
}
namespace game::vo::fleet {
class EnhanceSimpleVO;
}

namespace game::module::item {

class EquipInheritTab : public rt::Object {
    RT_CLASS(EquipInheritTab, rt::Object)
public:
    // The group of the inheritance options' radio buttons (EquipInheritRaido).
    static rt::Ref<components::RadioButtonGroup>& group();
    // The chosen option; null before the first choice.
    static rt::Ref<vo::fleet::EnhanceSimpleVO>& selectInheritRadio();
};

}  // namespace game::module::item
