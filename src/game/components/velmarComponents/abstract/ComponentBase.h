#pragma once
// The common base of the list set's display classes (List, ItemRendererBase) and of the few
// views built like them. It adds nothing to the sprite.
#include "rt/Sprite.h"

namespace game::components::velmarComponents::abstract {

class ComponentBase : public rt::Sprite {
    RT_CLASS(ComponentBase, rt::Sprite)
public:
    ComponentBase() = default;
};

}  // namespace game::components::velmarComponents::abstract
