#pragma once
// One change of a reward block: a resource kind, how much, gained or lost, and its display
// order (key: gold 0, reputation 1, coins 2, military 3, supply 4, sailors 5, items 6).
#include <cstdint>
#include <limits>

#include "rt/Reflection.h"

namespace game::vo::common {

class ResourceResultVO : public rt::Object {
    RT_CLASS(ResourceResultVO, rt::Object)
public:
    static constexpr const char16_t* BLESSING = u"BLESSING";
    static constexpr const char16_t* STUFFS = u"STUFF";
    static constexpr const char16_t* DESIGN = u"DESIGN";
    static constexpr const char16_t* MAP = u"MAP";
    static constexpr const char16_t* FRAGMENT = u"FRAGMENT";
    static constexpr const char16_t* EQUIPMENT = u"EQUIPMENT";
    static constexpr const char16_t* CHEST = u"CHEST";
    static constexpr const char16_t* SAILOR = u"SAILOR";
    static constexpr const char16_t* SUPPLY = u"SUPPLY";
    static constexpr const char16_t* GOLD = u"GOLD";
    static constexpr const char16_t* COINS = u"COINS";
    static constexpr const char16_t* MILITARY = u"MILITARY";
    static constexpr const char16_t* MIRACLE = u"MIRACLE";
    static constexpr const char16_t* REPUTATION = u"REPUTATION";
    static constexpr const char16_t* SCORE = u"SCORE";
    static constexpr const char16_t* ACTIVITY = u"ACTIVITY";
    static constexpr const char16_t* SPIRIT = u"SPIRIT";
    static constexpr const char16_t* BOOK = u"BOOK";
    static constexpr const char16_t* SHIP = u"SHIP";
    static constexpr const char16_t* PARTNER = u"PARTNER";
    static constexpr const char16_t* POTENTIAL = u"POTENTIAL";
    static constexpr const char16_t* POINTS = u"POINTS";

    std::int32_t amount = 0;
    bool is_add = false;
    std::int32_t key = 0;
    rt::String type = u"";
    rt::String title = u"";
    rt::String action = u"";
    double id = std::numeric_limits<double>::quiet_NaN();

    // A change copied from one change object (same-named keys, converted), its key set from
    // its type.
    static rt::Ref<ResourceResultVO> getInstanceByObject(const rt::Value& object);
    // The display text of an amount of a resource kind.
    static rt::String getValueTip(const rt::String& type, double value);
    // The tip text of a resource icon ("" for kinds without one).
    static rt::String getIconTip(const rt::String& type);
};

}  // namespace game::vo::common
