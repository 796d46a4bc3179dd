#pragma once
// A ship spirit card, keyed by its text id, or card_id when id is empty.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::shipyard {

class SpiritCardVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(SpiritCardVO, rt::Object)
public:
    rt::String id = rt::String::empty();
    std::uint32_t card_id = 0;
    std::uint32_t spirit = 0;
    std::uint32_t amount = 0;
    rt::String name = rt::String::empty();  // the system name
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();
    rt::String take_time = rt::String::empty();

    rt::Value hashMapKey() const override;
    // A new SpiritCardVO from one source row (members copied by name); a card the static
    // table holds under card_id takes that card's name, title, introduction and spirit.
    static rt::Ref<SpiritCardVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::shipyard
