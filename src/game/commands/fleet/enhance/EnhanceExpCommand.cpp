/*
 * Spreads one reply over the fleet window and the main model. Each part is applied on its own, so
 * a missing window or refused briefs do not hold up the rest.
 */
#include "game/commands/fleet/enhance/EnhanceExpCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/IFleet.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::fleet::enhance {

rt::Ref<rt::DynObject> EnhanceExpCommand::params() {
    // The base class fills in the parameters first; the two flags are set afterwards and so win
    // over entries of the same name.
    auto p = CommandBase::params();
    p->set(u"auto_token", true);
    p->set(u"auto_cd", true);
    return p;
}

void EnhanceExpCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& mainVO = model::MainModelLocator::getInstance()->main;
    const auto& ui = game::common::Common::ui();
    const auto window = ui ? ui->iFleet() : nullptr;
    if (window && data->hasOwn(u"exps")) window->setStrengBooks(data->get(u"exps").as<rt::Array>());
    // Briefs that are no list of ships keep the ships held (the common update has logged them).
    if (const auto briefs = common::readShape(data->get(u"ship_briefs"), common::ReplyShape::rowsOf(common::SHIP)); briefs.read) {
        mainVO->ships(mainVO->getShipSimpledHashMap(briefs.value));
        // The selection still points at the ship object from before the reply, so its id is looked
        // up in the map just stored. Without this step the selected ship would keep its old
        // values.
        if (const auto ships = mainVO->ships(); ships && mainVO->selectShip())
            mainVO->selectShip(
                ships->getValueByKey(rt::Value(mainVO->selectShip()->role_ship_id)).as<vo::shipyard::ShipSimpleVO>());
    }
    if (window && data->hasOwn(u"cd")) {
        const auto cd = data->get(u"cd").as<rt::DynObject>();
        // An exp that is absent, null or undefined leaves the window's value as it is, because
        // setCdExps is then not called.
        if (cd && cd->hasOwn(u"exp") && !cd->get(u"exp").isNull() && !cd->get(u"exp").isUndefined())
            window->setCdExps(cd->get(u"exp"));
    }
}

}  // namespace game::commands::fleet::enhance
