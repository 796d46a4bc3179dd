#pragma once
// One row of the cool-down table, keyed by its text key.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Forward.h"

namespace game::vo::main {

class CoolDownStaticDataVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CoolDownStaticDataVO, rt::Object)
public:
    rt::String key = rt::String::empty();
    // Token return steps: plain objects with exactly "seconds" and "tokens".
    rt::Ref<rt::Array> token_resumes;
    std::int32_t free_level = 0;

    CoolDownStaticDataVO();

    rt::Value hashMapKey() const override;
    // A new row from one source row: key, free_level, and a copy of each token step.
    static rt::Ref<CoolDownStaticDataVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
