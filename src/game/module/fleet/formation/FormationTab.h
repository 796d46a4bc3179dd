#pragma once
// The fleet window's formation tab. So far its board and placements: the nine slot clips
// "slots1".."slots9" (from the fleet layout's "formation" element; plain clips without it), the
// shown formation's open slots in its slot order (destionArry), the placements (_slotsArr, one
// SlotSetVO per ship on the board, in order of placement), the attack order, the re-placement
// of the working copy's ships on a change of formation, the drop rules, the list's page count
// and the accept button's save. The formation list, the ship list views, the dragging of views
// and the selected-ship panel come with the rest of the tab.
//
// The class-wide working copy of the fleet's ships (tempData: null until the first formation
// reply) and the ships as the last "fleet/formation" reply loaded them (startData: an empty map
// at first) outlive the tab's visits; the common update and the formation request write them.
#include <array>
#include <cstdint>
#include <vector>

#include "game/display/GameSprite.h"

namespace rt {
class Array;
class MovieClip;
class Point;
}  // namespace rt
namespace game::utils {
class HashMap;
}
namespace game::vo::fleet {
class FormationSimpleVO;
}

namespace game::module::fleet::formation {

class FormationTab : public display::GameSprite {
    RT_CLASS(FormationTab, display::GameSprite)
public:
    // Ships per page of the ship list.
    static constexpr std::int32_t eachNum = 6;

    FormationTab();
    ~FormationTab() override;

    static rt::Ref<utils::HashMap>& tempData();
    static rt::Ref<utils::HashMap>& startData();
    // A new map of the ships that can stand on a slot (those with a role_ship_id), in order.
    static rt::Ref<utils::HashMap> placeable(const rt::Ref<utils::HashMap>& ships);
    // The pages of a list of n ships: whole pages of six, at least one.
    static std::int32_t pageCount(std::int32_t n);

    // The guide's points: the first list ship (while an open slot is free) and the accept
    // button (once none is free); null otherwise.
    rt::Ref<rt::Point> getFirstShipPoint();
    rt::Ref<rt::Point> getFormationAcceptBtnPoint();

    // Shows the formation's slots: each listed slot (1..9) visible; an open one ("true") takes
    // ships and goes into destionArry, a closed one is grey with the lock tip "1400340" and the
    // skill level it opens at; the others hidden. An open slot has no lock tip.
    void initSlots(const rt::Ref<vo::fleet::FormationSimpleVO>& formation);
    // Shows the formation and re-places the working copy's ships: in the order of their old
    // slots, each takes the next free open slot of the formation's slot list; the rest go back
    // to the list (hashData). Writes the ships' slots.
    void changeSlot(const rt::Ref<vo::fleet::FormationSimpleVO>& formation);
    // The drop rules of ship shipId on open slot d: from the list it takes the slot (its
    // occupant goes back); on its own slot nothing changes; on an occupied slot the two swap; on
    // a free slot it moves.
    void shipDrag(const rt::String& shipId, std::uint32_t d);
    // The attack order of the placements: the number (from 1) of the ship on each slot, by
    // ascending slot; 0 for a slot without a ship.
    std::int32_t attackOrder(std::uint32_t slot) const;
    // The accept button: saves the formation ("fleet/set_formation" on the fleet channel) with
    // the placements, or shows "390011" when the board is empty.
    void acceptHandler();

    const std::array<rt::Ref<rt::MovieClip>, 9>& slotClips() const { return _slots; }
    // The open slots' numbers, in the formation's slot order.
    std::vector<std::uint32_t> openSlots() const;
    const rt::Ref<rt::Array>& slotsArr() const { return _slotsArr; }
    const rt::Ref<utils::HashMap>& hashData() const { return _hashData; }
    const rt::Ref<vo::fleet::FormationSimpleVO>& shownFormation() const { return _shown; }

private:
    std::int32_t getSlotsIndexBySlot(std::uint32_t slot) const;
    std::int32_t getSlotsIndexById(const rt::String& id) const;

    std::array<rt::Ref<rt::MovieClip>, 9> _slots;
    std::vector<std::uint32_t> _destionArry;
    rt::Ref<rt::Array> _slotsArr;
    rt::Ref<utils::HashMap> _hashData;
    rt::Ref<vo::fleet::FormationSimpleVO> _shown;
};

}  // namespace game::module::fleet::formation
