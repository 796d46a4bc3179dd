#include "game/commands/shipyard/reform/ReformReply.h"

#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::shipyard::reform {

rt::Ref<rt::DynObject> replyShip(const rt::Ref<rt::DynObject>& data, const char16_t* action) {
    if (!data || !data->hasOwn(u"ship")) return nullptr;
    auto ship = data->get(u"ship").as<rt::DynObject>();
    if (!ship) utils::Log::print(u"shipyard", action, u"reply's ship is no object");
    return ship;
}

void storeReformedShip(const rt::Ref<rt::DynObject>& data, bool publishList, const char16_t* action) {
    auto ship = replyShip(data, action);
    if (!ship) return;
    const auto& locator = model::MainModelLocator::getInstance();
    locator->updataShip(rt::Value(ship));
    const auto& main = locator->main;
    if (publishList)
        if (auto ships = main->ships()) main->ships(rt::as<utils::HashMap>(ships->clone()));
}

}  // namespace game::commands::shipyard::reform
