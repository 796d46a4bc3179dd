/*
 * Turns a reward list into a grid of icons in two passes. setList walks the list once and stores a
 * place for each entry that draws; draw then builds the display objects from those places, for the
 * whole grid or for the row window. Moving the window therefore needs no new look at the static
 * records. The line length shapes the places, so it has to be set before setList. Cells made from
 * a record get pointer listeners that open and close their tip.
 */
#include "game/module/inn/RewardSprite.h"

#include <algorithm>

#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/Pic50.h"
#include "game/module/gameUI/RewardCellTips.h"
#include "game/module/gameUI/RewardResourceCell.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::inn {

RT_DEFINE_CLASS(RewardSprite, "game.module.inn.RewardSprite") { c.constructible(); }

using vo::common::ResourceResultVO;

namespace {

constexpr double TEXT_Y = 35;

bool isResource(const ResourceResultVO& e) {
    static const char16_t* const kinds[] = {ResourceResultVO::SAILOR, ResourceResultVO::SUPPLY,   ResourceResultVO::GOLD,
                                            ResourceResultVO::POINTS, ResourceResultVO::COINS,    ResourceResultVO::MILITARY,
                                            ResourceResultVO::MIRACLE, ResourceResultVO::REPUTATION, ResourceResultVO::SCORE};
    for (const char16_t* k : kinds)
        if (e.type == k) return true;
    return e.type == ResourceResultVO::SPIRIT && e.id == 0;
}

}  // namespace

RewardSprite::RewardSprite() {
    _rewardIcon = rt::make<rt::Sprite>();
    _rewardIcon->setName(u"rewardIcon");
    addChild(_rewardIcon);
}

void RewardSprite::clear() {
    // The row window and the line length are kept, so the next list is shown through the same
    // window.
    _cellListeners.clear();
    _rewardIcon->removeChildren();
    _placed.clear();
    _rowCount = 0;
}

void RewardSprite::setShownRows(std::int32_t first, std::int32_t count) {
    // Clamping comes before the comparison, so asking for first -1 while the window starts at 0
    // counts as no move and costs no redraw.
    first = std::max(0, first);
    count = std::max(0, count);
    if (first == _firstRow && count == _shownRows) return;
    _firstRow = first;
    _shownRows = count;
    if (!_placed.empty()) draw();
}

void RewardSprite::setLineNum(std::uint32_t num) {
    // Zero would make the row test in setList divide by zero. A new value takes effect at the next
    // setList, as places already stored stay.
    if (num != 0) _lineNum = num;
}

// The list is laid out once: each reward that draws gets its place, row by row, and only the rows
// shown are then made (draw), so moving the window costs the rows it shows.
void RewardSprite::setList(const rt::Ref<vo::common::ResultVO>& value) {
    clear();
    if (!value || !value->changes || value->changes->length() == 0) return;
    const auto& data = common::StaticData::getInstance();
    double column = 0, row = 0;
    // The next drawn entry's place, after the row break its index asks for.
    const auto place = [&](bool breaks, const rt::Ref<ResourceResultVO>& entry, const rt::Ref<rt::Object>& record) {
        if (breaks) {
            row += PITCH;
            column = 0;
        }
        _placed.push_back(Placed{entry, record, column, row});
        column += PITCH;
    };
    std::int32_t index = -1;
    for (const rt::Value& v : value->changes->items()) {
        ++index;
        const auto entry = v.as<ResourceResultVO>();
        if (!entry) continue;  // not a reward entry
        // With 6 to a row, indexes 6 and 12 ask for a break. Skipped entries count too: if index 2
        // draws nothing, the first row holds five icons and index 6 still starts the next.
        const bool breaks = index != 0 && static_cast<std::uint32_t>(index) % _lineNum == 0;
        const auto record = data->getItemData(entry->type, rt::Value(entry->id));
        // Resources are handled before the missing-record check, so they are placed even when the
        // static data has no record for them.
        if (isResource(*entry)) {
            // The title is written into the reward entry itself, where draw later reads it for the
            // tip.
            if (record && entry->type == vo::item::ItemBasicVO::MIRACLE && entry->title.isEmpty())
                entry->title = gameUI::recordText(record, u"title");
            place(breaks, entry, nullptr);
            continue;
        }
        if (!record) continue;  // a thing without its record
        place(breaks, entry, record);
    }
    // Rows sit at whole multiples of the pitch, so a last row at 120 gives 120 / 60 + 1 = 3 rows.
    if (!_placed.empty()) _rowCount = static_cast<std::int32_t>(_placed.back().row / PITCH) + 1;
    draw();
}

void RewardSprite::draw() {
    _cellListeners.clear();
    _rewardIcon->removeChildren();
    auto from = _placed.cbegin();
    auto to = _placed.cend();
    if (_shownRows != 0) {
        // The places rise row by row: the window's first and the first past it.
        const auto rowOf = [](const Placed& p) { return static_cast<std::int32_t>(p.row / PITCH); };
        // Both searches rely on the rows rising in _placed. With _firstRow 2 and _shownRows 4 the
        // range covers rows 2 to 5; a window past the last row gives an empty range and so an
        // empty grid.
        from = std::partition_point(_placed.cbegin(), _placed.cend(), [&](const Placed& p) { return rowOf(p) < _firstRow; });
        to = std::partition_point(from, _placed.cend(), [&](const Placed& p) { return rowOf(p) < _firstRow + _shownRows; });
    }
    const auto numProperty = gameUI::rewardAmountProperty();
    for (auto it = from; it != to; ++it) {
        const Placed& p = *it;
        const auto& entry = p.entry;
        if (!p.record) {  // a resource
            const auto [bg, icon, text] = gameUI::addResourceCell(*_rewardIcon, entry->type, numProperty);
            text->setText(utils::GameFormat::getMyriadNumber2(entry->amount));
            utils::ToolTipUtil::getInstance(icon)->setToolTip(gameUI::resourceTip(entry->title, entry->amount));
            bg->setX(p.column);
            bg->setY(p.row);
            text->setX(p.column);
            text->setY(p.row + TEXT_Y);
            continue;
        }
        const auto& record = p.record;
        auto cell = rt::make<gameUI::Pic50>();
        cell->setName(u"pic50");
        if (entry->type == ResourceResultVO::SHIP) cell->setShipImage(gameUI::recordText(record, u"name"));
        else if (entry->type == vo::item::ItemBasicVO::FRAGMENTS) cell->setImage(gameUI::recordText(record, u"name"), true);
        else if (entry->type == ResourceResultVO::PARTNER) cell->setPartnerImage(gameUI::recordText(record, u"header"));
        else cell->setImage(gameUI::recordText(record, u"name"), false);
        // The number is set when the record's class has a member named amount, though the value
        // shown comes from the reward entry.
        if (record->classInfo().findMember(u"amount")) cell->setNum(entry->amount);
        cell->setX(p.column);
        cell->setY(p.row);
        _rewardIcon->addChild(cell);
        cell->setData(rt::Value(record));
        _cellListeners.on(*cell, rt::MouseEvent::MOUSE_OVER, this, &RewardSprite::itemMouseOver);
        _cellListeners.on(*cell, rt::MouseEvent::MOUSE_OUT, this, &RewardSprite::itemMouseOut);
    }
}

void RewardSprite::itemMouseOver(rt::MouseEvent& e) {
    // The listener sits on the cell, so currentTarget is the cell even when the pointer is over
    // one of its children.
    if (const auto* cell = dynamic_cast<gameUI::Pic50*>(e.currentTarget())) gameUI::showRewardCellTip(cell->data);
}

void RewardSprite::itemMouseOut(rt::MouseEvent&) { gameUI::hideRewardCellTips(); }

}  // namespace game::module::inn
