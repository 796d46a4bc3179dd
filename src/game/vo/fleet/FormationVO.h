#pragma once
// The player's formations (bindable): the list the formation tab shows, the formation selected
// in it and the current formation's id. Setting selectedFormation first sets formation_id to
// the new value's position in formationList (-1 as unsigned for one not in it); a view that
// needs the id sets formation_id after it.
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"

namespace game::vo::fleet {

class FormationSimpleVO;

class FormationVO : public game::utils::bind::Data {
    RT_CLASS(FormationVO, game::utils::bind::Data)
public:
    FormationVO();

    std::uint32_t formation_id = 0;
    GAME_BINDABLE_CUSTOM(rt::Ref<FormationSimpleVO>, selectedFormation);
    GAME_BINDABLE(rt::Ref<game::utils::HashMap>, formationList);
};

}  // namespace game::vo::fleet
