#include "game/vo/guide/GuideTragetVO.h"

namespace game::vo::guide {

RT_DEFINE_CLASS(GuideTragetVO, "game.vo.guide.GuideTragetVO") {
    c.var(u"id", &GuideTragetVO::id).var(u"scene", &GuideTragetVO::scene).var(u"tab", &GuideTragetVO::tab).constructible();
}

}  // namespace game::vo::guide
