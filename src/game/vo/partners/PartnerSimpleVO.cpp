#include "game/vo/partners/PartnerSimpleVO.h"


namespace game::vo::partners {

RT_DEFINE_CLASS(PartnerSimpleVO, "game.vo.partners.PartnerSimpleVO", [](auto& c) {
    c.constructible();
})

}  // namespace game::vo::partners
