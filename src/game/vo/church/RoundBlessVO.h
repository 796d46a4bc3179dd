#pragma once
// One round of a one-key donation series, keyed by its number: the sold-out state after it,
// the priests after it (a map; none when the reply's were refused) and the blessing it drew
// (reply key "blessing"; null when the round drew none).
#include <cstdint>

#include "game/Forward.h"
#include "rt/String.h"
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::church {

class BlessItemVO;

class RoundBlessVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(RoundBlessVO, rt::Object)
public:
    RoundBlessVO();

    std::uint32_t round = 0;
    bool is_sellout = false;
    rt::Ref<utils::HashMap> priests;
    rt::Ref<BlessItemVO> blessings;

    rt::Value hashMapKey() const override;
    // The round's number and sold-out state, its priests (empty entries skipped) and the
    // blessing it drew, each read as its record: priests with a row that is no priest are
    // refused (one failure logged under owner, with the reply's action) and the round's priests
    // are none; a drawn blessing that is none is refused the same way and the round drew none.
    static rt::Ref<RoundBlessVO> getInstanceByObject(const rt::Value& object, const char16_t* owner = u"RoundBlessVO",
                                                     const rt::String& action = {});
};

}  // namespace game::vo::church
