#pragma once
// A check box that selects itself on click (a click on the selected one clears it only with
// nullEnable, and then the group's selection too) and can belong to one RadioButtonGroup. value
// and index are the owner's and the group's. Joining a group through either side (group or
// RadioButtonGroup::addRadioButton) ends in the same state and deselects the button.
//
// The button holds its group weakly: the owner keeps the group (the group keeps its members).
#include <cstdint>

#include "game/components/CheckBox.h"
#include "game/vo/Forward.h"

namespace game::components {

class RadioButtonGroup;

class RadioButton : public CheckBox {
    RT_CLASS(RadioButton, CheckBox)
public:
    explicit RadioButton(const rt::Value& style = rt::null, const rt::String& label = u"", std::int32_t width = -1,
                         const rt::String& iconSkin = u"", const rt::String& upSkin = u"",
                         const rt::String& overSkin = u"", const rt::String& downSkin = u"",
                         const rt::String& disabledSkin = u"");

    // Clicking the selected button clears the selection.
    bool nullEnable = false;
    // The owner's payload.
    rt::Value value = rt::null;
    // The position the group gave.
    std::int32_t index = 0;

    // The label's colour and its up format's: normalColor; over and down: mouseColor;
    // disabled: disabledColor.
    void setColor(const rt::Ref<vo::main::ModelColorVO>& value);
    rt::Ref<RadioButtonGroup> group() const { return _group.lock(); }
    // Leaves the old group and joins the new one (null: none).
    void setGroup(const rt::Ref<RadioButtonGroup>& value);

protected:
    void mouseClickHandler(rt::MouseEvent& e) override;

private:
    std::weak_ptr<RadioButtonGroup> _group;
};

}  // namespace game::components
