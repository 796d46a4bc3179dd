#pragma once
// One peerage (rank of nobility), keyed by its level.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/Forward.h"

namespace game::vo::main {

class PeerageSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(PeerageSimpleVO, rt::Object)
public:
    std::uint32_t level = 0;
    std::uint32_t require_military = 0;
    std::uint32_t chest_id = 0;
    std::uint32_t max_ships = 0;
    std::uint32_t max_partners = 0;
    std::uint32_t max_level = 0;
    std::uint32_t max_stories = 0;
    std::uint32_t require_story_id = 0;
    std::uint32_t max_traderoute = 0;
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();

    // The static chest item of chest_id, or null.
    rt::Ref<item::ItemChestVO> chest() const;
    // The static story of require_story_id, or null.
    rt::Value requireStory() const;

    rt::Value hashMapKey() const override;
    // A new PeerageSimpleVO from one source row (members copied by name).
    static rt::Ref<PeerageSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
