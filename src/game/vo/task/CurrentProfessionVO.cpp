/*
 * Reads the player's profession from a reply row into the underscored members, from the row names
 * without the underscore. The inherited prof_id and effects are separate fields and keep their
 * defaults here, so readers must use _prof_id and _effects.
 */
#include "game/vo/task/CurrentProfessionVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/task/TaskFields.h"
#include "rt/Array.h"

namespace game::vo::task {

RT_DEFINE_CLASS(CurrentProfessionVO, "game.vo.task.CurrentProfessionVO") {
    c.var(u"_prof_id", &CurrentProfessionVO::_prof_id).var(u"_effects", &CurrentProfessionVO::_effects).constructible();
}

CurrentProfessionVO::CurrentProfessionVO() : _effects(rt::make<rt::Array>()) {}

rt::Ref<CurrentProfessionVO> CurrentProfessionVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<CurrentProfessionVO>(object);
    auto vo = rt::make<CurrentProfessionVO>();
    vo->_prof_id = fields::uintOf(object, u"prof_id");
    vo->_effects = VOUtil::listAsWritten(VOUtil::member(object, u"effects"));
    return vo;
}

}  // namespace game::vo::task
