#pragma once
// The shipyard's ship list cell, 64 x 64. So far it holds its ship (data), its name, level,
// status and order number fields, its two backgrounds (bg1, bg2) and its enhancement glow clip
// (enhanceMovie), shows the ship's title and level, and takes the pointer over its whole cell
// (its parts take none); clear takes its own pointer listeners away (it has none yet).
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"

namespace rt {
class MovieClip;
class Shape;
}  // namespace rt
namespace game::display {
class GameTextField;
}

namespace game::module::shipyard {

class ShipItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ShipItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    static constexpr double SIZE = 64;

    ShipItem();

    void clear();

    rt::Ref<display::GameTextField> nameText, statusText, levelText, sortText;
    rt::Ref<rt::Shape> bg1, bg2;
    rt::Ref<rt::MovieClip> enhanceMovie;

protected:
    void dataChanged() override;
};

}  // namespace game::module::shipyard
