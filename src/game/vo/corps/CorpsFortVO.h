#pragma once
// A fort of the guild battle, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::corps {

class CorpsBossInfoVO;

class CorpsFortVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CorpsFortVO, rt::Object)
public:
    std::uint32_t fort_id = 0;
    // The fort's kind, and its boss (null for a fort without one).
    rt::String category;
    // The fort's name, and whether its gate lets a fleet in.
    rt::String title = rt::String::empty();
    bool is_allow_enter = false;
    rt::Ref<CorpsBossInfoVO> boss;

    rt::Value hashMapKey() const override;
    // A new CorpsFortVO from one source row: members copied by name, "boss" (an object) as its
    // CorpsBossInfoVO, the rest completed from the static fort of the same id.
    static rt::Ref<CorpsFortVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
