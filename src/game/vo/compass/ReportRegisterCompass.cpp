/*
 * Only picks the page; every value in the query comes from the base report.
 */
#include "game/vo/compass/ReportRegisterCompass.h"

namespace game::vo::compass {

RT_DEFINE_CLASS(ReportRegisterCompass, "game.vo.compass.ReportRegisterCompass") { c.constructible(); }

ReportRegisterCompass::ReportRegisterCompass() : QQCompassBasicVO(u"report_register.php") {}

}  // namespace game::vo::compass
