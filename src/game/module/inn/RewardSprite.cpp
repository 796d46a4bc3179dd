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
    _cellListeners.clear();
    while (_rewardIcon->numChildren() > 0) _rewardIcon->removeChildAt(0);
    _value = nullptr;
    _rowCount = 0;
}

void RewardSprite::setShownRows(std::int32_t first, std::int32_t count) {
    first = std::max(0, first);
    count = std::max(0, count);
    if (first == _firstRow && count == _shownRows) return;
    _firstRow = first;
    _shownRows = count;
    if (const auto value = _value) setList(value);
}

void RewardSprite::setLineNum(std::uint32_t num) {
    if (num != 0) _lineNum = num;
}

void RewardSprite::setList(const rt::Ref<vo::common::ResultVO>& value) {
    clear();
    if (!value || !value->changes || value->changes->length() == 0) return;
    _value = value;
    const auto& data = common::StaticData::getInstance();
    const auto numProperty = gameUI::rewardAmountProperty();
    double column = 0, row = 0;
    // The next drawn entry's place, after the row break its index asks for: whether its row is in
    // the window (else the place is passed over).
    const auto place = [&](bool breaks) {
        if (breaks) {
            row += PITCH;
            column = 0;
        }
        _rowCount = static_cast<std::int32_t>(row / PITCH) + 1;
        const double at = row / PITCH;
        if (_shownRows == 0 || (at >= _firstRow && at < static_cast<double>(_firstRow) + _shownRows)) return true;
        column += PITCH;
        return false;
    };
    std::int32_t index = -1;
    for (const rt::Value& v : value->changes->items()) {
        ++index;
        const auto entry = v.as<ResourceResultVO>();
        if (!entry) continue;  // not a reward entry
        const bool breaks = index != 0 && static_cast<std::uint32_t>(index) % _lineNum == 0;
        const auto record = data->getItemData(entry->type, rt::Value(entry->id));
        if (isResource(*entry)) {
            if (record && entry->type == vo::item::ItemBasicVO::MIRACLE && entry->title.isEmpty())
                entry->title = gameUI::recordText(record, u"title");
            if (!place(breaks)) continue;
            const auto [bg, icon, text] = gameUI::addResourceCell(*_rewardIcon, entry->type, numProperty);
            text->setText(utils::GameFormat::getMyriadNumber2(entry->amount));
            utils::ToolTipUtil::getInstance(icon)->setToolTip(gameUI::resourceTip(entry->title, entry->amount));
            bg->setX(column);
            bg->setY(row);
            text->setX(column);
            text->setY(row + TEXT_Y);
            column += PITCH;
            continue;
        }
        if (!record) continue;  // a thing without its record
        if (!place(breaks)) continue;
        auto cell = rt::make<gameUI::Pic50>();
        cell->setName(u"pic50");
        if (entry->type == ResourceResultVO::SHIP) cell->setShipImage(gameUI::recordText(record, u"name"));
        else if (entry->type == vo::item::ItemBasicVO::FRAGMENTS) cell->setImage(gameUI::recordText(record, u"name"), true);
        else if (entry->type == ResourceResultVO::PARTNER) cell->setPartnerImage(gameUI::recordText(record, u"header"));
        else cell->setImage(gameUI::recordText(record, u"name"), false);
        if (record->classInfo().findMember(u"amount")) cell->setNum(entry->amount);
        cell->setX(column);
        cell->setY(row);
        _rewardIcon->addChild(cell);
        column += PITCH;
        cell->setData(rt::Value(record));
        _cellListeners.on(*cell, rt::MouseEvent::MOUSE_OVER, this, &RewardSprite::itemMouseOver);
        _cellListeners.on(*cell, rt::MouseEvent::MOUSE_OUT, this, &RewardSprite::itemMouseOut);
    }
}

void RewardSprite::itemMouseOver(rt::MouseEvent& e) {
    if (const auto* cell = dynamic_cast<gameUI::Pic50*>(e.currentTarget())) gameUI::showRewardCellTip(cell->data);
}

void RewardSprite::itemMouseOut(rt::MouseEvent&) { gameUI::hideRewardCellTips(); }

}  // namespace game::module::inn
