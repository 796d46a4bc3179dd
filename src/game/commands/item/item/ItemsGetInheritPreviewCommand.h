#pragma once
// "items/inherit_preview": the previewed child equipment and the one coin option of the
// inheritance (the main model's coinsInheritEquipment and equipInheritList).
#include "game/events/item/item/ItemsGetInheritPreviewEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::item {

class ItemsGetInheritPreviewCommand : public mvc::commands::RequestCommand<events::item::item::ItemsGetInheritPreviewEvent, game::common::ServiceList::ITEMS_INHERIT_PREVIEW> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::item
