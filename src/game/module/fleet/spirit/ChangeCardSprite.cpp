#include "game/module/fleet/spirit/ChangeCardSprite.h"

#include "game/vo/shipyard/SpiritCardVO.h"

namespace game::module::fleet::spirit {

RT_DEFINE_CLASS(ChangeCardSprite, "game.module.fleet.spirit.ChangeCardSprite") {}

ChangeCardSprite::ChangeCardSprite() = default;
ChangeCardSprite::~ChangeCardSprite() = default;

void ChangeCardSprite::setCard(const rt::Ref<vo::shipyard::SpiritCardVO>&) {}
void ChangeCardSprite::changeCard(const rt::Ref<vo::shipyard::SpiritCardVO>&) {}
void ChangeCardSprite::hide() {}

}  // namespace game::module::fleet::spirit
