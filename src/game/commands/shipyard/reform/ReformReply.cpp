/*
 * Gives the refit commands one way to store a returned ship, so that they differ only in whether
 * the list is published and in the name used for logging.
 */
#include "game/commands/shipyard/reform/ReformReply.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::shipyard::reform {

void storeReformedShip(const rt::Ref<rt::DynObject>& data, bool publishList, const char16_t* owner, const rt::String& action) {
    common::readReply(owner, {action, data}, u"ship", common::ReplyShape::of(common::SHIP), [&](const rt::Value& ship) {
        const auto& locator = model::MainModelLocator::getInstance();
        // Must come before the clone, or the published list would lack the new ship.
        locator->updataShip(ship);
        if (publishList)
            if (auto ships = locator->main->ships()) locator->main->ships(rt::as<utils::HashMap>(ships->clone()));
    });
}

}  // namespace game::commands::shipyard::reform
