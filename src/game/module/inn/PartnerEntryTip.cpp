/*
 * Wires one partner entry to its tip in two ways, by pointer events and by a button. The pointer
 * handlers turn raw mouse events into item renderer events that carry the entry itself. The button
 * handler bypasses those events and hands the entry's data straight to the tip panel.
 */
#include "game/module/inn/PartnerEntryTip.h"

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "rt/Connections.h"
#include "rt/MouseEvent.h"

namespace game::module::inn {

using components::velmarComponents::abstract::ItemRendererBase;
using components::velmarComponents::events::ItemRendererEvent;

rt::Ref<rt::DisplayObject> listenForPartnerTip(ItemRendererBase& entry, rt::Connections& listeners) {
    const auto report = [&entry](const rt::String& type) {
        // The type is captured by value because report's parameter is gone once report returns;
        // the entry is captured by reference and must outlive the handlers.
        return [&entry, type](rt::Event&) {
            if (common::AppConfig::isApp()) return;
            entry.dispatchEvent(rt::make<ItemRendererEvent>(type, rt::Value(entry.self<ItemRendererBase>())));
        };
    };
    listeners.add(entry, rt::MouseEvent::MOUSE_OVER, report(ItemRendererEvent::ITEMRENDERER_ROLL_OVER));
    listeners.add(entry, rt::MouseEvent::MOUSE_OUT, report(ItemRendererEvent::ITEMRENDERER_ROLL_OUT));
    return common::AppManager::getInstance()->addIncreaseBtnHandler(
        entry, 36, 3,
        [&entry](rt::Event&) {
            // The data is read at the click, so an entry that has been given another partner opens
            // the tip for the current one.
            partners::PatnerTipPanel::getInstance()->selectChangeBaseApp(entry.data().as<vo::inn::RecruitPartnerSimpleVO>());
        },
        16, 16);
}

}  // namespace game::module::inn
