/*
 * Turns a server action into a report: the constructor fixes the page and looks up the statistics
 * id once, and the two getters registered here put id and path into the query.
 */
#include "game/vo/compass/QQCompassActionBasicVO.h"

#include "game/utils/ServiceActionIDUtil.h"

namespace game::vo::compass {

RT_DEFINE_CLASS(QQCompassActionBasicVO, "game.vo.compass.QQCompassActionBasicVO") {
    c.getter(u"actionid", &QQCompassActionBasicVO::actionid).getter(u"reserve_6", &QQCompassActionBasicVO::reserve_6);
}

QQCompassActionBasicVO::QQCompassActionBasicVO(const rt::String& action, std::uint32_t moduleID)
    : QQCompassBasicVO(u"report.php"),
      _actionid(utils::ServiceActionIDUtil::getServiceActionID(action, moduleID)),
      _action(action) {}

void QQCompassActionBasicVO::setData(const rt::Value&) {}

}  // namespace game::vo::compass
