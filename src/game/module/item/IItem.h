#pragma once
// The item window as the UI manager keeps it (its opener fills the field on first opening).
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::item {

class IItem {
    RT_INTERFACE(IItem)
public:
    virtual ~IItem() = default;

    // The guide's point of the strengthen tab's strengthen button.
    virtual rt::Ref<rt::Point> getStrengthenBtnPoint() = 0;
    // After an inheritance: the inheritance tab renews its parent and child from the model.
    virtual void setInheritShips() = 0;
    // Hands the item id to the strengthen and synthesis tabs.
    virtual void initItemId(const rt::String& item_id) = 0;
    // The guide's point of the synthesis tab's integrate button; null while it is hidden.
    virtual rt::Ref<rt::Point> getIntegrateBtnPoint() = 0;
    // The parent equipment of the inheritance the inheritance tab shows (null while none).
    virtual rt::Ref<vo::fleet::EquipmentRoleSimpleVO> parentEquip() const = 0;
};

}  // namespace game::module::item
