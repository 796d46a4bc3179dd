#pragma once
// One building of the main city, built from its node of the layout's buildingInfo element: the
// node's "view" class (the building's picture of the town's library) dressed by its "property",
// named after its "name" (the building's id as decimal text). The building's label and its
// click into a feature come with the city's buildings.
#include "rt/Sprite.h"

namespace rt {
class XML;
}

namespace game::module::mainCity {

class BuildingItem : public rt::Sprite {
    RT_CLASS(BuildingItem, rt::Sprite)
public:
    explicit BuildingItem(const rt::Ref<rt::XML>& node);

    // The building's picture (null when its class is not loaded).
    rt::Ref<rt::DisplayObject> view;
};

}  // namespace game::module::mainCity
