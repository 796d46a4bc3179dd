#pragma once
// What the equipment and captain results share: reading the reply's keys and ids, finding a
// ship or an item in the main model's lists, and publishing a changed list. The results read the
// reply's "ship" as a ship record (commands::common::SHIP, named by its role_ship_id): one that
// is none is refused with one failure logged, and the ships stay as they were.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/DynObject.h"
#include "rt/Value.h"

namespace game::commands::fleet::equipment {

struct EquipmentReply {
    // An id of the reply as text ("" for none, null or undefined): a number and its digits are one id.
    static rt::String idOf(const rt::Value& v);
    // Whether an item id names an item: not empty and not the number 0.
    static bool namesItem(const rt::Value& v);
    // The first ship of the main model's list whose role_ship_id is id (null for none).
    static rt::Ref<vo::shipyard::ShipSimpleVO> shipOf(const rt::String& id);
    // The first item of list whose role_item_id is id (-1 for none).
    static int indexOfItem(const rt::Ref<utils::HashMap>& list, const rt::String& id);
    // The main model's spare list, made when there is none yet.
    static rt::Ref<utils::HashMap> spares();
    // The main model's spares and ships assigned copies of themselves, so bound views redraw.
    static void publishSpares();
    static void publishShips();
    // updataShip with the reply's ship, then a copy of the ships assigned.
    static void storeShip(const rt::Value& ship);
};

}  // namespace game::commands::fleet::equipment
