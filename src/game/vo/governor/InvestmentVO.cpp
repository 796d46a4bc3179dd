/*
 * Copies the player's investment from a reply row and looks up the reward chest on demand. Only
 * chest_id is stored, so chest follows it, and a read that came too early can succeed later.
 */
#include "game/vo/governor/InvestmentVO.h"

#include <exception>

#include "game/common/StaticData.h"
#include "game/vo/VOUtil.h"
#include "game/vo/item/ItemChestVO.h"

namespace game::vo::governor {

RT_DEFINE_CLASS(InvestmentVO, "game.vo.governor.InvestmentVO") {
    c.var(u"coins", &InvestmentVO::coins)
        .var(u"reward_require", &InvestmentVO::reward_require)
        .var(u"chest_id", &InvestmentVO::chest_id)
        .getter(u"chest", &InvestmentVO::chest)
        .constructible();
}

InvestmentVO::InvestmentVO() = default;

rt::Ref<item::ItemChestVO> InvestmentVO::chest() const {
    try {
        return rt::as<item::ItemChestVO>(
            common::StaticData::getInstance()->getItemData(item::ItemBasicVO::CHESTS, rt::Value(chest_id)));
    } catch (const std::exception&) {
        // No item table read yet.
        return nullptr;
    }
}

rt::Ref<InvestmentVO> InvestmentVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<InvestmentVO>();
    // chest is excluded because it is a getter over chest_id, with no member for a row to fill.
    VOUtil::copyRow(*vo, object, {u"chest"});
    return vo;
}

}  // namespace game::vo::governor
