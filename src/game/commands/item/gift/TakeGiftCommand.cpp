/*
 * Copies the pack state of a successful take into the main model's QQ object, then has the HUD
 * show its gift button. The copy runs first, so the HUD is called with the model already renewed.
 */
#include "game/commands/item/gift/TakeGiftCommand.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/utils/Log.h"
#include "game/vo/main/QQVO.h"
#include "rt/DynObject.h"

namespace game::commands::item::gift {

void TakeGiftCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    renewPacks(data);
    // With or without "qq": the HUD shows its activity icons again once its role panel exists.
    const auto& ui = common::Common::ui();
    if (auto hud = ui ? ui->iGameUI() : nullptr; hud && hud->getRoleInfo()) hud->showGiftBtn();
}

void TakeGiftCommand::renewPacks(const rt::Ref<rt::DynObject>& data) {
    if (!data->hasOwn(u"qq")) return;
    if (!data->get(u"qq").as<rt::DynObject>()) {
        utils::Log::print(u"TakeGiftCommand", u"qq is not an object; skipped");
        return;
    }
    // The reply is parsed into a temporary object and four fields are copied over, because
    // replacing the held object would also replace its other fields.
    const auto parsed = vo::main::QQVO::getInstanceByObject(data->get(u"qq"));
    // Held by reference, so the object made below for a first reply lands in the model itself.
    auto& held = model::MainModelLocator::getInstance()->qq;
    if (!held) held = rt::make<vo::main::QQVO>();
    held->yellow_packs(parsed->yellow_packs());
    held->yellow_daily_packs(parsed->yellow_daily_packs());
    held->yellow_year_daily_packs(parsed->yellow_year_daily_packs());
    held->showPack(parsed->showPack());
}

}  // namespace game::commands::item::gift
