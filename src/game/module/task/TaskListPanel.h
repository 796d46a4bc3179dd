#pragma once
// The game target list: every game target of the static data (StaticData::gameTargets, in table
// order) as a TaskListItems row in a scrolled list, scrolled so that the current target
// (GameTargetManager::targetId) is in view: position p (from 1; the number of targets when none
// is current) above 6 scrolls by -(p - 6) x 24, whatever the layout's line height. One panel
// for the run, opened from the HUD's target line; each opening builds a fresh list and hiding
// the panel takes it off. Layout: Task.xml "taskList" (cancelBtn, scrollBar, config
// scrollHeight, list lineHeight and property).
//
//   TaskListPanel::showPanel();
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::task {

class TaskListPanel : public SinglePanel1, public rt::Singleton<TaskListPanel> {
    RT_CLASS(TaskListPanel, SinglePanel1)
public:
    static void showPanel(const rt::Value& value = rt::null);
    explicit TaskListPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<components::Button> cancelBtn;
    rt::Ref<components::MyScrollBar> scrollBar;
    // The list of this opening (null before the first).
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    // The initial scroll the last opening asked the scroll bar for.
    std::int32_t initialScroll() const { return _initialScroll; }

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void cancelHandler(rt::MouseEvent& e);

    rt::Ref<components::velmarComponents::List> _list;
    std::int32_t _initialScroll = 0;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::task
