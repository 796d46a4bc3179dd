#include "game/vo/information/finding/FindingVO.h"

namespace game::vo::information::finding {

RT_DEFINE_CLASS(FindingVO, "game.vo.information.finding.FindingVO") { c.constructible(); }

}  // namespace game::vo::information::finding
