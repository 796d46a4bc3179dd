#pragma once
// The static record of an uncharted sea, keyed by its id: its grid size (rows x cols cells), its
// rarity and chest, the levels it admits and its texts.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::uncharted {

class UnchartedVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(UnchartedVO, rt::Object)
public:
    std::uint32_t id = 0;
    std::uint32_t rows = 0;
    std::uint32_t cols = 0;
    std::uint32_t rare = 0;
    std::uint32_t chest_id = 0;
    std::uint32_t require_min_level = 0;
    std::uint32_t require_max_level = 0;
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();

    rt::Value hashMapKey() const override;
    // A sea the static table already holds under the object's "id" is copied whole from that entry;
    // any other takes the object's members by name. Returns instance.
    static rt::Ref<UnchartedVO> upDataInstanceByObject(const rt::Value& object, const rt::Ref<UnchartedVO>& instance);
    // upDataInstanceByObject on a new instance.
    static rt::Ref<UnchartedVO> getInstanceByObject(const rt::Value& object);
    // A new UnchartedVO of one row of the static table itself (members copied by name).
    static rt::Ref<UnchartedVO> fromRow(const rt::Value& row);
};

}  // namespace game::vo::uncharted
