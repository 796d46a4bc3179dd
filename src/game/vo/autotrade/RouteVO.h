#pragma once
// One automatic trade route: a ship and a captain trading between a start and a target harbour,
// keyed by its id. Id 0 is the route window's placeholder for a new route (label "200522"); the
// route map and every other reader of the routes skip it.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"

namespace game::vo::autotrade {

class RouteVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(RouteVO, rt::Object)
public:
    std::uint32_t id = 0;
    rt::String role_ship_id;
    std::uint32_t profit = 0;
    rt::Value icon;
    // One run, in seconds.
    std::uint32_t runtime = 0;
    std::uint32_t harbor_start_id = 0;
    std::uint32_t harbor_target_id = 0;
    rt::String role_partner_id = rt::String::empty();
    // The captain's percentage.
    std::int32_t discount = 0;
    bool is_gold_route = false;
    std::uint32_t profit_multiply = 0;
    // The profit can be taken now (the route map puts a take icon on the line).
    bool is_allow_take = false;
    // The route map's tip for the route ("[br]" marks line breaks).
    rt::String text = rt::String::empty();
    std::uint32_t total_profit = 0;

    // id.
    rt::Value hashMapKey() const override { return rt::Value(id); }
    // The route selector's entry: "200522" for the placeholder, else the start harbour's title,
    // " <-> ", the target's title, and "200528" directly after for a gold route. A harbour the
    // static table lacks is shown by its id.
    rt::String label() const;
    std::uint32_t data() const { return id; }

    // A new RouteVO copied by name from one reply object.
    static rt::Ref<RouteVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::autotrade
