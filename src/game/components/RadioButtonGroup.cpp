/*
 * Keeps at most one current button and reports each new choice as an ItemEvent. Selection arrives
 * from the members: a button's CHANGE reaches radioButtonChangeHandler, which deselects the
 * previous one, stores the sender and dispatches. The list must hold a button before its setGroup
 * is called and must have dropped it before setGroup(nullptr), because both calls come back here.
 */
#include "game/components/RadioButtonGroup.h"

#include <algorithm>

#include "game/components/RadioButton.h"
#include "game/events/core/ItemEvent.h"
#include "rt/Event.h"

namespace game::components {

using events::core::ItemEvent;

RT_DEFINE_CLASS(RadioButtonGroup, "game.components.RadioButtonGroup") {
    c.accessor(u"enabled", &RadioButtonGroup::enabled, &RadioButtonGroup::setEnabled).constructible();
}

RadioButtonGroup::RadioButtonGroup() = default;

void RadioButtonGroup::setEnabled(bool value) {
    _enabled = value;
    for (const auto& rb : _list) rb->setEnabled(value);
}

rt::Value RadioButtonGroup::selectedValue() const { return _nowRadioButton ? _nowRadioButton->value : rt::Value(rt::null); }

void RadioButtonGroup::clearSelected() {
    // Deselected while still current, so a CHANGE raised by this call is ignored by the handler.
    if (_nowRadioButton) _nowRadioButton->setSelected(false);
    _nowRadioButton = nullptr;
    ItemEvent e(ItemEvent::SELECTED, rt::null, -1);
    dispatchEvent(e);
}

rt::Ref<RadioButton> RadioButtonGroup::getRadioButtonByIndex(std::int32_t index) const {
    if (index < 0 || index >= numRadioButtons()) return nullptr;
    return _list[static_cast<std::size_t>(index)];
}

void RadioButtonGroup::addRadioButton(const rt::Ref<RadioButton>& rb) {
    if (!rb || std::find(_list.begin(), _list.end(), rb) != _list.end()) return;
    _list.push_back(rb);
    // The position at the time of adding: the third member gets 3 - 1 = 2.
    rb->index = numRadioButtons() - 1;
    rb->setSelected(false);
    rb->setGroup(self<RadioButtonGroup>());
    rb->on(rt::Event::CHANGE, this, &RadioButtonGroup::radioButtonChangeHandler);
}

void RadioButtonGroup::removeRadioButton(const rt::Ref<RadioButton>& rb) {
    auto it = std::find(_list.begin(), _list.end(), rb);
    if (it == _list.end()) return;
    _list.erase(it);
    // setGroup calls this method again and ends at the failed search. With the button still
    // listed, the two would call each other without end.
    rb->setGroup(nullptr);
    rb->off(rt::Event::CHANGE, this, &RadioButtonGroup::radioButtonChangeHandler);
    if (_nowRadioButton == rb) _nowRadioButton = nullptr;
}

void RadioButtonGroup::radioButtonChangeHandler(rt::Event& e) {
    auto* from = e.currentTargetAs<RadioButton>();
    auto it = std::find_if(_list.begin(), _list.end(), [from](const rt::Ref<RadioButton>& rb) { return rb.get() == from; });
    if (it == _list.end()) return;
    rt::Ref<RadioButton> sender = *it;
    if (sender == _nowRadioButton) return;
    // _nowRadioButton must still be the old button here: a CHANGE from its deselection then stops
    // at the check above instead of making it current again.
    if (_nowRadioButton) _nowRadioButton->setSelected(false);
    _nowRadioButton = sender;
    ItemEvent ev(ItemEvent::SELECTED, rt::Ref<rt::Object>(sender), sender->index);
    dispatchEvent(ev);
}

}  // namespace game::components
