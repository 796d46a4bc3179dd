#pragma once
// One prop of the battle props panel. So far the cell the scene's stage tap recognises (a tap on
// a prop keeps the chosen prop; the cell itself comes with the props panel).
#include "rt/Sprite.h"

namespace game::module::corps {

class CorpsPropItem : public rt::Sprite {
    RT_CLASS(CorpsPropItem, rt::Sprite)
public:
    CorpsPropItem();
    ~CorpsPropItem() override;
};

}  // namespace game::module::corps
