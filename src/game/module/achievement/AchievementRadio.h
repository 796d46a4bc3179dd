#pragma once
// One radio button of an ItemRadioSimpleVO entry: the sub-class choice of an achievement tab and
// the title choice of a title row. A LabelRadioCell whose button joins the entry's group (a
// RadioButtonGroup in the entry's `group`, none otherwise) and takes the entry's data as its
// value; it remembers no choice of its own.
//
// Layout: Achievement.xml "achievementRaido" (itemStyle: the radio button's style; the spare texts
// nameText and numbText, which nothing fills, are left out there, so the cell is as wide as its
// button: a title radio reaches into the gap before its row's right-hand neighbour).
#include "game/Forward.h"
#include "game/components/LabelRadioCell.h"

namespace game::module::achievement {

class AchievementRadio : public components::LabelRadioCell {
    RT_CLASS(AchievementRadio, components::LabelRadioCell)
public:
    AchievementRadio();
    // Passes the state on to the radio button (the list's own selection look is not used).
    void setSelected(bool value) override;

    rt::Ref<display::GameTextField> nameText, numbText;

protected:
    rt::Ref<components::RadioButtonGroup> group(const vo::item::ItemRadioSimpleVO& entry) const override;
    rt::Value radioValue(const rt::Ref<vo::item::ItemRadioSimpleVO>& entry) const override;
};

}  // namespace game::module::achievement
