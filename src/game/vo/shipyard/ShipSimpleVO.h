#pragma once
// The one ship type of the client: a ship of the player's fleet (it has a role_ship_id), an
// offer of the ship market, a ship of a battle or harbour list, or a record of the ship
// catalogue (keyed by ship_id). Keyed by role_ship_id, or ship_id when role_ship_id is empty.
//
// getInstanceByObject merges the reply's keys (copied by name), the catalogue record of the same
// ship_id (whose design fields win over the reply's) and the nested value objects built from
// "base", "attribute", "enhance", "equipments", "spaces" (or the non-empty "spaces" of
// "original"), "blessings", "stuffs", "partner" and "spirit_info". shipBase taken from the
// catalogue is the ship's own copy; original is the catalogue's object, shared and never written.
// The getters only derive display values from the fields.
//
// A nested record or list the row sends as null is none (a null "base" keeps the design's). The
// replies' ship record (commands::common::SHIP) holds these to records of their own, so a row
// with a junk one is refused before it comes here.
//
// The nested value objects are made when first read (rt::LazyRef), from the row they came in:
// a fleet of many ships makes only what its screens read. A ship made empty has empty
// collections and no nested record.
#include <cstdint>
#include <limits>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/LazyRef.h"

namespace game::vo::shipyard {

class ShipBaseVO;
class ShipSpiritInfoVO;

// The makers of a ship's nested value objects, each from the value its LazyRef waits with: a
// collection from the ship's row (an empty one from null), a record from its own object.
namespace made {
rt::Ref<ShipBaseVO> base(const rt::Value& source);  // a catalogue ShipBaseVO copied, else read
rt::Ref<fleet::EnhanceVO> enhance(const rt::Value& source);
rt::Ref<ShipSpiritInfoVO> spiritInfo(const rt::Value& source);
rt::Ref<partners::PartnerSimpleVO> partner(const rt::Value& source);
rt::Ref<utils::HashMap> equipments(const rt::Value& row);
rt::Ref<utils::HashMap> spaces(const rt::Value& row);
rt::Ref<utils::HashMap> blessings(const rt::Value& row);
rt::Ref<utils::HashMap> emptyMap(const rt::Value&);
rt::Ref<rt::Array> stuffs(const rt::Value& row);
}  // namespace made

class ShipSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(ShipSimpleVO, rt::Object)
public:
    static constexpr double MAX_SAILORS = 1500;
    static constexpr double MAX_SUPPLYS = 1500;
    static constexpr double MAX_SPEED = 25;
    static constexpr double MIN_SPEED = 9;
    static constexpr double MAX_ATTACK = 100;
    static constexpr double MAX_DEFENCE = 100;
    // The market's status values.
    static constexpr const char16_t* NORMAL = u"NORMAL";
    static constexpr const char16_t* EXISTS = u"EXISTS";
    static constexpr const char16_t* SOLD = u"SOLD";

    ShipSimpleVO();

    std::uint32_t route_id = 0;
    std::uint32_t ship_id = 0;
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    std::uint32_t level = 0;
    std::uint32_t price = 0;
    std::uint32_t sell_price = 0;
    rt::String caption = rt::String::empty();
    rt::String introduction = rt::String::empty();
    std::uint32_t golds = 0;
    std::uint32_t max_supply_space = 0;
    std::uint32_t max_cargo_space = 0;
    std::uint32_t max_artilleries = 0;
    std::uint32_t max_sailor_room = 0;
    std::uint32_t max_space = 0;
    rt::String status = rt::String::empty();
    rt::String magic = rt::String::empty();
    rt::String magic_intro = rt::String::empty();
    rt::LazyRef<ShipBaseVO, made::base> shipBase;
    // The values with the ship's bonuses.
    rt::LazyRef<ShipBaseVO, made::base> shipAttribute;
    rt::LazyRef<fleet::EnhanceVO, made::enhance> shipEnhance;
    double experience = 0;
    double prev_exp = 0;
    double upgrade_exp = 0;
    // Worn equipment (EquipmentRoleSimpleVO), cabins (ShipSpaceVO, in reply order), blessings
    // (BlessVO).
    rt::LazyRef<utils::HashMap, made::equipments> equipments;
    rt::LazyRef<utils::HashMap, made::spaces> spaces;
    rt::LazyRef<utils::HashMap, made::blessings> blessings;
    std::uint32_t lattice_vip = 0;
    std::uint32_t lattice_require_level = 0;
    std::uint32_t lattice_golds = 0;
    std::uint32_t blessing_lattice = 0;
    // The automatic refit preview's cabins, price and type.
    rt::LazyRef<utils::HashMap, made::emptyMap> autoSpaces;
    double total_price = std::numeric_limits<double>::quiet_NaN();
    rt::String auto_type;
    rt::String role_ship_id = rt::String::empty();
    // The formation slot the ship stands on (0: none).
    std::uint32_t slot = 0;
    // The reply's "base", "original", "attribute" and "force" objects as sent.
    rt::Value base = rt::null;
    rt::Value original = rt::null;
    // The design's prerequisites: target, peerage and the role level needed to buy it.
    std::uint32_t prev_target_id = 0;
    std::uint32_t prev_peerage = 0;
    std::uint32_t prev_level = 0;
    std::uint32_t rare = 0;
    // The construction stuffs built in, one ItemStuffVO per piece, by sort_category.
    rt::LazyRef<rt::Array, made::stuffs> stuffs;
    rt::Value attribute = rt::null;
    rt::Value force = rt::null;
    rt::String source = rt::String::empty();
    std::int32_t grade = 0;
    // The captain's partner id (null, empty or "0" without a captain) and the captain.
    rt::String role_partner_id;
    std::uint32_t star = 0;
    rt::LazyRef<ShipSpiritInfoVO, made::spiritInfo> spirit_info;
    rt::LazyRef<game::vo::partners::PartnerSimpleVO, made::partner> partner;

    // Free for a trade route: on no route and no formation slot.
    bool canRoute() const { return route_id == 0 && slot == 0; }
    std::int32_t equipments_length() const;
    // The spirit effects, one coloured line each ending in "\n"; empty without effects.
    rt::String spiritEffectString() const;
    // The ship lists' sort keys: 1 on a slot (a route), else 0.
    std::uint32_t sort_slot() const { return slot != 0 ? 1 : 0; }
    std::uint32_t sort_route() const { return route_id != 0 ? 1 : 0; }
    // Whether the ship has a cabin, told from its row while the cabins are not made.
    bool hasCabins() const;
    // The number of cargo cabins (0 without cabins).
    std::uint32_t loadNum() const;
    // The number of cabins of a category (SAILOR, ARTILLERY, SUPPLY, CARGO; 0 for any other).
    std::int32_t getNumByCategory(const rt::String& category) const;
    // The sum over the refit stuffs of one value: SAILS speed, DECK defence, CANNON attack,
    // SPACE space, SAILORS sailors, SUPPLIES supplies; any other category 0.
    std::int32_t getValueByStuffCategory(const rt::String& category) const;
    // The bonus tag of a category: " <font color='#00fe00'>+ 5</font>", empty below 1.
    rt::String getValueByCategory(const rt::String& category, const rt::String& color = u"00fe00") const;
    // "label:value" of a cabin category (sailor and supply cabins with the figure per cabin; 0
    // without such a cabin or without shipBase); null for an unknown category.
    rt::String getSpaceIntro(const rt::String& category) const;
    // The base sailors less the worn equipment's sailor bonuses (0 without shipBase).
    std::int32_t getSailors() const;

    rt::Value hashMapKey() const override;
    static rt::Ref<ShipSimpleVO> getInstanceByObject(const rt::Value& object);
    // The one order of the player's ship lists (the replies' and the formation tab's alike):
    // ships on a fleet slot first, then those on no trade route, then by rarity and by level,
    // highest first; every key compared as a number.
    static void sortList(utils::HashMap& ships);
};

}  // namespace game::vo::shipyard
