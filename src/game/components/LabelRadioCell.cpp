/*
 * Shows one list entry as a radio button and reports clicks on it as item selection. Each setData
 * discards the old radio and builds a new one, joined to the group that group() returns for the
 * entry. A click selects the radio first and then dispatches the event, so listeners find it
 * already selected.
 */
#include "game/components/LabelRadioCell.h"

#include "game/common/Lang.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::components {

RT_DEFINE_CLASS(LabelRadioCell, "game.components.LabelRadioCell") {}

using velmarComponents::events::ItemRendererEvent;
using vo::item::ItemRadioSimpleVO;

LabelRadioCell::LabelRadioCell(std::int32_t width, std::int32_t height, ui::Layout layout) : config(std::move(layout)) {
    if (width > 0) setItemWidth(width);
    if (height > 0) setItemHeight(height);
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &LabelRadioCell::clickHandler);
}

LabelRadioCell::~LabelRadioCell() {
    _listeners.clear();
    // The groups live for the run: a gone entry leaves its group.
    if (_local3) _local3->setGroup(nullptr);
}

void LabelRadioCell::dropRadio() {
    if (!_local3) return;
    _local3->setGroup(nullptr);
    removeChild(_local3);
    _local3 = nullptr;
}

rt::Value LabelRadioCell::radioValue(const rt::Ref<ItemRadioSimpleVO>& entry) const { return rt::Value(entry); }

void LabelRadioCell::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    // Runs before the type check, so data of another type leaves the cell empty.
    dropRadio();
    const auto entry = value.as<ItemRadioSimpleVO>();
    if (!entry) return;
    _local3 = rt::make<RadioButton>(common::style(config.key(u"itemStyle")));
    _local3->setName(u"radio");
    addChild(_local3);
    dressRadio(*_local3);
    _local3->setGroup(group(*entry));
    _local3->value = radioValue(entry);
    _local3->setLabel(entry->label);
    // A null pointer means no choice is remembered. With an empty memory, entry A is selected and
    // stored, and B then fails the label test; a later new object labelled A is selected again and
    // replaces the stored one.
    if (auto* remembered = chosen(); remembered && (!*remembered || (*remembered)->label == entry->label)) {
        _local3->setSelected(true);
        *remembered = entry;
    }
}

void LabelRadioCell::clickHandler(rt::MouseEvent&) {
    if (!data().as<ItemRadioSimpleVO>()) return;
    if (_local3) _local3->setSelected(true);
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::components
