#pragma once
// A fort of a story with its targets (a map of TargetVO in the row's order), keyed by its id.
// The static fort's texts win over a reply's.
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::story {

class FortsVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(FortsVO, rt::Object)
public:
    std::uint32_t fort_id = 0;
    bool victory = false;
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();
    std::uint32_t pre_fort_id = 0;
    std::uint32_t story_id = 0;
    // Never null after building: empty when the row has no targets.
    rt::Ref<game::utils::HashMap> targets;

    rt::Value hashMapKey() const override;
    // A new fort of story_id from one row. The static fort of the same story and id gives the
    // name, title, introduction and previous fort; each target the static table knows moves the
    // guide's new target (to the target for the guide's newest story, else to 0).
    static rt::Ref<FortsVO> getInstanceByObject(const rt::Value& object, std::uint32_t story_id = 0);
};

}  // namespace game::vo::story
