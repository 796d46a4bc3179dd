#pragma once
// The corsair feature's model, one for the run: corsairVO, made with the locator.
//
//   auto& vo = CorsairModelLocator::getInstance()->corsairVO;
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::corsair {

class CorsairModelLocator : public rt::Object, public rt::Singleton<CorsairModelLocator> {
    RT_CLASS(CorsairModelLocator, rt::Object)
public:
    explicit CorsairModelLocator(Token);

    const rt::Ref<vo::corsair::CorsairVO> corsairVO;
};

}  // namespace game::module::corsair
