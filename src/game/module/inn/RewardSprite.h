#pragma once
// The rewards of a reward block (a ResultVO's changes) as a grid of 50 x 50 icons at a 60-pixel
// pitch, lineNum to a row (6 unless set): resources (gold, coins, sailors, points, ...; SPIRIT
// with id 0) as their icon over a background with the amount 35 pixels below and a tip of
// title "：" amount; things (items, fragments, ships, partners, SPIRIT with an id) as Pic50
// cells from their static records that open the matching tip under the pointer. A thing
// without its record draws nothing (its place in the list still counts for the row breaks); an
// entry that is not a reward entry draws nothing. Each setList starts from an empty grid.
//
//   reward->setLineNum(3);
//   reward->setList(stage->rewards);
//
// Layout: GameUI.xml "qqGiftItem/numtxt" (the amount text's property); the background skin
// "skin.bg.Bg50X50_2" (a plain sprite without it, logged).
#include <cstdint>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::module::inn {

class RewardSprite : public rt::Sprite {
    RT_CLASS(RewardSprite, rt::Sprite)
public:
    RewardSprite();

    // Empties the grid.
    void clear();
    // Icons per row; 0 keeps the current number.
    void setLineNum(std::uint32_t num);
    std::uint32_t lineNum() const { return _lineNum; }
    // Replaces the icons (null or no changes: none).
    void setList(const rt::Ref<vo::common::ResultVO>& value);

    // The container of every drawn icon, text and cell.
    const rt::Ref<rt::Sprite>& rewardIcon() const { return _rewardIcon; }

private:
    void itemMouseOver(rt::MouseEvent& e);
    void itemMouseOut(rt::MouseEvent& e);

    std::uint32_t _lineNum = 6;
    rt::Ref<rt::Sprite> _rewardIcon;
    rt::Connections _cellListeners;  // on the cells drawn; the last member: it goes first
};

}  // namespace game::module::inn
