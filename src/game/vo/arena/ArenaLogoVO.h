#pragma once
// One line of an arena fight log, keyed by challenger_id (two lines of one attacker both stay in
// their list; a lookup finds the later). extent is the outcome band: "0", "2", ... "10".
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"

namespace game::vo::arena {

class ArenaLogoVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(ArenaLogoVO, rt::Object)
public:
    std::uint32_t winner_wins = 0;
    rt::String challenger_id = rt::String::empty();
    rt::String challenger_nickname = rt::String::empty();
    rt::String rival_id = rt::String::empty();
    rt::String rival_nickname = rt::String::empty();
    // challenger_id when the attacker won.
    rt::String winner_id = rt::String::empty();
    rt::String extent = rt::String::empty();

    rt::Value hashMapKey() const override { return rt::Value(challenger_id); }
    static rt::Ref<ArenaLogoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::arena
