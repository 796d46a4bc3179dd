#pragma once
// A row of the game target list: the target's title (HTML); a passed target shows its tick in
// its own colours, any other is grey (ASStyle::GRAY_FILTER), and the player's current target
// (GameTargetManager::targetId) glows red. A row has no selected look.
//
// Layout: Task.xml "taskList/items" (the title text and the okIcon tick).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"

namespace game::module::task {

class TaskListItems : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(TaskListItems, components::velmarComponents::abstract::ItemRendererBase)
public:
    TaskListItems();

    rt::Ref<rt::DisplayObject> okIcon;
    rt::Ref<display::GameTextField> title;

    void setSelected(bool value) override;

protected:
    void dataChanged() override;
};

}  // namespace game::module::task
