#pragma once
// An event of the uncharted areas, keyed by its text category.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::uncharted {

class UnchartedEventVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(UnchartedEventVO, rt::Object)
public:
    std::uint32_t id = 0;
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();
    rt::String category = rt::String::empty();

    rt::Value hashMapKey() const override;
    // An event kind the static table already holds under the object's "category" is copied whole
    // from that entry; any other takes the object's members by name. Returns instance.
    static rt::Ref<UnchartedEventVO> upDataInstanceByObject(const rt::Value& object,
                                                             const rt::Ref<UnchartedEventVO>& instance);
    // upDataInstanceByObject on a new instance.
    static rt::Ref<UnchartedEventVO> getInstanceByObject(const rt::Value& object);
    // A new UnchartedEventVO of one row of the static table itself (members copied by name).
    static rt::Ref<UnchartedEventVO> fromRow(const rt::Value& row);
};

}  // namespace game::vo::uncharted
