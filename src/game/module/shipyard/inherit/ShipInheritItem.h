#pragma once
// The info panel of an inheritance slot: so far the panel the inheritance tab names as its source
// ship's cell; its parts come with the inheritance feature.
#include "rt/Sprite.h"

namespace game::module::shipyard::inherit {

class ShipInheritItem : public rt::Sprite {
    RT_CLASS(ShipInheritItem, rt::Sprite)
public:
    ShipInheritItem();
    ~ShipInheritItem() override;
};

}  // namespace game::module::shipyard::inherit
