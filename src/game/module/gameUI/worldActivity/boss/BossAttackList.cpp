/*
 * The battle model's ranking reaches the list through a property binding: the setter hands the map
 * to the list, caps the row count and then tells listeners with CHANGE.
 */
#include "game/module/gameUI/worldActivity/boss/BossAttackList.h"

#include <algorithm>

#include "game/common/Constants.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/BossModelLocator.h"
#include "game/module/gameUI/worldActivity/boss/BossBattleArenaItem.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "rt/Event.h"

namespace game::module::gameUI::worldActivity::boss {

RT_DEFINE_CLASS(BossAttackList, "game.module.gameUI.worldActivity.boss.BossAttackList") {}

BossAttackList::BossAttackList() {
    const auto layout =
        ui::Layout::of(common::Constants::UIC_GAME_UI(), u"bossBattleArena/BossArenaListSprite/BossAttackList");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    _list = layout.place(rt::make<components::velmarComponents::List>(ROWS, 1, &BossBattleArenaItem::staticClassInfo()),
                         u"list", *this, u"list");
    if (const auto& vo = model::BossModelLocator::getInstance()->bossBattleVO)
        _bindings.setter(vo, u"bossRankHashMap", this, &BossAttackList::setBossBattleRanks);
}

void BossAttackList::setBossBattleRanks(const rt::Value& value) {
    const auto& vo = model::BossModelLocator::getInstance()->bossBattleVO;
    // With no boss known the call ends here, so the former rows and count stay and no CHANGE goes
    // out.
    if (!vo || !vo->bossVO()) return;
    const auto map = value.as<utils::HashMap>();
    _list->setData(map && map->length() > 0 ? map : nullptr);
    // Capped at the list's room: 14 entries give 10, 3 give 3, and a null or empty map gives 0. It
    // is set before the dispatch so that a handler reading shownRows gets the new count.
    _shownRows = map ? std::min(map->length(), ROWS) : 0;
    dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
}

}  // namespace game::module::gameUI::worldActivity::boss
