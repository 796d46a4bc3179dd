#include "game/commands/shipyard/ShipsCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::shipyard {

void ShipsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // A reply whose offers are no list of ships, or hold a row that is none, keeps the shown offers (logged).
    common::readReply(u"ShipsCommand", {RECORD.actionText(), data}, u"shipsells", common::ReplyShape::rowsOf(common::SHIP_OFFER).orNone(),
                      [&](const rt::Value& offers) {
                          const auto& model = model::ShipyardModelLocator::getInstance();
                          auto list = model->getShowList(offers);
                          if (!list) list = rt::make<utils::HashMap>();
                          // By rarity as a number: 10, 5, 2 (compared as texts 10 would come last).
                          if (list->length() > 0)
                              list->sortOn(rt::Value(u"rare"), rt::Value(double(rt::Array::DESCENDING | rt::Array::NUMERIC)));
                          model->sellShips->shipList->showList(list);
                      });
}

}  // namespace game::commands::shipyard
