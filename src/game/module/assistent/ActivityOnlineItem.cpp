/*
 * Shows one online-time chest and its state, and holds the strip and glow helpers for reward rows;
 * the invitation rows draw their strip with the same function. dataChanged combines the static
 * chest's texts with the two state flags of the entry, then draws the rewards. A click on the
 * button sends the chest's id to the assistant module, and the row itself changes only when it
 * gets data again.
 */
#include "game/module/assistent/ActivityOnlineItem.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/assistent/AssistentTakeOnLineRewardsEvent.h"
#include "game/module/gameUI/RewardResourceCell.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/assistent/AssistentOnlineRewardSimpleVO.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::assistent {

using P = ActivityOnlineItem;
RT_DEFINE_CLASS(ActivityOnlineItem, "game.module.assistent.ActivityOnlineItem") {
    c.var(u"rewardText", &P::rewardText)
        .var(u"timeText", &P::timeText)
        .var(u"rewardBtn", &P::rewardBtn)
        .var(u"itemBG", &P::itemBG)
        .var(u"chest", &P::chest)
        .constructible();
}

using vo::assistent::AssistentOnlineRewardSimpleVO;
using R = vo::common::ResourceResultVO;

void rewardGlow(const rt::Ref<rt::DisplayObject>& target, bool on) {
    if (!on) {
        // The empty array takes away every filter on the target, not just the glow.
        target->setFilters(rt::make<rt::Array>());
        return;
    }
    utils::glow::hover(target, 1);
}

// Meant to be called once on a fresh sprite: cells are added to what is already there, and the
// final shift starts from the current x. ActivityTab makes a new row for each entry. Null or empty
// rewards leave the sprite untouched.
void drawRewardStrip(rt::Sprite& rewardIcon, const ui::Layout& row, const rt::Ref<vo::common::ResultVO>& rewards) {
    if (!rewards || !rewards->changes || rewards->changes->length() == 0) return;
    const rt::String numProperty = row.entry(u"numtxt").property();
    double position = 0;
    for (const rt::Value& v : rewards->changes->items()) {
        const auto change = v.as<R>();
        if (!change) continue;
        // Only the seven listed types get a cell; a skipped change takes up no room.
        bool resource = false;
        for (const char16_t* w : {R::SAILOR, R::SUPPLY, R::GOLD, R::COINS, R::MILITARY, R::MIRACLE, R::REPUTATION})
            resource = resource || change->type == w;
        if (!resource) continue;
        const auto [bg, icon, amount] = gameUI::addResourceCell(rewardIcon, change->type, numProperty, 1, 1);
        bg->setWidth(32);
        bg->setHeight(32);
        amount->setText(utils::GameFormat::getMyriadNumber2(change->amount));
        bg->setX(position);
        bg->setY(0);
        amount->setX(position);
        // Drawn cells start at 0, 37, 74 and so on: a back 32 wide and a gap of 5.
        position += 32 + 5;
        utils::ToolTipUtil::getInstance(icon)->setToolTip(gameUI::resourceTip(change->title, change->amount));
    }
    // Skipped changes count here too: three changes with an icon width of 30 move the strip 60 to
    // the left.
    const std::int32_t changes = rewards->changes->length();
    if (changes >= 2) rewardIcon.setX(rewardIcon.x() - (changes - 1) * row.entry(u"icon").integer(u"width"));
}

ActivityOnlineItem::ActivityOnlineItem() {
    _local1 = ui::Layout::of(common::Constants::UIC_ASSISTENT(), u"activityTab/onlineIcon/activityOnlineItem");
    using Kind = ui::Layout::Kind;
    _local1.build(*this, *this, {Kind::DisplayObject, Kind::Button, Kind::Text});
    _rewardIcon = _local1.place(rt::make<rt::Sprite>(), u"icon", *this, u"rewardIcon");
    _listeners.on(*rewardBtn, rt::MouseEvent::CLICK, this, &P::clickHandler);
}

void ActivityOnlineItem::dataChanged() {
    const auto vo = data().as<AssistentOnlineRewardSimpleVO>();
    if (!vo) return;
    setName(rt::String(u"online") + rt::numberToString(vo->chest_id));
    const auto chestVO = common::StaticData::getInstance()->chestsStaticData()->getValueByKey(rt::Value(vo->chest_id))
                             .as<vo::item::ItemChestVO>();
    // Without a static chest the title and tip stay as they are, but the state and the rewards
    // below are still shown.
    if (chestVO) {
        timeText->setHtmlText(chestVO->title);
        utils::ToolTipUtil::getInstance(chest)->setToolTip(chestVO->introduction);
    }
    // Taken wins over is_allow_take: with both set the row shows the taken text and no button.
    const bool taken = vo->is_taken, takable = !taken && vo->is_allow_take;
    rewardText->setHtmlText(taken ? common::lang(u"2700027") : rt::String(u""));
    rewardText->setVisible(taken);
    if (!taken) rewardBtn->setEnabled(takable);
    rewardBtn->setVisible(takable);
    rewardGlow(itemBG, taken || takable);
    // ActivityTab reads flag right after setData, so it has to be set within this call.
    flag = taken || takable;
    drawRewardStrip(*_rewardIcon, _local1, vo->rewards);
}

void ActivityOnlineItem::clickHandler(rt::MouseEvent&) {
    const auto vo = data().as<AssistentOnlineRewardSimpleVO>();
    // The permission is read from the data at the click, and nothing is sent without it.
    if (!vo || !vo->is_allow_take) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ASSISTENT,
                                                    rt::make<events::assistent::AssistentTakeOnLineRewardsEvent>(vo->chest_id));
}

}  // namespace game::module::assistent
