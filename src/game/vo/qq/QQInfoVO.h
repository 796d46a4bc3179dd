#pragma once
// The player's QQ platform profile: the platform's user-information answer and the diamond
// memberships (1 for a member; levels 0 without membership).
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::qq {

class QQInfoVO : public rt::Object {
    RT_CLASS(QQInfoVO, rt::Object)
public:
    std::uint32_t ret = 0, msg = 0, is_lost = 0;
    rt::String nickname = u"", gender = u"", country = u"", province = u"", city = u"", figureurl = u"";
    std::uint32_t is_yellow_vip = 0, is_yellow_year_vip = 0, yellow_vip_level = 0;
    std::uint32_t is_blue_vip = 0, is_blue_year_vip = 0, blue_vip_level = 0;

    static rt::Ref<QQInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::qq
