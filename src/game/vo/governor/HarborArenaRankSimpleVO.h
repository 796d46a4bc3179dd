#pragma once
// One entry of the harbour arena ladder, keyed by rank (1 is the top): the player, the morale
// (decimal text of a whole percentage, scaling the shown force), the portrait or ship picture
// key, the raw force, the equity in tenths of a per cent and whether the player may challenge it.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"

namespace game::vo::governor {

class HarborArenaRankSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(HarborArenaRankSimpleVO, rt::Object)
public:
    HarborArenaRankSimpleVO();

    std::uint32_t rank = 0;
    rt::String user_id = rt::String::empty();
    rt::String nickname = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String morale = rt::String::empty();
    rt::String header = rt::String::empty();
    std::uint32_t force = 0;
    std::uint32_t level = 0;
    std::uint32_t equity = 0;
    bool is_allow_fight = false;

    rt::Value hashMapKey() const override { return rt::Value(rank); }
    // The morale as a whole number; 0 for a text that is no number.
    std::int32_t moraleValue() const;
    // force x morale / 100, rounded to the nearest whole number.
    double shownForce() const;
    static rt::Ref<HarborArenaRankSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::governor
