#include "game/vo/partners/PartnerAttributesVO.h"


namespace game::vo::partners {

RT_DEFINE_CLASS(PartnerAttributesVO, "game.vo.partners.PartnerAttributesVO") {
    c.constructible();
}

}  // namespace game::vo::partners
