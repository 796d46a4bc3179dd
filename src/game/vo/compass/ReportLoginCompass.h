#pragma once
// The compass report of a login (page "report_login.php"), with the role's level.
#include <cstdint>

#include "game/vo/compass/QQCompassBasicVO.h"

namespace game::vo::compass {

class ReportLoginCompass : public QQCompassBasicVO {
    RT_CLASS(ReportLoginCompass, QQCompassBasicVO)
public:
    ReportLoginCompass();

    // The role's level, 0 without a role.
    std::uint32_t level() const;
};

}  // namespace game::vo::compass
