#include "game/vo/information/finding/FindingVO.h"

#include "rt/Array.h"

namespace game::vo::information::finding {

RT_DEFINE_CLASS(FindingVO, "game.vo.information.finding.FindingVO") {
    c.var(u"categories", &FindingVO::categories).constructible();
}

FindingVO::FindingVO() : categories(rt::make<rt::Array>()) {}
FindingVO::~FindingVO() = default;

}  // namespace game::vo::information::finding
