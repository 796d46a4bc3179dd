/*
 * Builds the coin and gold choices for an inheritance from a preview reply, keeps them in
 * ShipInheritTab's shared data and shows them in the shipyard window.
 */
#include "game/commands/shipyard/inherit/ShipyardGetInheritPreviewCommand.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/shipyard/IShipyard.h"
#include "game/module/shipyard/inherit/ShipInheritTab.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "rt/DynObject.h"

namespace game::commands::shipyard::inherit {

using vo::fleet::EnhanceSimpleVO;

// A reply with only golds_price 50 and golds_spirit 20 gives one entry: enhance_id 2, golds 50,
// efficiency 20. Null data gives an empty map.
rt::Ref<utils::HashMap> ShipyardGetInheritPreviewCommand::options(const rt::Ref<rt::DynObject>& data) {
    auto map = rt::make<utils::HashMap>();
    if (!data) return map;
    if (data->hasOwn(u"coins_price")) {
        auto coin = rt::make<EnhanceSimpleVO>();
        coin->enhance_id = 1;
        coin->coins = rt::toUint32(data->get(u"coins_price"));
        // The spirit is read only beside its price; without it the efficiency keeps the value a
        // new object has.
        if (data->hasOwn(u"coins_spirit")) coin->efficiency = rt::toUint32(data->get(u"coins_spirit"));
        map->add(rt::Value(coin));
    }
    if (data->hasOwn(u"golds_price")) {
        auto gold = rt::make<EnhanceSimpleVO>();
        gold->enhance_id = 2;
        gold->golds = rt::toInt32(data->get(u"golds_price"));
        if (data->hasOwn(u"golds_spirit")) gold->efficiency = rt::toUint32(data->get(u"golds_spirit"));
        map->add(rt::Value(gold));
    }
    return map;
}

void ShipyardGetInheritPreviewCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    using module::shipyard::inherit::ShipInheritTab;
    // Stored before the window is looked up, so the options are kept without one; a successful
    // reply without prices replaces earlier options with an empty map.
    ShipInheritTab::previewHashData() = rt::as<utils::HashMap>(options(data)->clone());
    if (const auto& ui = common::Common::ui())
        if (auto window = ui->iShipYard()) window->setRadioList(ShipInheritTab::previewHashData());
}

}  // namespace game::commands::shipyard::inherit
