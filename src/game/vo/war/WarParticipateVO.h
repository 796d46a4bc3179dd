#pragma once
// The harbours of the current harbour war for the player's guild: those it defends and those
// it attacks (WarParticipateSimpleVO, in reply order), each null when the reply gave none.
#include "game/Forward.h"
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarParticipateVO : public rt::Object {
    RT_CLASS(WarParticipateVO, rt::Object)
public:
    WarParticipateVO();

    rt::Ref<utils::HashMap> defence_wars;
    rt::Ref<utils::HashMap> attack_wars;
    // A new record from "wars": a list (as a server writes one) that is missing, not a list or
    // empty leaves its map null; an element that is not an object is skipped.
    static rt::Ref<WarParticipateVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
