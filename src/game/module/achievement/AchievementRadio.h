#pragma once
// One radio button of an ItemRadioSimpleVO entry: the sub-class choice of an achievement tab and
// the title choice of a title row. The button joins the entry's group (a RadioButtonGroup in the
// entry's `group`, none otherwise), takes the entry's data as its value and its label. A click
// turns the button on and reports ITEMRENDER_SELECTED with the cell. A gone or refilled cell's
// button leaves its group.
//
// Layout: Achievement.xml "achievementRaido" (itemStyle: the radio button's style; nameText,
// numbText, which nothing fills).
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/ui/Layout.h"
#include "rt/Connections.h"

namespace rt {
class MouseEvent;
}
namespace game::components {
class RadioButton;
}
namespace game::display {
class GameTextField;
}

namespace game::module::achievement {

class AchievementRadio : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(AchievementRadio, components::velmarComponents::abstract::ItemRendererBase)
public:
    AchievementRadio();
    ~AchievementRadio() override;

    void setData(const rt::Value& value) override;
    // Passes the state on to the radio button (the list's own selection look is not used).
    void setSelected(bool value) override;

    ui::Layout config;
    rt::Ref<display::GameTextField> nameText, numbText;
    const rt::Ref<components::RadioButton>& radio() const { return _local3; }

private:
    void clickHandler(rt::MouseEvent& e);

    rt::Ref<components::RadioButton> _local3;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::achievement
