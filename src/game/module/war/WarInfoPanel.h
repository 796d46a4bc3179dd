#pragma once
// The harbour war's description panel: the introduction of the running war phase (the
// participation phase's when both it and the declaration phase have one; empty when neither has
// its calendar entry) under a scroll bar, with a cancel button that closes it. Opened by the top
// bar's link and the declaration phase's icon, with no value; it is centred on every opening and
// filled anew each time it is shown, and its text is emptied when it is closed.
//
//   WarInfoPanel::show();
//
// Layout: War.xml "war/WarParticipateSprite/warTopBarSprite/warInfoPanel" (introductionText,
// cancelBtn, scrollBar with its height).
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::war {

class WarInfoPanel : public SinglePanel1, public rt::Singleton<WarInfoPanel> {
    RT_CLASS(WarInfoPanel, SinglePanel1)
public:
    static void show(const rt::Value& value = rt::null);
    explicit WarInfoPanel(Token);
    void onCreated(Token);

    rt::Ref<display::GameTextField> introductionText;
    rt::Ref<components::Button> cancelBtn;
    rt::Ref<components::MyScrollBar> scrollBar;

protected:
    void startup() override;
    void reset() override;

private:
    void cancelBtnClickHandler(rt::MouseEvent& e);
    rt::Connections _shownListeners;  // the last member: it goes first
};

}  // namespace game::module::war
