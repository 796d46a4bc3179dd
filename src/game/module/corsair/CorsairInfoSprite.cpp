#include "game/module/corsair/CorsairInfoSprite.h"

#include "rt/Point.h"

namespace game::module::corsair {

RT_DEFINE_CLASS(CorsairInfoSprite, "game.module.corsair.CorsairInfoSprite") {}

CorsairInfoSprite::CorsairInfoSprite() { setName(u"cisInfo"); }
CorsairInfoSprite::~CorsairInfoSprite() = default;

void CorsairInfoSprite::show() { setVisible(true); }

}  // namespace game::module::corsair
