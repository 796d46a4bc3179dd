/*
 * Fills the model for the training window from one reply: items and books first, then the partner
 * list, then the training options. Each part is stored independently of the others.
 */
#include "game/commands/partners/GetCultivateCommand.h"

#include "game/commands/partners/PartnersReplies.h"
#include "game/model/PartnersModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Error.h"

namespace game::commands::partners {

void GetCultivateCommand::apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    storePotentials(data);
    storeBooks(data);
    const auto& locator = model::PartnersModelLocator::getInstance();
    // A refused or empty list leaves both the held list and the selection alone.
    if (auto map = officersOf(u"GetCultivateCommand", {RECORD.actionText(), data}); map && map->length() > 0) {
        // Sorted before it is published, as the row at index 0 afterwards is the one selected.
        sortPartners(*map, 1);
        locator->partnersVO->partnersHashMap(map);
        locator->partnersVO->seletePartner(map->getValueByIndex(0).as<vo::partners::PartnerSimpleVO>());
    }
    if (data->hasOwn(u"enhances")) locator->partnersVO->cultivateArray(cultivatesOf(data));
}

}  // namespace game::commands::partners
