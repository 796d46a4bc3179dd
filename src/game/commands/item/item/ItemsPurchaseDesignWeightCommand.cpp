/*
 * Swaps one bought design into the shipyard's design map and publishes the map again. The open
 * shipyard is told first, then the reply is checked, and the edit happens inside the check's
 * callback, so a refused design never touches the map.
 */
#include "game/commands/item/item/ItemsPurchaseDesignWeightCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/module/shipyard/IShipyard.h"
#include "game/utils/HashMap.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/Array.h"

namespace game::commands::item::item {

void ItemsPurchaseDesignWeightCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"design")) return;
    const auto& ui = game::common::Common::ui();
    // Must precede the map's replacement below, so that the designer keeps its placement before
    // the designs change.
    if (auto yard = ui ? ui->iShipYard() : nullptr) yard->dealWithTempStuffArray(1);
    const auto& ships = model::ShipyardModelLocator::getInstance()->sellShips;
    auto map = ships ? ships->shipDesignsHashMap() : nullptr;
    // With no map there is nothing to update, so the design is not checked or logged either; the
    // shipyard call above has already been made.
    if (!map) return;
    common::readReply(u"ItemsPurchaseDesignWeightCommand", {RECORD.actionText(), data}, u"design",
                      common::ReplyShape::of(common::DESIGN), [&](const rt::Value& read) {
                          auto vo = vo::item::ItemDesignVO::getInstanceByObject(read);
                          if (const auto& arr = map->arr()) {
                              for (std::size_t i = 0; i < arr->length(); ++i) {
                                  auto design = arr->get(i).as<vo::item::ItemDesignVO>();
                                  // Matched by owned item, not by kind. With ids 7, 9 and 12 held
                                  // and 9 in the reply, index 1 is overwritten and the order
                                  // stays; an unknown id adds nothing.
                                  if (design && design->role_item_id == vo->role_item_id) {
                                      arr->set(i, rt::Value(vo));
                                      break;
                                  }
                              }
                          }
                          ships->shipDesignsHashMap(rt::as<utils::HashMap>(map->clone()));
                      });
}

}  // namespace game::commands::item::item
