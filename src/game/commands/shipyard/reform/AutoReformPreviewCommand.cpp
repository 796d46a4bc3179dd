/*
 * Requests a proposed automatic refit and shows it without touching the stored ships. params keeps
 * the type asked for, previewShip builds a separate ship from the reply, and result opens the
 * window on it.
 */
#include "game/commands/shipyard/reform/AutoReformPreviewCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/module/shipyard/reform/AutoReformSpacesWindow.h"
#include "game/utils/HashMap.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::shipyard::reform {

using vo::shipyard::ShipSimpleVO;
using vo::shipyard::ShipSpaceVO;

rt::Ref<rt::DynObject> AutoReformPreviewCommand::params() {
    // Must be set before the reply comes, as result passes this member to previewShip.
    autoType = event().autoType;
    auto p = rt::make<rt::DynObject>();
    p->set(u"role_ship_id", rt::Value(event().role_ship_id));
    p->set(u"type", rt::Value(autoType));
    return p;
}

rt::Ref<ShipSimpleVO> AutoReformPreviewCommand::previewShip(const rt::Ref<rt::DynObject>& data,
                                                            const rt::String& autoType) {
    // Stays null unless the reader accepts the record and runs the callback, which is how a
    // refused ship is noticed below.
    rt::Ref<ShipSimpleVO> ship;
    if (!data) return ship;
    common::readReply(u"AutoReformPreviewCommand", {RECORD.actionText(), data}, u"ship", common::ReplyShape::of(common::SHIP),
                      [&](const rt::Value& row) { ship = ShipSimpleVO::getInstanceByObject(row); });
    if (!ship) return ship;
    // Made before the cabins are read, because the callback adds to it; with no cabins the window
    // gets an empty map, not null.
    if (!ship->autoSpaces) ship->autoSpaces = rt::make<utils::HashMap>();
    // Cabins that are no list of cabin records are refused (logged): the preview shows none.
    common::readReply(u"AutoReformPreviewCommand", {RECORD.actionText(), data}, u"auto_spaces",
                      common::ReplyShape::rowsOf(common::CABIN).orNone(), [&](const rt::Value& spaces) {
                          for (const rt::Value& space : spaces.as<rt::Array>()->items())
                              ship->autoSpaces->add(rt::Value(ShipSpaceVO::getInstanceByObject(space)));
                      });
    if (data->hasOwn(u"total_price")) ship->total_price = rt::toNumber(data->get(u"total_price"));
    // Taken from the request, so it holds even if the reply names another type.
    ship->auto_type = autoType;
    return ship;
}

void AutoReformPreviewCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    // Without a usable ship no window opens.
    if (auto ship = previewShip(data, autoType)) module::shipyard::reform::AutoReformSpacesWindow::show(ship);
}

}  // namespace game::commands::shipyard::reform
