/*
 * Fills a list row with a radio button made afresh for each catalogue entry and keeps it in step
 * with two statics of FindingTab, the button group and the chosen category. The click handler
 * turns the button on and reports the row; storing the new category is left to the tab, which does
 * it when its list passes the selection on.
 */
#include "game/module/achievement/finding/FindingRaido.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/module/achievement/finding/FindingTab.h"
#include "game/vo/information/finding/FindingCatalogVO.h"
#include "game/vo/information/finding/FindingVO.h"
#include "rt/MouseEvent.h"

namespace game::module::achievement::finding {

RT_DEFINE_CLASS(FindingRaido, "game.module.achievement.finding.FindingRaido") { c.constructible(); }

using components::velmarComponents::events::ItemRendererEvent;
using vo::information::finding::FindingCatalogVO;

FindingRaido::FindingRaido() {
    setItemWidth(80);
    setItemHeight(25);
    config = ui::Layout::of(common::Constants::UIC_ACHIEVEMENT(), u"FindingRaido");
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &FindingRaido::clickHandler);
}

// The tab's group is shared by every row: a row that goes takes its button out of it.
FindingRaido::~FindingRaido() {
    if (_radio) _radio->setGroup(nullptr);  // none before a catalogue entry
}

// The old button leaves the group and the row before the new value is looked at, so a value that
// is no catalogue entry leaves the row empty with _radio null.
void FindingRaido::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    if (_radio) {  // none before a catalogue entry
        _radio->setGroup(nullptr);
        removeChild(_radio);
    }
    _radio = nullptr;
    const auto catalog = value.as<FindingCatalogVO>();
    if (!catalog) return;
    _radio = rt::make<components::RadioButton>(common::style(config.entry(u"findingRaido").key(u"itemStyle")));
    _radio->setName(u"radio");
    addChild(_radio);
    _radio->setGroup(FindingTab::group);
    _radio->value = value;
    const bool all = catalog->category == vo::information::finding::FindingVO::ALL;
    _radio->setLabel(all ? common::lang(u"190101") : catalog->category);
    // A reference to the tab's static, so the assignment below changes the choice for every row.
    // With nothing chosen, the first row filled takes it; if that is "All", a later row finds
    // another category there and stays off. Comparing by category lets a new entry object replace
    // an old one of the same title.
    auto& chosen = FindingTab::selectRadio;
    if (!chosen || chosen->category == catalog->category) {
        _radio->setSelected(true);
        chosen = catalog;
    }
}

void FindingRaido::clickHandler(rt::MouseEvent&) {
    if (!data().as<FindingCatalogVO>()) return;
    _radio->setSelected(true);  // a catalogue entry made it
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::achievement::finding
