/*
 * Shows one reward threshold as a chest and turns a click on it into an acquire request. The
 * constructor builds the parts and takes the model's points into vo; dataChanged() then compares
 * those points with the threshold to choose the look, and takeHandler() makes the same comparison
 * again before it sends. Clicks and hovers on the item as a whole are passed on as item renderer
 * events. Because vo is fetched only in the constructor, AssistentTab makes new chests for new
 * points.
 */
#include "game/module/assistent/AssistentActivityItem.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/assistent/AssistentAcquireEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/assistent/AssistentRewardVO.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MouseEvent.h"

namespace game::module::assistent {

using P = AssistentActivityItem;
RT_DEFINE_CLASS(AssistentActivityItem, "game.module.assistent.AssistentActivityItem") {
    c.var(u"activityText", &P::activityText)
        .var(u"itemLine", &P::itemLine)
        .var(u"receiveBtn", &P::receiveBtn)
        .var(u"chestBtn", &P::chestBtn)
        .var(u"openChestBtn", &P::openChestBtn)
        .constructible();
}

using components::velmarComponents::events::ItemRendererEvent;
using vo::assistent::AssistentRewardVO;

AssistentActivityItem::AssistentActivityItem() {
    using Kind = ui::Layout::Kind;
    // The layout fills the member references, so it has to be built before chestBtn is used for a
    // listener below.
    ui::Layout::of(common::Constants::UIC_ASSISTENT(), u"assistentTab/assistentActivityItem")
        .build(*this, *this, {Kind::DisplayObject, Kind::Text, Kind::Button});
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &P::clickHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &P::overHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &P::outHandler);
    _listeners.on(*chestBtn, rt::MouseEvent::CLICK, this, &P::takeHandler);
    if (const auto& model = model::AssistentModelLocator::getInstance()->assistentVO) vo = model->roleActivityVO();
}

rt::Ref<AssistentRewardVO> AssistentActivityItem::reward() const { return data().as<AssistentRewardVO>(); }

void AssistentActivityItem::dataChanged() {
    const auto r = reward();
    if (!r) return;
    setName(u"chest" + rt::toString(rt::Value(r->activity)));
    activityText->setText(rt::toString(rt::Value(r->activity)));
    if (vo) {
        const bool below = vo->today_activity < r->activity;
        // With a threshold of 40, 30 points give below and a grey chest, whatever chest_id is; 50
        // points give a plain chest for a non-zero chest_id and an open one for 0.
        const bool taken = !below && r->chest_id == 0;
        chestBtn->setVisible(!taken);
        // The array is assigned even when empty, which removes the grey of an earlier state once
        // the threshold is reached.
        auto filters = rt::make<rt::Array>();
        if (below) filters->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
        chestBtn->setFilters(filters);
        openChestBtn->setVisible(taken);
    } else {
        // Without points no chest state can be worked out, so only the receive button is set, and
        // it is disabled.
        receiveBtn->setLabel(common::lang(u"2700006"));
        receiveBtn->setEnabled(false);
    }
    for (const auto& chest : {chestBtn, openChestBtn}) utils::ToolTipUtil::getInstance(chest)->setToolTip(r->chest_text);
}

void AssistentActivityItem::clickHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void AssistentActivityItem::overHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void AssistentActivityItem::outHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

void AssistentActivityItem::takeHandler(rt::MouseEvent&) {
    const auto r = reward();
    // The grey filter changes only the look, so a grey chest still gets clicks and the state has
    // to be tested here too. The comparison is strict: 40 points at a threshold of 40 go through.
    if (!r || !vo || vo->today_activity < r->activity || r->chest_id == 0) return;
    // The event names the chest by its threshold, not by chest_id. Nothing is changed on this item
    // after sending.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ASSISTENT,
                                                    rt::make<events::assistent::AssistentAcquireEvent>(r->activity));
}

}  // namespace game::module::assistent
