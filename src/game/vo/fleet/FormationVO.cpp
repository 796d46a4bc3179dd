/*
 * Holds the formation list and the selected formation as bindable values; the setter also records
 * where the selection stands in the list.
 */
#include "game/vo/fleet/FormationVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/fleet/FormationSimpleVO.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(FormationVO, "game.vo.fleet.FormationVO") {
    c.var(u"formation_id", &FormationVO::formation_id)
        GAME_REGISTER_BINDABLE(selectedFormation) GAME_REGISTER_BINDABLE(formationList)
        .constructible();
}

FormationVO::FormationVO() : _formationList(rt::make<game::utils::HashMap>()) {}

// formation_id receives the position in the list, not the formation's own id. It is set before
// valueChanged, so code run by that call sees the new position.
void FormationVO::selectedFormation(const rt::Ref<FormationSimpleVO>& value) {
    const int index = _formationList ? _formationList->getIndexByValue(rt::Value(value)) : -1;
    formation_id = static_cast<std::uint32_t>(index);
    valueChanged(u"selectedFormation", u"_selectedFormation", _selectedFormation, value);
}

}  // namespace game::vo::fleet
