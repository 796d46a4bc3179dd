#pragma once
// The player's QQ platform profile.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::qq {

class QQInfoVO : public rt::Object {
    RT_CLASS(QQInfoVO, rt::Object)
public:
    std::uint32_t ret = 0, msg = 0, is_lost = 0, is_yellow_vip = 0, is_yellow_year_vip = 0, yellow_vip_level = 0,
                  is_blue_vip = 0, is_blue_year_vip = 0, blue_vip_level = 0;
    rt::String nickname, gender, country, province, city, figureurl;

    static rt::Ref<QQInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::qq
