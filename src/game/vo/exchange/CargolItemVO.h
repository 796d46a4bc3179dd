#pragma once
// One line of the fleet's cargo, keyed by its commodity id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/String.h"

namespace game::vo::exchange {

class CargolItemVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CargolItemVO, rt::Object)
public:
    std::uint32_t id = 0;
    rt::String title = rt::String::empty();
    std::uint32_t price = 0;
    std::int32_t cost = -1;
    std::int32_t amount = 0;
    rt::String introduction = rt::String::empty();
    std::uint32_t demands = 0;
    std::uint32_t demands_add = 0;
    rt::String category = rt::String::empty();
    rt::String trend = rt::String::empty();
    rt::String name = rt::String::empty();
    bool available = false;
    std::uint32_t tax = 0;
    std::uint32_t tax_rate = 0;
    std::uint32_t profit_multiply = 0;
    // Set by the staging of a deal on a line it has put into the cargo (never read from a reply;
    // a reply line without a cost keeps -1 and is a real line).
    bool staged = false;
    rt::Value hashMapKey() const override;
    // A new CargolItemVO from a reply object (members copied by name, then completed from the static commodity).
    static rt::Ref<CargolItemVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::exchange
