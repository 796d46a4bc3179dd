/*
 * Draws a task's rewards as a line of cells, from left to right. draw empties the sprite, then
 * gives each reward either a resource cell with its amount or an item picture whose record is
 * looked up in the static data through categoryOf. The kind of task list decides which item types
 * are known and is also passed to the item tip. The mouse connections of the item cells are kept
 * together, so that clear can drop them with the cells.
 */
#include "game/module/task/TaskRewards.h"

#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/Pic50.h"
#include "game/module/gameUI/RewardCellTips.h"
#include "game/module/gameUI/RewardResourceCell.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Log.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::task {

using vo::common::ResourceResultVO;
using vo::item::ItemBasicVO;

// Decides between the two sorts of cell. POTENTIAL is not in this list; it goes through categoryOf
// like an item.
bool TaskRewards::isResource(const rt::String& type) {
    for (const char16_t* k : {ResourceResultVO::SAILOR, ResourceResultVO::SUPPLY, ResourceResultVO::GOLD, ResourceResultVO::COINS,
                              ResourceResultVO::MILITARY, ResourceResultVO::MIRACLE, ResourceResultVO::REPUTATION})
        if (type == k) return true;
    return false;
}

// Turns a reward type into its static data category. The first table serves both kinds, the second
// only Kinds::Main: "DESIGN" gives DESIGNS there and an empty string otherwise, which draw takes
// as a reward without a cell.
rt::String TaskRewards::categoryOf(const rt::String& type) const {
    static const char16_t* const daily[][2] = {{u"CHEST", ItemBasicVO::CHESTS},
                                               {u"EQUIPMENT", ItemBasicVO::EQUIPMENTS},
                                               {u"FRAGMENT", ItemBasicVO::FRAGMENTS},
                                               {u"MAP", ItemBasicVO::MAPS},
                                               {u"SPIRIT", u"SPIRIT"}};
    static const char16_t* const main[][2] = {{u"PROPS", ItemBasicVO::PROPS},
                                              {u"DESIGN", ItemBasicVO::DESIGNS},
                                              {u"STUFF", ItemBasicVO::STUFFS},
                                              {u"BLESSING", ItemBasicVO::BLESSING},
                                              {ResourceResultVO::POTENTIAL, u"POTENTIAL"}};
    for (const auto& row : daily)
        if (type == row[0]) return row[1];
    if (_kinds == Kinds::Main)
        for (const auto& row : main)
            if (type == row[0]) return row[1];
    return rt::String::empty();
}

void TaskRewards::clear(rt::Sprite& icons) {
    // The connections go first, so none is left on a cell that has been taken off.
    _cells.clear();
    while (icons.numChildren() > 0) icons.removeChildAt(0);
}

void TaskRewards::draw(rt::Sprite& icons, const rt::Ref<vo::common::ResultVO>& rewards) {
    // Clearing comes before the null test, so a task without rewards leaves an empty sprite and
    // not the previous task's cells.
    clear(icons);
    if (!rewards || !rewards->changes) return;
    const auto numProperty = gameUI::rewardAmountProperty();
    // The x position of the next cell; it grows only when a cell was added, so a skipped reward
    // leaves no gap.
    double width = 0;
    for (const rt::Value& v : rewards->changes->items()) {
        const auto entry = v.as<ResourceResultVO>();
        if (!entry) continue;
        if (isResource(entry->type)) {
            const auto [bg, icon, text] = gameUI::addResourceCell(icons, entry->type, numProperty);
            bg->setX(width);
            bg->setY(0);
            text->setX(width);
            text->setText(utils::GameFormat::getMyriadNumber2(entry->amount));
            utils::ToolTipUtil::getInstance(bg)->setToolTip(gameUI::resourceTip(entry->title, entry->amount));
            // The label's width is read after its text is set, since it depends on the text. The
            // cast drops the fraction: a label 43.6 wide moves the next cell by 53.
            width += static_cast<double>(static_cast<std::int32_t>(text->width() + 10));
            continue;
        }
        const rt::String category = categoryOf(entry->type);
        // An empty category skips the lookup and ends in the same log line as an unknown id.
        const auto record = category.isEmpty() ? nullptr : common::StaticData::getInstance()->getItemData(category, rt::Value(entry->id));
        if (!record) {
            utils::Log::print(u"task reward without a cell:", entry->type, entry->id);
            continue;
        }
        auto cell = rt::make<gameUI::Pic50>();
        cell->setName(u"pic50");
        cell->setImage(gameUI::recordText(record, u"name"), false);
        if (rt::hasProperty(*record, u"amount")) cell->setNum(rt::toInt32(rt::getProperty(*record, u"amount")));
        cell->setX(width);
        cell->setY(0);
        icons.addChild(cell);
        // itemMouseOver reads this record back from the cell to show the tip.
        cell->setData(rt::Value(record));
        _cells.on(*cell, rt::MouseEvent::MOUSE_OVER, this, &TaskRewards::itemMouseOver);
        _cells.on(*cell, rt::MouseEvent::MOUSE_OUT, this, &TaskRewards::itemMouseOut);
        // Item cells take a fixed step: after a first step of 53, an item stands at 53 and the
        // next cell at 113.
        width += 60;
    }
}

void TaskRewards::itemMouseOver(rt::MouseEvent& e) {
    const auto* cell = dynamic_cast<gameUI::Pic50*>(e.currentTarget());
    if (!cell) return;
    gameUI::showItemRewardTip(cell->data, _kinds == Kinds::Main);
}

void TaskRewards::itemMouseOut(rt::MouseEvent&) { gameUI::ItemTipPanel::getInstance()->removeEvent(); }

}  // namespace game::module::task
