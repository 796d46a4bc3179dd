#pragma once
// One selected member among radio buttons, announced with ItemEvent::SELECTED (item: the newly
// selected button or null, index: its index or -1). Selecting any member, by click or by
// selected = true, deselects the previous one and announces the new one once. Adding a member
// deselects it silently; removing the selected member clears the selection silently, and the
// other members keep their indices (so indices can have gaps).
#include <cstdint>
#include <vector>

#include "rt/EventDispatcher.h"

namespace game::components {

class RadioButton;

class RadioButtonGroup : public rt::EventDispatcher {
    RT_CLASS(RadioButtonGroup, rt::EventDispatcher)
public:
    RadioButtonGroup();

    bool enabled() const { return _enabled; }
    // Stores the flag and passes it to every member.
    void setEnabled(bool value);
    // The selection's value; null without one.
    rt::Value selectedValue() const;
    // Deselects the selection, then SELECTED with null and -1.
    void clearSelected();
    // The member at that list position (null outside the list).
    rt::Ref<RadioButton> getRadioButtonByIndex(std::int32_t index) const;
    void addRadioButton(const rt::Ref<RadioButton>& rb);
    const rt::Ref<RadioButton>& selection() const { return _nowRadioButton; }
    void removeRadioButton(const rt::Ref<RadioButton>& rb);
    std::int32_t numRadioButtons() const { return static_cast<std::int32_t>(_list.size()); }

private:
    void radioButtonChangeHandler(rt::Event& e);

    bool _enabled = false;
    rt::Ref<RadioButton> _nowRadioButton;
    std::vector<rt::Ref<RadioButton>> _list;
};

}  // namespace game::components
