/*
 * Runs one button's side of a radio group. A click only changes the check state, and the group
 * learns of a selection through the CHANGE event it listens for. Membership is kept twice, in
 * _group here and in the group's list, so setGroup and the group's add and remove call each other
 * until both sides agree.
 */
#include "game/components/RadioButton.h"

#include "game/components/RadioButtonGroup.h"
#include "game/vo/main/ModelColorVO.h"
#include "rt/TextFormat.h"

namespace game::components {

RT_DEFINE_CLASS(RadioButton, "game.components.RadioButton") {
    c.var(u"nullEnable", &RadioButton::nullEnable)
        .var(u"value", &RadioButton::value)
        .var(u"index", &RadioButton::index)
        .constructible();
}

RadioButton::RadioButton(const rt::Value& style, const rt::String& label, std::int32_t width,
                         const rt::String& iconSkin, const rt::String& upSkin, const rt::String& overSkin,
                         const rt::String& downSkin, const rt::String& disabledSkin)
    : CheckBox(style, label, width, iconSkin, upSkin, overSkin, downSkin, disabledSkin) {
    setButtonMode(true);
}

void RadioButton::mouseClickHandler(rt::MouseEvent&) {
    if (!selected()) {
        setSelected(true);
    } else if (nullEnable) {
        setSelected(false);
        if (auto g = group()) g->clearSelected();
    }
}

// A null model leaves the colours as they are, and a missing format is skipped.
void RadioButton::setColor(const rt::Ref<vo::main::ModelColorVO>& value) {
    if (!value) return;
    const auto& t = textField();
    t->setColor(value->normalColor);
    if (t->upStyle) t->upStyle->color = value->normalColor;
    if (t->overStyle) t->overStyle->color = value->mouseColor;
    if (t->downStyle) t->downStyle->color = value->mouseColor;
    if (t->disabledStyle) t->disabledStyle->color = value->disabledColor;
}

void RadioButton::setGroup(const rt::Ref<RadioButtonGroup>& value) {
    auto old = _group.lock();
    if (old == value) return;
    if (old) old->removeRadioButton(self<RadioButton>());
    // Set before addRadioButton, which calls setGroup again: that nested call finds the group
    // unchanged and returns.
    _group = value.shared();
    if (value) value->addRadioButton(self<RadioButton>());
}

}  // namespace game::components
