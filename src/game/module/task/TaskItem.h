#pragma once
// A row of the main and daily task lists: the task's title in its rarity's colour (0x333333 for
// an unavailable task, 0x666666 while the role is below its level), the mark of an accepted task
// (ask; not while the role is below the level) or a completed one (cross); the selected row has
// its two background buttons disabled. A click selects the row.
//
// Layout: Task.xml "taskItem" (config color: the pulse's tint; stroke: the title's stroke).
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"

namespace rt {
class MouseEvent;
}
namespace game::components {
class Button;
}
namespace game::display {
class GameTextField;
}

namespace game::module::task {

class TaskItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(TaskItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    TaskItem();
    ~TaskItem() override;

    rt::Ref<rt::DisplayObject> cross, exclamation, ask;
    rt::Ref<components::Button> bg1, bg2;
    rt::Ref<display::GameTextField> starText, nameText;

    void setSelected(bool value) override;

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::task
