#pragma once
// The reward strip of the main and daily task tabs: each change of a task's rewards, in order,
// one cell after another from x 0. A resource (sailors, supplies, gold, coins, military, miracle
// points, reputation) is its big icon on a 50 x 50 background ("rewardBg", tip title "："
// amount) with the amount below ("numtxt", GameUI.xml "qqGiftItem/numtxt"), the next cell 10
// pixels after the amount; an item is a Pic50 cell ("pic50") of its static record, 60 pixels
// wide, whose item tip (ItemTipPanel) shows under the pointer. A change of another type, or an
// item missing from the static data, gets no cell (one log line); the rest are drawn.
//
// The main tab knows every item kind and shows an equipment record with its reward tip; the
// daily tab knows chests, equipment, fragments, maps and spirits and shows every record as an
// item.
//
//   _rewards.draw(*rewardIcon, task->rewards);   // empties rewardIcon first
//   _rewards.clear(*rewardIcon);                 // in listClear; the cells' listeners go too
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::module::task {

class TaskRewards {
public:
    enum class Kinds { Main, Daily };
    explicit TaskRewards(Kinds kinds) : _kinds(kinds) {}

    void clear(rt::Sprite& icons);
    void draw(rt::Sprite& icons, const rt::Ref<vo::common::ResultVO>& rewards);

    // The static item category of a reward type, empty when this strip has no item cell for it.
    rt::String categoryOf(const rt::String& type) const;
    static bool isResource(const rt::String& type);

private:
    void itemMouseOver(rt::MouseEvent& e);
    void itemMouseOut(rt::MouseEvent& e);

    Kinds _kinds;
    rt::Connections _cells;  // the last member: it goes first
};

}  // namespace game::module::task
