/*
 * Removes a sold equipment from two places that hold it separately: the main model's map and the
 * kept inventory reply. Both are searched by role_item_id, and the items tab is redrawn last.
 */
#include "game/commands/item/item/SellItemCommand.h"

#include "game/commands/fleet/spirit/SpiritConversionCommand.h"
#include "game/commands/item/item/ItemReplies.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"

namespace game::commands::item::item {

void SellItemCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const rt::String sold = rt::toString(data->get(u"role_item_id"));
    // Set before the equipment setter below, so whatever that setter triggers already sees the
    // flag raised.
    fleet::spirit::SpiritConversionCommand::IS_CONVERSION = true;
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (auto equipments = main ? main->equipments() : nullptr) {
        if (const auto& arr = equipments->arr()) {
            for (std::size_t i = 0; i < arr->length(); ++i) {
                auto e = arr->get(i).as<vo::fleet::EquipmentRoleSimpleVO>();
                if (e && e->role_item_id == sold) {
                    // Removing a row moves the later ones down: with index 2 of 5 sold, rows 3 and
                    // 4 become 2 and 3. The loop stops here, so one piece at most is removed.
                    arr->splice(static_cast<double>(i), 1);
                    break;
                }
            }
        }
        main->equipments(rt::as<utils::HashMap>(equipments->clone()));
    }
    // Called even when the main model has no equipment; redrawEquipment itself returns early when
    // there is no items tab list.
    ItemReplies::redrawEquipment(
        sold, [](rt::Array& rows, std::size_t i, rt::DynObject&) { rows.splice(static_cast<double>(i), 1); },
        rt::null);
}

}  // namespace game::commands::item::item
