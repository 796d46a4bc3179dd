#pragma once
// The result panel of a finished harbour war: the report's title in the title bar (with
// "3300021"), each side's name, member count and members with sailors left, the win mark over
// the winning side and the lose mark over the other ("LEFT" is a win of the attackers, any
// other winner one of the defenders), and a list of each side's members (WarResultItem) under
// its scroll bar. One panel for the run, opened without a value by show; the redraw comes from
// initPageDataHandler (from the war model's report; nothing changes without one). Whatever the
// report lacks (its sides, its result) leaves the panel's texts as the last redraw left them.
// The cancel button closes it as its close button does.
//
//   WarResultPanel::show();
//   WarResultPanel::existing()->initPageDataHandler();
//
// Layout: War.xml "war/warResultPanel" (the texts, cancelBtn, winIcon and loseIcon, attackList
// and defenceList with lineHeight, attackScrollBar and defenceScrollBar with height).
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::war {

class WarResultPanel : public SinglePanel1, public rt::Singleton<WarResultPanel> {
    RT_CLASS(WarResultPanel, SinglePanel1)
public:
    static void show(const rt::Value& value = rt::null);
    explicit WarResultPanel(Token);
    void onCreated(Token);

    void initPageDataHandler();
    // Opens the panel; the value is not read.
    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<components::Button> cancelBtn;
    rt::Ref<display::GameTextField> attackNameText, attackJoinText, attackRestText, defenceNameText, defenceJoinText,
        defenceRestText;
    rt::Ref<rt::Sprite> winIcon, loseIcon;
    rt::Ref<components::velmarComponents::List> _attackList, _defenceList;
    rt::Ref<components::MyScrollBar> _attackScrollBar, _defenceScrollBar;

protected:
    void startup() override;
    void reset() override;

private:
    void cancelBtnClickHandler(rt::MouseEvent& e);

    rt::Ref<vo::war::WarVO> _war;
    rt::Connections _shownListeners;  // the last member: it goes first
};

}  // namespace game::module::war
