#include "game/vo/partners/PartnerSuitableVO.h"


namespace game::vo::partners {

RT_DEFINE_CLASS(PartnerSuitableVO, "game.vo.partners.PartnerSuitableVO") {
    c.constructible();
}

}  // namespace game::vo::partners
