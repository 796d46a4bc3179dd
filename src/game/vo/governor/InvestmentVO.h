#pragma once
// The player's investment in the current harbour (reply key "investment"): the invested total,
// the coins still needed for the next reward (decimal text) and that reward's chest.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::governor {

class InvestmentVO : public rt::Object {
    RT_CLASS(InvestmentVO, rt::Object)
public:
    InvestmentVO();

    std::uint32_t coins = 0;
    rt::String reward_require = rt::String::empty();
    std::uint32_t chest_id = 0;

    // The chest of chest_id in the item table, looked up on each read; null when it has none.
    rt::Ref<item::ItemChestVO> chest() const;
    static rt::Ref<InvestmentVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::governor
