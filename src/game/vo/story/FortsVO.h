#pragma once
// A fort of a story with its targets (a map of TargetVO), keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::utils {
class HashMap;
}

namespace game::vo::story {

class FortsVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(FortsVO, rt::Object)
public:
    std::uint32_t fort_id = 0;
    rt::Ref<game::utils::HashMap> targets;

    rt::Value hashMapKey() const override;
    // A new FortsVO from one source row (members copied by name).
    static rt::Ref<FortsVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::story
