#pragma once
// The reward row of the battle's finish panel: one cell per gain of a result block, left to
// right. A resource (gold, sailors, miracles, ...) is its "_BIG" icon in a 50 x 50 frame with the
// amount in myriad units, and takes the frame's width + 10; an item (chest, equipment, fragment,
// ...) is an icon cell (Pic50) of the static item, 60 wide, whose tip is the item tip.
//
//   row->setData(result->leftResult->gets);   // rebuilt from scratch; null empties it
//
// A change of another type, or an item the static data does not hold, takes no cell.
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::module::fight {

class ResultView : public rt::Sprite {
    RT_CLASS(ResultView, rt::Sprite)
public:
    static constexpr double ITEM_STEP = 60;
    ResultView();
    virtual void setData(const rt::Ref<vo::common::ResultVO>& value);
    const rt::Ref<rt::Sprite>& resultLayer() const { return _resultLayer; }

private:
    virtual void itemMouseOver(rt::MouseEvent& e);
    virtual void itemMouseOut(rt::MouseEvent& e);
    rt::Ref<rt::Sprite> _resultLayer;
    rt::Connections _cellListeners;  // on the cells of the row shown
};

}  // namespace game::module::fight
