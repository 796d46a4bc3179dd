#pragma once
// A ship, keyed by role_ship_id, or ship_id when role_ship_id is empty. The scale constants are
// the tips' bar ends; the stuffs are the ship's refit stuffs (ItemStuffVO, or rows with item_id
// and amount read through the static stuff table).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace rt {
class Array;
}
namespace game::utils {
class HashMap;
}

namespace game::vo::shipyard {

class ShipBaseVO;
}  // namespace game::vo::shipyard
namespace game::vo::partners {
class PartnerSimpleVO;
}
namespace game::vo::fleet {
class EnhanceVO;
}
namespace game::vo::shipyard {

class ShipSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(ShipSimpleVO, rt::Object)
public:
    static constexpr double MAX_SAILORS = 1500;
    static constexpr double MAX_SUPPLYS = 1500;
    static constexpr double MAX_SPEED = 25;
    static constexpr double MIN_SPEED = 9;
    static constexpr double MAX_ATTACK = 100;
    static constexpr double MAX_DEFENCE = 100;

    std::uint32_t ship_id = 0;
    rt::String role_ship_id = rt::String::empty();
    rt::String name = rt::String::empty();
    // The ship list's sort keys.
    std::uint32_t sort_slot = 0;
    rt::String sort_route = rt::String::empty();
    // The formation slot the ship stands on (0: none) and its trade route (0: none).
    std::uint32_t slot = 0;
    std::uint32_t route_id = 0;
    std::uint32_t rare = 0;
    std::uint32_t level = 0;
    // What the static ship of ship_id describes (the main model copies it into the player's ships).
    rt::String introduction = rt::String::empty();
    rt::String magic = rt::String::empty();
    rt::String magic_intro = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String source = rt::String::empty();
    std::uint32_t star = 0;
    std::uint32_t max_artilleries = 0;
    std::uint32_t max_sailor_room = 0;
    std::uint32_t max_space = 0;
    rt::Value original = rt::null;
    // The captain's partner id (null, empty or "0" without a captain) and the captain.
    rt::String role_partner_id;
    rt::Ref<game::vo::partners::PartnerSimpleVO> partner;
    rt::Ref<ShipBaseVO> shipBase;
    // The values with the ship's bonuses (null when the reply has none).
    rt::Ref<ShipBaseVO> shipAttribute;
    // The ship's blessings (BlessVO) and refit stuffs.
    rt::Ref<utils::HashMap> blessings;
    rt::Ref<rt::Array> stuffs;
    // The cabins, in the reply's order.
    rt::Ref<utils::HashMap> spaces;
    // The enhancement state (the reply's "enhance"; null when the reply has none).
    rt::Ref<game::vo::fleet::EnhanceVO> shipEnhance;
    // The items the ship wears (EquipmentRoleSimpleVO by role_item_id; null when the reply has
    // no list).
    rt::Ref<utils::HashMap> equipments;

    // The number of cargo cabins (0 without cabins).
    std::uint32_t loadNum() const;
    // The number of cabins of a category (SAILOR, ARTILLERY, SUPPLY, CARGO; 0 for any other).
    std::int32_t getNumByCategory(const rt::String& category) const;
    // The sum over the refit stuffs of one value: SAILS speed, DECK defence, CANNON attack,
    // SPACE space, SAILORS sailors, SUPPLIES supplies; any other category 0.
    std::int32_t getValueByStuffCategory(const rt::String& category) const;
    // The bonus tag of a category: " <font color='#00fe00'>+ 5</font>", empty below 1.
    rt::String getValueByCategory(const rt::String& category, const rt::String& color = u"00fe00") const;

    rt::Value hashMapKey() const override;
    // A new ShipSimpleVO from one source row: members copied by name, the base ("shipBase", an
    // object), the captain ("partner", an object), the values with bonuses ("shipAttribute") and
    // the cabins ("spaces", a list) and the enhancement ("enhance", an object, as shipEnhance)
    // as their value objects.
    static rt::Ref<ShipSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::shipyard
