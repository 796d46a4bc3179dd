#pragma once
// The shipyard's ship list cell. So far it holds its ship (data) and its name and status
// fields and draws nothing; clear takes its pointer listeners away (it has none yet).
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"

namespace game::display {
class GameTextField;
}

namespace game::module::shipyard {

class ShipItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ShipItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    ShipItem();

    void clear();

    rt::Ref<display::GameTextField> nameText, statusText;
};

}  // namespace game::module::shipyard
