#pragma once
// The governor's prerogative information: five fixed lines, leve1 to leve5 ("200935" down to
// "200931"), set once when the panel is built, under the title "200904", and a cancel button
// that closes the panel as its close button does. One panel for the run, opened without a value
// from the investment and the harbour arena tabs, centred when made and brought back to the
// view-3 layer by every showPanel. Layout: Governor.xml "prerogativePanel" (leve1..leve5,
// cancelBtn).
//
//   PrerogativePanel::showPanel();
#include "game/module/InfoLinesPanel.h"

namespace game::module::governor {

class PrerogativePanel : public InfoLinesPanel, public rt::Singleton<PrerogativePanel> {
    RT_CLASS(PrerogativePanel, InfoLinesPanel)
public:
    static void showPanel(const rt::Value& value = rt::null);
    explicit PrerogativePanel(Token);
    void onCreated(Token);
};

}  // namespace game::module::governor
