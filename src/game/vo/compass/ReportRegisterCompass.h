#pragma once
// The compass report of a role registration (page "report_register.php").
#include "game/vo/compass/QQCompassBasicVO.h"

namespace game::vo::compass {

class ReportRegisterCompass : public QQCompassBasicVO {
    RT_CLASS(ReportRegisterCompass, QQCompassBasicVO)
public:
    ReportRegisterCompass();
};

}  // namespace game::vo::compass
