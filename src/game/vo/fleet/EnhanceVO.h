#pragma once
// A ship's enhancement state: the running enhancement (time left, efficiency, experience per
// second), the rapid offer (null when the server gives none) and the options and advanced
// options keyed by enhance_id (never null).
#include <cstdint>

#include "game/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::fleet {

class EnhanceRapidVO;

class EnhanceVO : public rt::Object {
    RT_CLASS(EnhanceVO, rt::Object)
public:
    EnhanceVO();

    std::uint32_t time_left = 0;
    // In per cent.
    std::uint32_t efficiency = 0;
    // Experience per second, in ten-thousandths.
    std::uint32_t exp_pre_second = 0;
    rt::Ref<EnhanceRapidVO> rapid;
    rt::Ref<utils::HashMap> enhances;
    rt::Ref<utils::HashMap> advances;

    // exp_pre_second / 10000.
    double expPreSecond() const;
    // The efficiency followed by "%".
    rt::String efficiencyString() const;

    // Copies the three numbers by name; the rapid offer and the two option lists are built
    // from the reply's own keys. A rapid offer that is not an object is none, and a list that
    // is not a list leaves its map empty.
    static rt::Ref<EnhanceVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
