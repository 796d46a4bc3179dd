#pragma once
// One privilege line of a VIP level: its place within the level (also its key) and its text
// (HTML).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::vip {

class VipTipVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(VipTipVO, rt::Object)
public:
    std::uint32_t index = 0;
    rt::String disc = u"";

    rt::Value hashMapKey() const override { return rt::Value(index); }
};

}  // namespace game::vo::vip
