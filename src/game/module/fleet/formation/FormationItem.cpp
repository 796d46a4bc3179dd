/*
 * Draws one formation as a cell of a list and reports clicks on it. setData stores the record in
 * the base renderer, instantiates the diagram named by the layout, sets the tip and then puts each
 * slot clip on its frame. The constructor hooks up the click, which goes out as
 * ITEMRENDER_SELECTED for the owning list to handle.
 */
#include "game/module/fleet/formation/FormationItem.h"

#include "game/common/Constants.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/fleet/SlotConfigVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"

namespace game::module::fleet::formation {

using components::velmarComponents::events::ItemRendererEvent;
using vo::fleet::FormationSimpleVO;
using vo::fleet::SlotConfigVO;

RT_DEFINE_CLASS(FormationItem, "game.module.fleet.formation.FormationItem") { c.constructible(); }

FormationItem::FormationItem() {
    setItemWidth(36);
    setItemHeight(36);
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &FormationItem::clickHandler);
}

void FormationItem::setData(const rt::Value& value) {
    auto formation = value.as<FormationSimpleVO>();
    ItemRendererBase::setData(formation ? rt::Value(formation) : rt::null);
    // A null or foreign value clears the stored data but leaves the diagram and tip as they were.
    if (!formation) return;
    const auto layout = ui::Layout::of(common::Constants::UIC_FLEET(), u"formation");
    auto diagram = rt::as<rt::MovieClip>(utils::Initialization::getInstance(layout.entry(u"fleetBG").key(u"view")));
    if (diagram) {
        addChild(diagram);
        _fleet = diagram;
    }
    utils::ToolTipUtil::getInstance(self<FormationItem>())->setToolTip(formation->title + u"\n" + formation->introduction);
    if (!_fleet) return;
    // All nine clips go to frame 1 first, so the loop below only has to mark the listed slots;
    // clips the diagram lacks are skipped.
    for (int n = 1; n <= 9; ++n)
        if (auto clip = rt::as<rt::MovieClip>(_fleet->getChildByName(u"slot" + rt::numberToString(n)))) clip->gotoAndStop(1);
    if (!formation->slots) return;
    for (const rt::Value& v : formation->slots->items()) {
        auto slot = v.as<SlotConfigVO>();
        if (!slot) continue;
        if (auto clip = rt::as<rt::MovieClip>(_fleet->getChildByName(u"slot" + rt::numberToString(slot->slot))))
            clip->gotoAndStop(2);
    }
}

void FormationItem::clickHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::fleet::formation
