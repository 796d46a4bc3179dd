/*
 * Names the login page and adds the level to the base report, read from the role when the query is
 * built.
 */
#include "game/vo/compass/ReportLoginCompass.h"

namespace game::vo::compass {

RT_DEFINE_CLASS(ReportLoginCompass, "game.vo.compass.ReportLoginCompass") {
    c.getter(u"level", &ReportLoginCompass::level).constructible();
}

ReportLoginCompass::ReportLoginCompass() : QQCompassBasicVO(u"report_login.php") {}

std::uint32_t ReportLoginCompass::level() const { return roleLevel(); }

}  // namespace game::vo::compass
