#include "game/vo/guide/GuideTragetVO.h"

namespace game::vo::guide {

RT_DEFINE_CLASS(GuideTragetVO, "game.vo.guide.GuideTragetVO") {
    c.var(u"id", &GuideTragetVO::id).var(u"scene", &GuideTragetVO::scene).constructible();
}

}  // namespace game::vo::guide
