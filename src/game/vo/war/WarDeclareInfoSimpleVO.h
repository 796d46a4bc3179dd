#pragma once
// The declaration state of the player's guild in the harbour war: whether the server allows a
// declaration, the guild coins it costs and the declaration notice the harbour war tab shows.
// The client gates nothing on the first two.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarDeclareInfoSimpleVO : public rt::Object {
    RT_CLASS(WarDeclareInfoSimpleVO, rt::Object)
public:
    bool is_allow_declare = false;
    std::int32_t declare_guild_coins = 0;
    rt::String declare_message;
    // A new record from a reply's "declare_info": each field converted from its key without a
    // presence test (a missing number 0, a missing flag false, a missing text null).
    static rt::Ref<WarDeclareInfoSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
