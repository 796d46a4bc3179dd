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
    // A new UnchartedVO from one source row (members copied by name).
    static rt::Ref<UnchartedVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::uncharted
