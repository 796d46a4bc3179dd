#pragma once
// The compass report of an exchange trade: the role's level, the current harbour, and the gold
// and coins the trade changed (the reply's "role" against the role the main model still holds;
// not-a-number without either).
#include <cstdint>
#include <limits>

#include "game/vo/compass/QQCompassActionBasicVO.h"

namespace game::vo::compass {

class ReportExchangeCompass : public QQCompassActionBasicVO {
    RT_CLASS(ReportExchangeCompass, QQCompassActionBasicVO)
public:
    // data (may be null or undefined): the trade's reply.
    ReportExchangeCompass(const rt::String& action, std::uint32_t moduleID, const rt::Value& data = rt::Value());

    void setData(const rt::Value& data) override;

    double modifycoin = std::numeric_limits<double>::quiet_NaN();
    double totalcoin = std::numeric_limits<double>::quiet_NaN();
    double modifyfee = std::numeric_limits<double>::quiet_NaN();
    double totalfee = std::numeric_limits<double>::quiet_NaN();

    // The role's level, 0 without a role.
    std::uint32_t level() const;
    // The current harbour's id, 0 without one.
    std::uint32_t reserve_1() const;
};

}  // namespace game::vo::compass
