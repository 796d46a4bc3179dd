#pragma once
// A fort of the guild battle, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::corps {

class CorpsFortVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CorpsFortVO, rt::Object)
public:
    std::uint32_t fort_id = 0;

    rt::Value hashMapKey() const override;
    // A new CorpsFortVO from one source row (members copied by name).
    static rt::Ref<CorpsFortVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
