/*
 * Makes corsairVO in the initialiser list, as a const member must be set there and stays the same
 * object.
 */
#include "game/module/corsair/CorsairModelLocator.h"

#include "game/vo/corsair/CorsairVO.h"

namespace game::module::corsair {

RT_DEFINE_CLASS(CorsairModelLocator, "game.module.corsair.CorsairModelLocator") {}

CorsairModelLocator::CorsairModelLocator(Token) : corsairVO(rt::make<vo::corsair::CorsairVO>()) {}

}  // namespace game::module::corsair
