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
// A long list under a scroll bar: setList lays the whole list out once (each reward's place in
// the grid) and, with a row window, makes the icons of those rows only; a move of the window
// makes those of the rows it then shows, so a move costs the rows shown however many rewards the
// block holds. rowCount() counts them all.
//
//   reward->setShownRows(0, 4);             // before setList; then on the bar's SCROLL:
//   reward->setShownRows(bar->scrolled() / RewardSprite::PITCH, 5);
//
// Layout: GameUI.xml "qqGiftItem/numtxt" (the amount text's property); the background skin
// "skin.bg.Bg50X50_2" (a plain sprite without it, logged).
#include <cstdint>
#include <vector>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

// (Not in game/vo/Forward.h: a namespace game::vo::common there would hide game::common from the
// value objects' own code.)
namespace game::vo::common {
class ResourceResultVO;
class ResultVO;
}  // namespace game::vo::common

namespace game::module::inn {

class RewardSprite : public rt::Sprite {
    RT_CLASS(RewardSprite, rt::Sprite)
public:
    // The grid's pitch across and down.
    static constexpr double PITCH = 60;

    RewardSprite();

    // Empties the grid.
    void clear();
    // Icons per row; 0 keeps the current number.
    void setLineNum(std::uint32_t num);
    std::uint32_t lineNum() const { return _lineNum; }
    // Replaces the icons (null or no changes: none).
    void setList(const rt::Ref<vo::common::ResultVO>& value);
    // Makes only the icons of count rows from first (count 0, the default: every row); the list
    // shown is drawn again when the window moves.
    void setShownRows(std::int32_t first, std::int32_t count);
    // The rows of the list laid out, made or not (0 without icons).
    std::int32_t rowCount() const { return _rowCount; }

    // The container of every drawn icon, text and cell.
    const rt::Ref<rt::Sprite>& rewardIcon() const { return _rewardIcon; }

private:
    // A reward of the list that draws, and its place in the whole grid.
    struct Placed {
        rt::Ref<vo::common::ResourceResultVO> entry;
        rt::Ref<rt::Object> record;  // its static record; null for a resource
        double column, row;
    };

    void itemMouseOver(rt::MouseEvent& e);
    void itemMouseOut(rt::MouseEvent& e);
    // Makes the icons of the rows shown, anew.
    void draw();

    std::uint32_t _lineNum = 6;
    std::int32_t _firstRow = 0, _shownRows = 0, _rowCount = 0;
    std::vector<Placed> _placed;  // the list shown, in its order (the rows rising)
    rt::Ref<rt::Sprite> _rewardIcon;
    rt::Connections _cellListeners;  // on the cells drawn; the last member: it goes first
};

}  // namespace game::module::inn
