#pragma once
// One goods item of a harbour's market; also the row of the static commodity table, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/String.h"

namespace game::vo::exchange {

class SpecialItemVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(SpecialItemVO, rt::Object)
public:
    std::uint32_t id = 0;
    rt::String title = rt::String::empty();
    rt::String name = rt::String::empty();
    std::uint32_t category_id = 0;
    rt::String category = rt::String::empty();
    std::uint32_t price = 0;
    std::uint32_t quantity = 0;
    std::int32_t max_quantity = 0;
    rt::String introduction = rt::String::empty();
    rt::String limit = rt::String::empty();
    std::uint32_t scale = 0;
    std::uint32_t tax = 0;
    std::uint32_t tax_rate = 0;
    std::uint32_t demands = 0;
    rt::Value hashMapKey() const override;
    // A new SpecialItemVO from a reply object (members copied by name, then completed from the static commodity).
    static rt::Ref<SpecialItemVO> getInstanceByObject(const rt::Value& object);
    // The static commodity of that id, whose texts replace a reply's; null when there is none.
    // While the table itself is being built it holds only the rows added so far (so a static row
    // keeps its own values), and a table that cannot be built (logged by the static data) gives
    // null.
    static rt::Ref<SpecialItemVO> staticCommodity(const rt::Value& id);
};

}  // namespace game::vo::exchange
