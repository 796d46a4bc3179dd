#include "game/vo/partners/PartnerBasiceVO.h"


namespace game::vo::partners {

RT_DEFINE_CLASS(PartnerBasiceVO, "game.vo.partners.PartnerBasiceVO") {
    c.constructible();
}

}  // namespace game::vo::partners
