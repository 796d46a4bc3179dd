#pragma once
// A row of the main and daily task lists: the task's title in its rarity's colour (0x333333 for
// an unavailable task, 0x666666 while the role is below its level), the mark of an accepted task
// (ask; not while the role is below the level) or a completed one (cross); the selected row has
// its two background buttons (the row's two parts) disabled; the rarity (other than 0) as a
// StartNumberScript. A click selects the row; the pointer over the row gives both backgrounds their
// hover look. The labels and marks take no mouse, so a tap on them reaches the background.
// tweenTask pulses the title without end (a yellow glow and a half tint of the configured colour,
// one second each way) until tweenStop, which also clears the glow and tint and restores the
// configured stroke; the row kills its pulse when it goes.
//
// Layout: Task.xml "taskItem" (config color: the pulse's tint; stroke: the title's stroke;
// start: the rarity mark's place).
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/tween/Held.h"

namespace game::module::task {

class TaskItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(TaskItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    TaskItem();

    rt::Ref<rt::DisplayObject> cross, exclamation, ask;
    rt::Ref<components::Button> bg1, bg2;
    rt::Ref<display::GameTextField> starText, nameText;
    rt::Ref<gameUI::StartNumberScript> star;

    void setSelected(bool value) override;
    void tweenTask();
    void tweenStop();
    // Whether the pulse runs.
    bool isPulsing() const { return tween1 || tween2; }

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void tweenKill();

    rt::tween::Held<> tween1, tween2;  // the endless pulse, stopped with the row at the latest
    std::uint32_t _tint = 0, _stroke = 0;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::task
