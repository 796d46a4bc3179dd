#pragma once
// One battle dialogue, keyed by m_id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::story {

class StoryMovieVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(StoryMovieVO, rt::Object)
public:
    std::uint32_t m_id = 0;

    rt::Value hashMapKey() const override;
    // A new StoryMovieVO from one source row (members copied by name).
    static rt::Ref<StoryMovieVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::story
