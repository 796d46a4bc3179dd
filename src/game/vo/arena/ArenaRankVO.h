#pragma once
// One entry of the arena ladder, keyed by user_id. chest is the entry's chest item, built once
// from chest_id and chest_intro on first reading (null for chest_id 0).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::arena {

class ArenaRankVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(ArenaRankVO, rt::Object)
public:
    ArenaRankVO();

    std::uint32_t level = 0;
    std::uint32_t force = 0;
    bool is_allow_fight = false;
    // Item id of the chest; 0 for none.
    std::uint32_t chest_id = 0;
    // Seconds left on the chest's timer and of its protection.
    std::uint32_t chest_time_remaining = 0;
    std::uint32_t chest_protect_time_remaining = 0;
    rt::String user_id = rt::String::empty();
    rt::String nickname = rt::String::empty();
    rt::String header = rt::String::empty();
    rt::String rank = rt::String::empty();
    // "COINS", "GOLD", "REPUTATION", "MILITARY" or "".
    rt::String chest_reward = rt::String::empty();
    rt::String chest_intro = rt::String::empty();

    rt::Value hashMapKey() const override { return rt::Value(user_id); }
    // The chest item: item_id chest_id, introduction chest_intro, the static chest's rarity
    // (0 for a chest the item table lacks). Built on the first call and kept.
    rt::Ref<item::ItemChestVO> chest();
    static rt::Ref<ArenaRankVO> getInstanceByObject(const rt::Value& object);

private:
    rt::Ref<item::ItemChestVO> _itemChestVO;
};

}  // namespace game::vo::arena
