#include "game/vo/partners/PartnersVO.h"

#include "game/utils/HashMap.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(PartnersVO, "game.vo.partners.PartnersVO") {
    c GAME_REGISTER_BINDABLE(partnersHashMap).constructible();
}

PartnersVO::PartnersVO() = default;
PartnersVO::~PartnersVO() = default;

}  // namespace game::vo::partners
