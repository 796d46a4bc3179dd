#pragma once
// A ship of a battle report at the start of the battle.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::battle {

class BattleKeyPath;

class BattleShipVO : public rt::Object {
    RT_CLASS(BattleShipVO, rt::Object)
public:
    // The ship's cell: 1 to 9 the left side's formation cells, 101 to 109 the right side's.
    std::int32_t slot = 0;
    std::int32_t level = 0;
    std::int32_t attack = 0;
    std::int32_t defence = 0;
    // Sailors and supply at the start, with their full values.
    std::int32_t sailors = 0;
    std::uint32_t full_sailors = 0;
    std::int32_t supply = 0;
    std::int32_t full_supply = 0;
    // Morale at the start (full at 100).
    std::uint32_t mp = 0;
    std::int32_t grade = 0;
    // The owner's ship id.
    rt::String role_ship_id = u"";
    // The ship model: names the ship figure and the static ship; boss models contain "B_".
    rt::String model;
    rt::String title;
    rt::String caption;
    // The ship's skill.
    rt::String magic = u"";

    // The rarity of the static ship whose name is this model (the last match in the table's
    // order); 0 when none matches or the table cannot be read.
    std::int32_t rare() const;
    // This ship's captain in the report the battle model holds: the ship is looked up by
    // role_ship_id in the left player's formation, then in the right's (a ship found on the
    // right wins). Null when no ship is found, it has no partner, or the partner's
    // role_partner_id is null, empty or "0".
    rt::Ref<game::vo::partners::PartnerSimpleVO> partner() const;

    // A ship from one decoded object (an object is required: anything else fails).
    static rt::Ref<BattleShipVO> getInstanceByObject(const rt::Value& object);
    // The same at a key path of a report (the path a failure names).
    static rt::Ref<BattleShipVO> read(const rt::Value& object, const BattleKeyPath& path);
};

}  // namespace game::vo::battle
