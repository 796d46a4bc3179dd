#pragma once
// One entry of the corsairs' wanted list, keyed by rank (also the key of its static entry in
// the notoriety table). An entry of a data reply takes rank and title from the static entry
// of its rank (the reply's own when there is none) and the rest from the reply: the wanted
// player, the warrant's reward block and whether the player may attack now. rewards_intro is
// the one-line text of the first reward that has one (empty when none has; null without
// rewards).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/Forward.h"

namespace game::vo::corsair {

class CorsairSingleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CorsairSingleVO, rt::Object)
public:
    std::uint32_t rank = 0;
    bool is_allow_attack = false;
    rt::String title = rt::String::null();
    rt::String rewards_intro = rt::String::null();
    rt::Value rewards;
    rt::Ref<main::RoleVO> role;

    rt::Value hashMapKey() const override;
    // upDataInstanceByObject(object, a new entry).
    static rt::Ref<CorsairSingleVO> getInstanceByObject(const rt::Value& object);
    // Builds the entry of a row as told above; vo receives nothing (the entry is new).
    static rt::Ref<CorsairSingleVO> upDataInstanceByObject(const rt::Value& object, const rt::Ref<CorsairSingleVO>& vo);
    // The text of one reward change: a miracle's title, a resource's amount (in myriads) and
    // title, an item's title with "x" and the amount above 1; empty for any other kind.
    static rt::String rewardText(const rt::Value& change);
};

}  // namespace game::vo::corsair
