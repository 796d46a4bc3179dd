#pragma once
// A row of the profession tab's list: the task's title and its profession's rank as a numeral
// ("Ⅰ" to "Ⅳ"), both 0xFFFF00 for an accepted or completed task, "current" (110431) on the row of
// the role's profession, the family icon of the task's name ("QC1_…" explore, "QC2_…" business,
// "QC3_…" soldier) at (4, 8), and the "set profession" link (110409), which opens the choice
// window (ProfessionTaskWindow) for the row's task. An unavailable task hides the link when it is
// of the role's own profession or while the tab offers its own set-profession button
// (ProfessionTaskVO::is_show_set_profession). The selected row has its two background buttons
// disabled; a click selects the row; the pointer over the row lights both backgrounds. Its
// labels, marks and icon take no mouse, so a tap on them reaches the background.
//
// Layout: Task.xml "activityItem" (config: the row's width and height; setProfessionBtn: the
// link's place).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::task {

class ActivityItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ActivityItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    ActivityItem();

    rt::Ref<components::Button> bg1, bg2;
    rt::Ref<rt::DisplayObject> cross, exclamation, ask;
    rt::Ref<display::GameTextField> numTxt, nameText, currentTxt;
    const rt::Ref<components::TextLink>& setProfessionBtn() const { return _setProfessionBtn; }
    // The family icon (null for a name of no family).
    const rt::Ref<rt::DisplayObject>& icon() const { return _icon; }

    void setSelected(bool value) override;

    // The numeral of a profession rank: "Ⅰ" to "Ⅳ" for 1 to 4, the number itself otherwise.
    static rt::String numeral(std::uint32_t rank);

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    void overHandler(rt::MouseEvent& e);
    void outHandler(rt::MouseEvent& e);
    void setProfessionHandler(rt::MouseEvent& e);

    rt::Ref<components::TextLink> _setProfessionBtn;
    rt::Ref<rt::DisplayObject> _icon;
    rt::Ref<vo::task::TaskSimpleVO> _professionVo;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::task
