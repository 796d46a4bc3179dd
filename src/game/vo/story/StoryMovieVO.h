#pragma once
// A dialogue movie of the static movie table, keyed by m_id: the lines played after and before
// a story fight, in table order.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Array.h"

namespace game::vo::story {

class StoryMovieVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(StoryMovieVO, rt::Object)
public:
    std::uint32_t m_id = 0;
    // StoryMovieDialogSimpleVO each; empty when the row has none.
    rt::Ref<rt::Array> after_data = rt::make<rt::Array>();
    rt::Ref<rt::Array> before_data = rt::make<rt::Array>();

    rt::Value hashMapKey() const override;
    // A new movie from one table row; a missing or malformed line list is an empty one.
    static rt::Ref<StoryMovieVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::story
