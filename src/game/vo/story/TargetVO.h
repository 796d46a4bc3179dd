#pragma once
// An attack target of a fort, keyed by its id. The builder gives its story, its fort and
// whether it is the fort's last target, and records its raider in the story model.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/Forward.h"

namespace game::vo::story {

class TargetVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(TargetVO, rt::Object)
public:
    std::uint32_t target_id = 0;
    rt::String target_name = rt::String::empty();
    rt::String target_title = rt::String::empty();
    rt::String target_peerage = rt::String::empty();
    rt::String target_header = rt::String::empty();
    std::uint32_t level = 0;
    bool throwaway = false;
    std::uint32_t allow_battle_times = 0;
    std::uint32_t win_times = 0;
    std::uint32_t story_id = 0;
    std::uint32_t fort_id = 0;
    bool isLastTarget = false;
    std::uint32_t battle_times = 0;
    bool victory = false;
    std::uint32_t chest_id = 0;
    rt::Value target_portrait = rt::null;
    bool is_allow_fight = false;
    bool is_check_point = false;
    std::uint32_t raider_id = 0;
    std::uint32_t military = 0;
    std::uint32_t coins = 0;
    std::uint32_t reputation = 0;
    std::uint32_t difficulty = 0;

    rt::Value hashMapKey() const override;
    // The static chest item of chest_id; null when the chest table has none.
    rt::Ref<item::ItemChestVO> chest() const;

    // A new target from one row (members copied by name); the row's own story, fort and
    // last-target members are replaced by the arguments.
    static rt::Ref<TargetVO> getInstanceByObject(const rt::Value& object, std::uint32_t story_id = 0,
                                                 std::uint32_t fort_id = 0, bool isLastTarget = false);
};

}  // namespace game::vo::story
