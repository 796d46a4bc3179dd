#pragma once
// One membership gift pack of the QQ platform.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::qq {

class QQPacksVO : public rt::Object {
    RT_CLASS(QQPacksVO, rt::Object)
public:
    bool is_allow_take = false;
    std::uint32_t yellow_vip_level = 0;
    rt::String pack_id;
    rt::Value rewards = rt::null;

    static rt::Ref<QQPacksVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::qq
