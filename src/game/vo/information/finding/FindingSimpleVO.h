#pragma once
// A discovery (miracle), keyed by its id, with its display name.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::information::finding {

class FindingSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(FindingSimpleVO, rt::Object)
public:
    std::uint32_t id = 0;
    rt::String title = u"";

    rt::Value hashMapKey() const override;
    // A new FindingSimpleVO from one source row (members copied by name).
    static rt::Ref<FindingSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::information::finding
